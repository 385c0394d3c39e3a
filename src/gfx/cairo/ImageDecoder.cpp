// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/cairo/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

// libjpeg's own interface needs stdio first.
#include <jpeglib.h>
#include <jerror.h>

#include "foundation/UniqueHandle.h"
#include "gfx/Bitmap.h"
#include "gfx/detail/PictureHeader.h"

namespace Gdiplus::Detail {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using SdlSurfacePtr = UniqueHandle<SDL_Surface, SDL_FreeSurface>;

// ---- JPEG, through libjpeg's own interface: unlike TurboJPEG's, it names every warning, so a
// warning after which nothing of the picture is missing can be told from lost data.

// libjpeg reports through this; the manager comes first, so the library's pointer to it is a
// pointer to the whole.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    Status status = UnknownImageFormat;   // the result when the decode jumps back
};

// Warnings after which the whole picture is still there: bytes between two segments that
// belong to neither (skipped), a JFIF version or Adobe transform code it does not know, odd
// scan parameters of a sequential file. Every other warning means data that ended early or
// could not be decoded (and so a picture partly filled with grey).
bool LosesNoPictureData(int code) {
    return code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM ||
           code == JWRN_NOT_SEQUENTIAL;
}

[[noreturn]] void JumpBack(j_common_ptr info, Status status) {
    JpegErrors* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->status = status;
    std::longjmp(errors->jump, 1);
}

[[noreturn]] void OnJpegError(j_common_ptr info) {
    const int code = info->err->msg_code;
    JumpBack(info, code == JERR_OUT_OF_MEMORY || code == JERR_NO_BACKING_STORE ? OutOfMemory : UnknownImageFormat);
}

void OnJpegMessage(j_common_ptr info, int level) {
    // Level -1 is a warning; the others are traces.
    if (level < 0 && !LosesNoPictureData(info->err->msg_code))
        JumpBack(info, UnknownImageFormat);
}

void OnJpegProgress(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans)
        JumpBack(info, UnknownImageFormat);
}

// Everything libjpeg works on lives here, outside the function that sets the jump, so that
// nothing the jump returns to is left indeterminate.
struct JpegDecode {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    jpeg_progress_mgr progress{};
    SurfacePtr surface;

    JpegDecode() = default;
    JpegDecode(const JpegDecode&) = delete;
    JpegDecode& operator=(const JpegDecode&) = delete;
    // Also right for a decompressor never created: it then holds no memory manager.
    ~JpegDecode() { jpeg_destroy_decompress(&info); }
};

bool Refuse(JpegDecode& d, Status status) {
    d.errors.status = status;
    return false;
}

// Points libjpeg's reports at the handlers above; the caller sets the jump.
void ReportTo(JpegDecode& d) {
    d.info.err = jpeg_std_error(&d.errors.manager);
    d.errors.manager.error_exit = OnJpegError;
    d.errors.manager.emit_message = OnJpegMessage;
}

// Decodes into d.surface; false when the picture is refused, with the reason in
// d.errors.status.
bool RunJpeg(JpegDecode& d, const std::vector<uint8_t>& bytes, const Size& atLeast) {
    ReportTo(d);
    if (setjmp(d.errors.jump))
        return false;
    jpeg_create_decompress(&d.info);
    d.progress.progress_monitor = OnJpegProgress;
    d.info.progress = &d.progress;
    jpeg_mem_src(&d.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    const int64_t width = d.info.image_width, height = d.info.image_height;
    if (width <= 0 || height <= 0)
        return Refuse(d, UnknownImageFormat);
    if (!AcceptableSize(width, height))
        return Refuse(d, OutOfMemory);

    // The smallest of 1/8, 1/4, 1/2 that still covers the requested size; else full size.
    d.info.scale_num = d.info.scale_denom = 1;
    for (const int64_t denominator : {8, 4, 2}) {
        const int64_t w = (width + denominator - 1) / denominator, h = (height + denominator - 1) / denominator;
        if (w >= atLeast.Width && h >= atLeast.Height) {
            d.info.scale_denom = static_cast<unsigned int>(denominator);
            break;
        }
    }
    // cairo keeps each pixel as a native-endian 0xAARRGGBB word; JPEG pixels are opaque, so
    // premultiplied and straight alpha agree.
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    d.info.out_color_space = JCS_EXT_BGRA;
#else
    d.info.out_color_space = JCS_EXT_ARGB;
#endif
    jpeg_calc_output_dimensions(&d.info);
    const int64_t pictureBytes = int64_t(d.info.output_width) * d.info.output_height * 4;
    if (pictureBytes >= kDecodeBudget)
        return Refuse(d, OutOfMemory);
    // What is left of the budget bounds libjpeg's own buffers (the coefficients of a
    // progressive picture); it refuses a picture that needs more. Never 0: that is no limit.
    d.info.mem->max_memory_to_use = static_cast<long>(kDecodeBudget - pictureBytes);

    d.surface.reset(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(d.info.output_width), int(d.info.output_height)));
    if (cairo_surface_status(d.surface.get()) != CAIRO_STATUS_SUCCESS)
        return Refuse(d, OutOfMemory);
    cairo_surface_flush(d.surface.get());
    uint8_t* const pixels = cairo_image_surface_get_data(d.surface.get());
    const size_t stride = size_t(cairo_image_surface_get_stride(d.surface.get()));
    jpeg_start_decompress(&d.info);
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + size_t(d.info.output_scanline) * stride;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    // Reads on to the end marker, so data that ends early is noticed here too.
    jpeg_finish_decompress(&d.info);
    cairo_surface_mark_dirty(d.surface.get());
    return true;
}

Status DecodeJpeg(const std::vector<uint8_t>& bytes, const Size& atLeast, SurfacePtr& out) {
    JpegDecode decode;
    if (!RunJpeg(decode, bytes, atLeast))
        return decode.errors.status;
    out = std::move(decode.surface);
    return Ok;
}

const char* SdlType(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return "PNG";
    case PictureFormat::Gif:
        return "GIF";
    case PictureFormat::Bmp:
        return "BMP";
    case PictureFormat::Tiff:
        return "TIF";
    case PictureFormat::WebP:
        return "WEBP";
    default:
        return nullptr;
    }
}

Status DecodeWithSdl(const std::vector<uint8_t>& bytes, PictureFormat format, SurfacePtr& out) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream)
        return OutOfMemory;
    SdlSurfacePtr loaded(IMG_LoadTyped_RW(stream, 1, SdlType(format)));
    if (!loaded)
        return UnknownImageFormat;
    if (!AcceptableSize(loaded->w, loaded->h) || loaded->w <= 0 || loaded->h <= 0)
        return OutOfMemory;
    SdlSurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb)
        return OutOfMemory;
    loaded.reset();

    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return OutOfMemory;
    cairo_surface_flush(surface.get());
    // SDL's ARGB8888 is the same native-endian word as cairo's, with straight alpha.
    if (SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                             SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(surface.get()),
                             cairo_image_surface_get_stride(surface.get())) != 0)
        return GenericError;
    cairo_surface_mark_dirty(surface.get());
    out = std::move(surface);
    return Ok;
}

}   // namespace

Status ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    // Non-blocking, and plain files only: a FIFO named like a picture would otherwise hold the
    // opening until some writer came.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return FileNotFound;
    struct stat info {};
    std::FILE* stream = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(fd, "rb") : nullptr;
    if (!stream) {
        close(fd);
        return FileNotFound;
    }
    std::unique_ptr<std::FILE, FileCloser> file(stream);
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return GenericError;
    const long size = std::ftell(file.get());
    if (size < 0)
        return GenericError;
    if (size > kMaxFileBytes)
        return OutOfMemory;
    std::rewind(file.get());
    bytes.resize(size_t(size));
    if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return GenericError;
    return Ok;
}

Status DecodeImageFile(const std::string& path, const Size& atLeast, SurfacePtr& out) {
    std::vector<uint8_t> bytes;
    const Status read = ReadWholeFile(path, bytes);
    if (read != Ok)
        return read;
    // libjpeg checks a JPEG itself, naming each warning; everything else is checked first.
    if (IsJpeg(bytes))
        return DecodeJpeg(bytes, atLeast, out);
    PictureInfo info;
    const Status checked = CheckPicture(bytes, atLeast, info);
    if (checked != Ok)
        return checked;
    return DecodeWithSdl(bytes, info.format, out);
}

}   // namespace Gdiplus::Detail
