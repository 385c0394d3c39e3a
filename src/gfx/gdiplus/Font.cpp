// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/Font.h"

#include "foundation/windows/WideText.h"
#include "gfx/FontFamily.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

const Detail::FontDescription& Detail::Access::Description(const Font& font) { return *font.description; }

Font::Font(const FontFamily* family, float emSize, int style, Unit unit)
    : familyName(family ? family->GetFamilyName() : std::string()), emSize(emSize), style(style), unit(unit) {
    if (!family || !family->IsAvailable())
        status = FontFamilyNotFound;
    Build(status == Ok ? familyName : FontFamily::GenericSansSerif()->GetFamilyName());
}

Font::Font(const std::string& familyName, float emSize, int style, Unit unit)
    : familyName(familyName), emSize(emSize), style(style), unit(unit) {
    const FontFamily family(familyName);
    if (!family.IsAvailable())
        status = FontFamilyNotFound;
    Build(status == Ok ? familyName : FontFamily::GenericSansSerif()->GetFamilyName());
}

Font::~Font() = default;

float Font::GetPixelSize() const { return unit == UnitPoint ? emSize * 96.0f / 72.0f : emSize; }

void Font::Build(const std::string& family) {
    if (!(emSize > 0.0f) && status == Ok)
        status = InvalidParameter;
    GdipFlat::GpFontFamily* found = nullptr;
    if (Detail::GdiplusReady()) {
        const std::wstring wide = WideText::Widen(family);
        // The generic family stands in when even the fallback's name is not found.
        if (GdipFlat::GdipCreateFontFamilyFromName(wide.c_str(), nullptr, &found) != Ok || !found)
            GdipFlat::GdipGetGenericFontFamilySansSerif(&found);
    }
    const Detail::FontFamilyPtr fontFamily(found);
    // In pixels, at the size the other platform takes points at (96 per inch), whatever the
    // resolution of the bitmap drawn on.
    GdipFlat::GpFont* created = nullptr;
    if (fontFamily)
        GdipFlat::GdipCreateFont(fontFamily.get(), GetPixelSize() > 0.0f ? GetPixelSize() : 1.0f, style, UnitPixel,
                                 &created);
    description = std::make_unique<Detail::FontDescription>(Detail::FontPtr(created));
}

}   // namespace Gdiplus
