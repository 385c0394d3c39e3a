// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/FontFamily.h"

#include "foundation/windows/WideText.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

// GDI+ finds a family by its exact name among the installed fonts and the system's
// replacements for missing ones.
bool FamilyAvailable(const std::string& name) {
    if (name.empty() || !Detail::GdiplusReady())
        return false;
    const std::wstring wide = WideText::Widen(name);
    GdipFlat::GpFontFamily* found = nullptr;
    const Status status = GdipFlat::GdipCreateFontFamilyFromName(wide.c_str(), nullptr, &found);
    const Detail::FontFamilyPtr family(found);
    return status == Ok && family;
}

// The name of GDI+'s generic sans-serif family.
std::string GenericSansSerifName() {
    GdipFlat::GpFontFamily* found = nullptr;
    if (!Detail::GdiplusReady() || GdipFlat::GdipGetGenericFontFamilySansSerif(&found) != Ok || !found)
        return {};
    const Detail::FontFamilyPtr family(found);
    WCHAR name[LF_FACESIZE] = {};
    GdipFlat::GdipGetFamilyName(family.get(), name, LANG_NEUTRAL);
    return WideText::Narrow(name);
}

}   // namespace

FontFamily::FontFamily(const std::string& name) : name(name) {
    if (!FamilyAvailable(name))
        status = FontFamilyNotFound;
}

const FontFamily* FontFamily::GenericSansSerif() {
    static const FontFamily sansSerif(GenericSansSerifName());
    return &sansSerif;
}

}   // namespace Gdiplus
