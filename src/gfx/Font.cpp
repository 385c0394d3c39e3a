// SPDX-License-Identifier: GPL-3.0-or-later
// A font's family, size and status, the same on every platform; the platform's own font is made
// in cairo/Font.cpp or gdiplus/Font.cpp.

#include "gfx/Font.h"

#include "gfx/FontFamily.h"

namespace Gdiplus {

namespace {

// A family not found comes first: such a font still draws, with the generic family.
Status Checked(const FontFamily& family, float emSize) {
    if (!family.IsAvailable())
        return FontFamilyNotFound;
    return emSize > 0.0f ? Ok : InvalidParameter;
}

}   // namespace

Font::Font(const FontFamily* family, float emSize, int style, Unit unit)
    : Font(family ? family->GetFamilyName() : std::string(), emSize, style, unit,
           family ? Checked(*family, emSize) : FontFamilyNotFound) {}

Font::Font(const std::string& familyName, float emSize, int style, Unit unit)
    : Font(familyName, emSize, style, unit, Checked(FontFamily(familyName), emSize)) {}

float Font::GetPixelSize() const { return unit == UnitPoint ? emSize * 96.0f / 72.0f : emSize; }

std::string Font::DrawnFamily() const {
    return status == FontFamilyNotFound ? FontFamily::GenericSansSerif()->GetFamilyName() : familyName;
}

}   // namespace Gdiplus
