// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: laying out, drawing and measuring text with pango, for the checked calls of
// gfx/GraphicsText.cpp.

#include "gfx/Graphics.h"

#include <algorithm>

#include "gfx/Font.h"
#include "gfx/StringFormat.h"
#include "gfx/cairo/CairoDetail.h"

namespace Gdiplus {

namespace {

// The layout origin is placed at (x, y) so that its logical box lands where the alignments ask;
// lines counts the wrapped lines.
struct TextPlacement {
    double x = 0.0;   // where the layout's origin goes
    double y = 0.0;
    PangoRectangle logical{};   // relative to the origin
    int lines = 0;
};

// Font options are rebuilt only while textOptionsApplied is false, which ApplyTextRenderingHint
// resets. The layout_context_changed call makes pango drop layouts measured under the old options.
PangoLayout* PrepareLayout(Detail::Context& context, TextRenderingHint hint, const char* text, int length,
                           const Font* font, const RectF& rect, const StringFormat* format, TextPlacement& out) {
    PangoLayout* layout = context.Layout();
    if (!context.textOptionsApplied) {
        cairo_font_options_t* options = cairo_font_options_create();
        const bool mono =
            hint == TextRenderingHintSingleBitPerPixel || hint == TextRenderingHintSingleBitPerPixelGridFit;
        cairo_font_options_set_antialias(options, mono ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
        cairo_font_options_destroy(options);
        pango_layout_context_changed(layout);
        context.textOptionsApplied = true;
    }
    // Runs on every call so that the layout follows the current cairo transform and target.
    pango_cairo_update_layout(context.Get(), layout);
    pango_layout_set_font_description(layout, Detail::Access::Description(*font).Get());
    // Bytes that are not UTF-8 are shown as replacement characters rather than refused.
    if (g_utf8_validate(text, length, nullptr)) {
        // The length is in bytes, not characters.
        pango_layout_set_text(layout, text, length);
    } else {
        // The repaired copy is freed right after set_text because pango keeps its own copy of the
        // text.
        gchar* valid = g_utf8_make_valid(text, length);
        pango_layout_set_text(layout, valid, -1);
        g_free(valid);
    }

    const int flags = format ? format->GetFormatFlags() : 0;
    const StringAlignment align = format ? format->GetAlignment() : StringAlignmentNear;
    const StringAlignment lineAlign = format ? format->GetLineAlignment() : StringAlignmentNear;
    // Wrapped text is aligned line by line inside the rectangle's width by pango; a single
    // unwrapped line is placed as a whole.
    const bool wrap = rect.Width > 0.0f && !(flags & StringFormatFlagsNoWrap);
    if (wrap) {
        // The width is in pango units, so a rectangle 100 wide becomes 100 * PANGO_SCALE.
        // WORD_CHAR breaks inside a word only when that word alone is wider than the line.
        pango_layout_set_width(layout, int(rect.Width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, align == StringAlignmentCenter ? PANGO_ALIGN_CENTER
                                           : align == StringAlignmentFar  ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT);
    } else {
        // A width of -1 removes the limit, so the text stays on its own explicit lines.
        pango_layout_set_width(layout, -1);
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    }
    // The logical box is relative to the layout origin, and its x and y need not be zero.
    pango_layout_get_pixel_extents(layout, nullptr, &out.logical);
    out.lines = pango_layout_get_line_count(layout);

    // Negative sizes count as zero, so centring in a zero-width box puts the text's middle at
    // rect.X. For example, with box width 100, logical width 40 and logical.x 0, Center gives x =
    // rect.X + 30.
    const double boxWidth = std::max(rect.Width, 0.0f), boxHeight = std::max(rect.Height, 0.0f);
    out.x = rect.X;
    if (!wrap) {
        if (align == StringAlignmentCenter)
            out.x += (boxWidth - out.logical.width) / 2.0 - out.logical.x;
        else if (align == StringAlignmentFar)
            out.x += boxWidth - out.logical.width - out.logical.x;
    }
    // Subtracting logical.y puts the top of the logical box at rect.Y. Far alignment then moves
    // its bottom to the rectangle's bottom.
    out.y = rect.Y - out.logical.y;
    if (lineAlign == StringAlignmentCenter)
        out.y += (boxHeight - out.logical.height) / 2.0;
    else if (lineAlign == StringAlignmentFar)
        out.y += boxHeight - out.logical.height;
    return layout;
}

}   // namespace

// The layout is prepared before the brush is checked. An unusable texture returns InvalidParameter
// without drawing anything.
Status Graphics::PaintText(std::string_view text, const Font& font, const RectF& layoutRect, const StringFormat* format,
                           const Brush& brush) {
    cairo_t* cr = context->Get();
    TextPlacement placement;
    PangoLayout* layout =
        PrepareLayout(*context, textHint, text.data(), int(text.size()), &font, layoutRect, format, placement);
    if (!Detail::SetSourceBrush(cr, &brush))
        return InvalidParameter;
    // The save and restore keep the text clip from outlasting this call.
    cairo_save(cr);
    if (ClipsText(format, layoutRect)) {
        cairo_new_path(cr);
        cairo_rectangle(cr, layoutRect.X, layoutRect.Y, layoutRect.Width, layoutRect.Height);
        cairo_clip(cr);
    }
    // show_layout draws with the layout's origin at the current point, in the current user space.
    cairo_move_to(cr, placement.x, placement.y);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    // Clears the current point left by move_to so that the next path starts fresh.
    cairo_new_path(cr);
    return Ok;
}

// Measures through the same layout path as PaintText. The box is the logical box shifted to its
// placed position, and the cairo source is not touched.
Status Graphics::MeasureText(const std::string& text, const Font& font, const RectF& layoutRect,
                             const StringFormat* format, RectF& box, int& lines) {
    TextPlacement p;
    PrepareLayout(*context, textHint, text.data(), int(text.size()), &font, layoutRect, format, p);
    box = RectF(float(p.x + p.logical.x), float(p.y + p.logical.y), float(p.logical.width), float(p.logical.height));
    lines = p.lines;
    return Ok;
}

}   // namespace Gdiplus
