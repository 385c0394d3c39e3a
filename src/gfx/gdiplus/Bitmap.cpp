// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap over pixels of our own that GDI+ draws into: making, decoding, the pixels and saving
// as PNG. Its status, size and single pixels are in gfx/Bitmap.cpp.

#include "gfx/Bitmap.h"

#include "foundation/windows/WideText.h"
#include "gfx/gdiplus/GdiplusDetail.h"
#include "gfx/gdiplus/ImageDecoder.h"

namespace Gdiplus {

namespace {

// GDI+'s own PNG encoder (image/png), by its fixed class id.
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}   // namespace

Detail::SurfaceHolder* Detail::Access::Surface(const Bitmap* bitmap) {
    return bitmap ? bitmap->surface.get() : nullptr;
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : format(format), lastStatus(CheckNewSize(width, height)) {
    if (lastStatus != Ok)
        return;
    lastStatus = Detail::MakeSurface(width, height, surface);
}

Bitmap::Bitmap(int width, int height, int stride, PixelFormat format, uint8_t* scan0) : format(format) {
    if (width <= 0 || height <= 0 || !scan0 || stride < width * 4 || stride % 4 != 0) {
        lastStatus = InvalidParameter;
        return;
    }
    lastStatus = Detail::MakeSurfaceOver(width, height, stride, scan0, surface);
}

Bitmap::Bitmap(const std::string& path) { Decode(path, Size(kMaxSide + 1, kMaxSide + 1)); }

Bitmap::Bitmap(const std::string& path, const Size& atLeast) { Decode(path, atLeast); }

Bitmap::~Bitmap() = default;

void Bitmap::Decode(const std::string& path, const Size& atLeast) {
    lastStatus = Detail::DecodeImageFile(path, atLeast, surface);
}

Size Bitmap::SurfaceSize() const { return surface ? Size(surface->Width(), surface->Height()) : Size(); }

// GDI+ draws into a bitmap's memory as each call runs, so there is nothing to finish first.
uint8_t* Bitmap::PixelData() {
    if (!surface)
        return nullptr;
    surface->PixelsChanged();
    return surface->Pixels();
}

const uint8_t* Bitmap::PixelData() const { return surface ? surface->Pixels() : nullptr; }

int Bitmap::Stride() const { return surface ? surface->Stride() : 0; }

void Bitmap::MarkDirty() {
    if (surface)
        surface->PixelsChanged();
}

Status Bitmap::SavePng(const std::string& path) const {
    if (!surface)
        return Record(InvalidParameter);
    const std::wstring file = WideText::WidePath(path);
    return Record(GdipFlat::GdipSaveImageToFile(surface->Get(), file.c_str(), &kPngEncoder, nullptr));
}

}   // namespace Gdiplus
