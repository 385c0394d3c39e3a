// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap's status, size and single pixels, the same on every platform: one pixel is read and
// written through PixelData, which readies the pixels as each platform needs. Making, decoding
// and saving are in cairo/Bitmap.cpp and gdiplus/Bitmap.cpp.

#include "gfx/Bitmap.h"

#include <algorithm>
#include <vector>

#include "gfx/detail/PictureHeader.h"

namespace Gdiplus {

UINT Bitmap::GetWidth() const {
    if (!surface)
        Record(InvalidParameter);
    return UINT(SurfaceSize().Width);
}

UINT Bitmap::GetHeight() const {
    if (!surface)
        Record(InvalidParameter);
    return UINT(SurfaceSize().Height);
}

Status Bitmap::GetLastStatus() {
    const Status status = lastStatus;
    // A bitmap that never got pixels keeps reporting why, so a second look does not read Ok.
    if (surface)
        lastStatus = Ok;
    return status;
}

Status Bitmap::GetPixel(int x, int y, Color* color) const {
    const Size size = SurfaceSize();
    if (!surface || !color || x < 0 || y < 0 || x >= size.Width || y >= size.Height)
        return Record(InvalidParameter);
    const uint8_t* row = PixelData() + size_t(y) * size_t(Stride());
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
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
    const Size size = SurfaceSize();
    if (!surface || x < 0 || y < 0 || x >= size.Width || y >= size.Height)
        return Record(InvalidParameter);
    const uint32_t a = color.GetA();
    auto premultiplied = [a](uint32_t c) { return (c * a + 127) / 255; };
    uint8_t* row = PixelData() + size_t(y) * size_t(Stride());
    reinterpret_cast<uint32_t*>(row)[x] = (a << 24) | (premultiplied(color.GetR()) << 16) |
                                          (premultiplied(color.GetG()) << 8) | premultiplied(color.GetB());
    MarkDirty();
    return Ok;
}

Status Bitmap::Record(Status status) const {
    // A bitmap without pixels keeps the reason its creation failed.
    if (status != Ok && (surface || lastStatus == Ok))
        lastStatus = status;
    return status;
}

Status Bitmap::CheckNewSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return InvalidParameter;
    return Detail::AcceptableSize(width, height) ? Ok : OutOfMemory;
}

Status ReadJpegSize(const std::string& path, Size& size) {
    std::vector<uint8_t> bytes;
    const Status read = Detail::ReadWholeFile(path, bytes);
    if (read != Ok)
        return read;
    Detail::JpegFrame frame;
    if (!Detail::ReadJpegFrame(bytes, frame))
        return UnknownImageFormat;
    size = Size(int(frame.width), int(frame.height));
    return Ok;
}

}   // namespace Gdiplus
