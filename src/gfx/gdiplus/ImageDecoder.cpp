// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/gdiplus/ImageDecoder.h"

#include <shlwapi.h>

#include <vector>

#include "foundation/windows/WideText.h"
#include "gfx/detail/PictureHeader.h"

namespace Gdiplus::Detail {

namespace {

struct CloseFile {
    void operator()(HANDLE file) const { CloseHandle(file); }
};
using FilePtr = std::unique_ptr<void, CloseFile>;

struct ReleaseStream {
    void operator()(IStream* stream) const { stream->Release(); }
};
using StreamPtr = std::unique_ptr<IStream, ReleaseStream>;

// Copies the decoded picture into a bitmap of our own, converted to premultiplied ARGB by GDI+
// straight into its memory.
Status CopyWhole(GdipFlat::GpBitmap* decoded, int width, int height, std::unique_ptr<SurfaceHolder>& out) {
    std::unique_ptr<SurfaceHolder> surface;
    const Status made = MakeSurface(width, height, surface);
    if (made != Ok)
        return made;
    const GdipFlat::GpRect all{0, 0, width, height};
    GdipFlat::BitmapData data{
        UINT(width), UINT(height), surface->Stride(), GdipFlat::kPremultipliedArgb, surface->Pixels(), 0};
    const Status locked = GdipFlat::GdipBitmapLockBits(
        decoded, &all, GdipFlat::LockRead | GdipFlat::LockUserInputBuffer, GdipFlat::kPremultipliedArgb, &data);
    if (locked != Ok)
        return locked;
    GdipFlat::GdipBitmapUnlockBits(decoded, &data);
    out = std::move(surface);
    return Ok;
}

// Draws the decoded picture reduced into a bitmap of our own. The picture is opaque (only a
// JPEG is reduced), so its pixels are copied, not blended.
Status CopyReduced(GdipFlat::GpBitmap* decoded, int fromWidth, int fromHeight, int width, int height,
                   std::unique_ptr<SurfaceHolder>& out) {
    std::unique_ptr<SurfaceHolder> surface;
    const Status made = MakeSurface(width, height, surface);
    if (made != Ok)
        return made;
    GdipFlat::GpGraphics* created = nullptr;
    const Status opened = GdipFlat::GdipGetImageGraphicsContext(surface->Get(), &created);
    if (opened != Ok)
        return opened;
    const GraphicsPtr graphics(created);
    GdipFlat::GdipSetCompositingMode(graphics.get(), GdipFlat::CompositingSourceCopy);
    GdipFlat::GdipSetInterpolationMode(graphics.get(), InterpolationModeHighQualityBilinear);
    GdipFlat::GdipSetPixelOffsetMode(graphics.get(), GdipFlat::PixelOffsetHalf);
    // Edge pixels repeat outward instead of fading into transparency at the border.
    GdipFlat::GpImageAttributes* attributes = nullptr;
    GdipFlat::GdipCreateImageAttributes(&attributes);
    const ImageAttributesPtr edges(attributes);
    if (edges)
        GdipFlat::GdipSetImageAttributesWrapMode(edges.get(), WrapModeTileFlipXY, 0, FALSE);
    const Status drawn =
        GdipFlat::GdipDrawImageRectRect(graphics.get(), decoded, 0.0f, 0.0f, float(width), float(height), 0.0f, 0.0f,
                                        float(fromWidth), float(fromHeight), UnitPixel, edges.get(), nullptr, nullptr);
    if (drawn != Ok)
        return drawn;
    out = std::move(surface);
    return Ok;
}

}   // namespace

Status ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    const std::wstring wide = WideText::WidePath(path);
    // A folder cannot be opened without backup semantics; devices, pipes and consoles open but
    // are no disk file, and reading one could wait for ever.
    HANDLE opened = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return FileNotFound;
    const FilePtr file(opened);
    if (GetFileType(opened) != FILE_TYPE_DISK)
        return FileNotFound;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(opened, &size))
        return GenericError;
    if (size.QuadPart > kMaxFileBytes)
        return OutOfMemory;
    bytes.resize(size_t(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(opened, bytes.data() + done, DWORD(bytes.size() - done), &read, nullptr) || read == 0)
            return GenericError;
        done += read;
    }
    return Ok;
}

Status DecodeImageFile(const std::string& path, const Size& atLeast, std::unique_ptr<SurfaceHolder>& out) {
    if (!GdiplusReady())
        return GdiplusNotInitialized;
    std::vector<uint8_t> bytes;
    const Status read = ReadWholeFile(path, bytes);
    if (read != Ok)
        return read;
    PictureInfo info;
    const Status checked = CheckPicture(bytes, atLeast, info);
    if (checked != Ok)
        return checked;
    if (info.format == PictureFormat::WebP)
        return UnknownImageFormat;
    // GDI+ decodes a GIF onto a picture of its screen's size, whatever the size of its frame.
    if (info.format == PictureFormat::Gif) {
        const int64_t screenWidth = bytes[6] | bytes[7] << 8, screenHeight = bytes[8] | bytes[9] << 8;
        if (!AcceptableSize(screenWidth, screenHeight) || screenWidth * screenHeight * 8 >= kDecodeBudget)
            return OutOfMemory;
    }

    const StreamPtr stream(SHCreateMemStream(bytes.data(), UINT(bytes.size())));
    if (!stream)
        return OutOfMemory;
    GdipFlat::GpBitmap* created = nullptr;
    if (GdipFlat::GdipCreateBitmapFromStream(stream.get(), &created) != Ok || !created)
        return UnknownImageFormat;
    const BitmapPtr decoded(created);
    UINT width = 0, height = 0;
    GdipFlat::GdipGetImageWidth(decoded.get(), &width);
    GdipFlat::GdipGetImageHeight(decoded.get(), &height);
    if (width == 0 || height == 0)
        return UnknownImageFormat;
    if (!AcceptableSize(width, height))
        return OutOfMemory;
    if (info.jpegScale == 1)
        return CopyWhole(decoded.get(), int(width), int(height), out);
    return CopyReduced(decoded.get(), int(width), int(height), int(info.width), int(info.height), out);
}

}   // namespace Gdiplus::Detail
