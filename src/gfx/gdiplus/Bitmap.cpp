// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/Bitmap.h"

#include <algorithm>

#include "foundation/windows/WideText.h"
#include "gfx/detail/PictureHeader.h"
#include "gfx/gdiplus/GdiplusDetail.h"
#include "gfx/gdiplus/ImageDecoder.h"

namespace Gdiplus {

namespace {

uint32_t* PixelAt(const Detail::SurfaceHolder& surface, int x, int y) {
    uint8_t* row = surface.Pixels() + size_t(y) * size_t(surface.Stride());
    return reinterpret_cast<uint32_t*>(row) + x;
}

// GDI+'s own PNG encoder (image/png), by its fixed class id.
constexpr CLSID kPngEncoder = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

}   // namespace

Detail::SurfaceHolder* Detail::Access::Surface(const Bitmap* bitmap) {
    return bitmap ? bitmap->surface.get() : nullptr;
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : format(format) {
    if (width <= 0 || height <= 0) {
        lastStatus = InvalidParameter;
        return;
    }
    if (!Detail::AcceptableSize(width, height)) {
        lastStatus = OutOfMemory;
        return;
    }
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

UINT Bitmap::GetWidth() const {
    if (!surface) {
        Record(InvalidParameter);
        return 0;
    }
    return UINT(surface->Width());
}

UINT Bitmap::GetHeight() const {
    if (!surface) {
        Record(InvalidParameter);
        return 0;
    }
    return UINT(surface->Height());
}

Status Bitmap::GetLastStatus() {
    const Status status = lastStatus;
    // A bitmap that never got pixels keeps reporting why, so a second look does not read Ok.
    if (surface)
        lastStatus = Ok;
    return status;
}

Status Bitmap::GetPixel(int x, int y, Color* color) const {
    if (!surface || !color)
        return Record(InvalidParameter);
    if (x < 0 || y < 0 || x >= surface->Width() || y >= surface->Height())
        return Record(InvalidParameter);
    const uint32_t p = *PixelAt(*surface, x, y);
    const uint32_t a = p >> 24;
    if (a == 0) {
        *color = Color(0);
        return Ok;
    }
    auto straight = [a](uint32_t c) { return BYTE(std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
    *color = Color(BYTE(a), straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF));
    return Ok;
}

Status Bitmap::SetPixel(int x, int y, const Color& color) {
    if (!surface)
        return Record(InvalidParameter);
    if (x < 0 || y < 0 || x >= surface->Width() || y >= surface->Height())
        return Record(InvalidParameter);
    const uint32_t a = color.GetA();
    auto premultiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
    surface->PixelsChanged();
    *PixelAt(*surface, x, y) = (a << 24) | (premultiplied(color.GetR()) << 16) | (premultiplied(color.GetG()) << 8) |
                               premultiplied(color.GetB());
    return Ok;
}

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

Status Bitmap::Record(Status status) const {
    // A bitmap without pixels keeps the reason its creation failed.
    if (status != Ok && (surface || lastStatus == Ok))
        lastStatus = status;
    return status;
}

Status ReadJpegSize(const std::string& path, Size& size) { return Detail::ReadJpegFileSize(path, size); }

}   // namespace Gdiplus
