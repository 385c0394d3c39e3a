// SPDX-License-Identifier: GPL-3.0-or-later
// A font as a pango description; its family, size and status are in gfx/Font.cpp.

#include "gfx/Font.h"

#include "gfx/cairo/CairoDetail.h"

namespace Gdiplus {

// The constructor always sets description, so the reference is valid for the font's whole life.
const Detail::FontDescription& Detail::Access::Description(const Font& font) { return *font.description; }

Font::Font(std::string familyName, float emSize, int style, Unit unit, Status found)
    : familyName(std::move(familyName)), emSize(emSize), style(style), unit(unit), status(found) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, DrawnFamily().c_str());
    // The size is absolute, in pango units per device pixel. A non-positive pixel size falls back
    // to 1 pixel. Only the bold and italic style bits are used here.
    pango_font_description_set_absolute_size(d, double(GetPixelSize() > 0.0f ? GetPixelSize() : 1.0f) * PANGO_SCALE);
    pango_font_description_set_weight(d, (style & FontStyleBold) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, (style & FontStyleItalic) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // The FontDescription takes ownership of d and frees it.
    description = std::make_unique<Detail::FontDescription>(d);
}

Font::~Font() = default;

}   // namespace Gdiplus
