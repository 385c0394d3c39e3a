// SPDX-License-Identifier: GPL-3.0-or-later
// A font as a GDI+ font; its family, size and status are in gfx/Font.cpp.

#include "gfx/Font.h"

#include "foundation/windows/WideText.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

const Detail::FontDescription& Detail::Access::Description(const Font& font) { return *font.description; }

Font::Font(std::string familyName, float emSize, int style, Unit unit, Status found)
    : familyName(std::move(familyName)), emSize(emSize), style(style), unit(unit), status(found) {
    GdipFlat::GpFontFamily* drawn = nullptr;
    if (Detail::GdiplusReady()) {
        const std::wstring wide = WideText::Widen(DrawnFamily());
        // The generic family stands in when even the fallback's name is not found.
        if (GdipFlat::GdipCreateFontFamilyFromName(wide.c_str(), nullptr, &drawn) != Ok || !drawn)
            GdipFlat::GdipGetGenericFontFamilySansSerif(&drawn);
    }
    const Detail::FontFamilyPtr fontFamily(drawn);
    // In pixels, at the size the other platform takes points at (96 per inch), whatever the
    // resolution of the bitmap drawn on.
    GdipFlat::GpFont* created = nullptr;
    if (fontFamily)
        GdipFlat::GdipCreateFont(fontFamily.get(), GetPixelSize() > 0.0f ? GetPixelSize() : 1.0f, style, UnitPixel,
                                 &created);
    description = std::make_unique<Detail::FontDescription>(Detail::FontPtr(created));
}

Font::~Font() = default;

}   // namespace Gdiplus
