// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: laying out, drawing and measuring text with GDI+, for the checked calls of
// gfx/GraphicsText.cpp.

#include "gfx/Graphics.h"

#include <algorithm>

#include "foundation/windows/WideText.h"
#include "gfx/Font.h"
#include "gfx/StringFormat.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

// GDI+'s format flags and alignments have our values. The lines are aligned by GDI+, the block of
// lines is placed in the rectangle by TextPlacement below.
Detail::StringFormatPtr FormatFor(const StringFormat* format) {
    GdipFlat::GpStringFormat* created = nullptr;
    GdipFlat::GdipCreateStringFormat(format ? format->GetFormatFlags() : 0, LANG_NEUTRAL, &created);
    Detail::StringFormatPtr made(created);
    if (made && format)
        GdipFlat::GdipSetStringFormatAlign(made.get(), format->GetAlignment());
    return made;
}

// Where the block of lines goes. GDI+ is asked for the lines' height in a rectangle without a
// height limit, and the block is placed from there, instead of letting it align the block itself:
// Wine's GDI+ lays out only the lines that fit and then places a block taller than its
// rectangle above it, unclipped.
struct TextPlacement {
    GdipFlat::GpRectF layout{};   // for GDI+: the rectangle's left and width, the block's top, no height limit
    GdipFlat::GpRectF bounds{};   // what GDI+ measured there
    int lines = 0;
};

Status Place(GdipFlat::GpGraphics* graphics, const std::wstring& text, const GdipFlat::GpFont* font, const RectF& rect,
             const StringFormat* format, const GdipFlat::GpStringFormat* gpFormat, TextPlacement& out) {
    // A width of 0 is no width limit: one line that is not wrapped.
    const float width = std::max(rect.Width, 0.0f);
    const GdipFlat::GpRectF free{rect.X, rect.Y, width, 0.0f};
    GdipFlat::GpRectF measured{};
    INT fitted = 0;
    const Status status = GdipFlat::GdipMeasureString(graphics, text.c_str(), int(text.size()), font, &free, gpFormat,
                                                      &measured, &fitted, &out.lines);
    if (status != Ok)
        return status;
    const StringAlignment lineAlign = format ? format->GetLineAlignment() : StringAlignmentNear;
    float top = rect.Y;
    if (lineAlign == StringAlignmentCenter)
        top += (std::max(rect.Height, 0.0f) - measured.Height) / 2.0f;
    else if (lineAlign == StringAlignmentFar)
        top += std::max(rect.Height, 0.0f) - measured.Height;
    out.layout = {rect.X, top, width, 0.0f};
    out.bounds = {measured.X, measured.Y + (top - rect.Y), measured.Width, measured.Height};
    return Ok;
}

}   // namespace

Status Graphics::PaintText(std::string_view text, const Font& font, const RectF& layoutRect, const StringFormat* format,
                           const Brush& brush) {
    const GdipFlat::GpFont* gpFont = Detail::Access::Description(font).Get();
    const Detail::BrushFor fill(&brush);
    const Detail::StringFormatPtr gpFormat = FormatFor(format);
    if (!gpFont || !fill.Get() || !gpFormat)
        return InvalidParameter;
    // Bytes that are not UTF-8 are shown as replacement characters rather than refused.
    const std::wstring wide = WideText::Widen(text);
    GdipFlat::GpGraphics* g = context->Get();
    TextPlacement placement;
    const Status placed = Place(g, wide, gpFont, layoutRect, format, gpFormat.get(), placement);
    if (placed != Ok)
        return placed;
    const bool clip = ClipsText(format, layoutRect);
    if (clip)
        GdipFlat::GdipSetClipRect(g, layoutRect.X, layoutRect.Y, layoutRect.Width, layoutRect.Height,
                                  CombineModeIntersect);
    const Status drawn = GdipFlat::GdipDrawString(g, wide.c_str(), int(wide.size()), gpFont, &placement.layout,
                                                  gpFormat.get(), fill.Get());
    if (clip)
        ApplyClip();
    return drawn;
}

Status Graphics::MeasureText(const std::string& text, const Font& font, const RectF& layoutRect,
                             const StringFormat* format, RectF& box, int& lines) {
    const GdipFlat::GpFont* gpFont = Detail::Access::Description(font).Get();
    const Detail::StringFormatPtr gpFormat = FormatFor(format);
    if (!gpFont || !gpFormat)
        return InvalidParameter;
    TextPlacement p;
    const Status placed = Place(context->Get(), WideText::Widen(text), gpFont, layoutRect, format, gpFormat.get(), p);
    if (placed != Ok)
        return placed;
    box = RectF(p.bounds.X, p.bounds.Y, p.bounds.Width, p.bounds.Height);
    lines = p.lines;
    return Ok;
}

}   // namespace Gdiplus
