// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap on a cairo image surface: making, decoding, the pixels and saving as PNG. Its
// status, size and single pixels are in gfx/Bitmap.cpp.

#include "gfx/Bitmap.h"

#include "gfx/cairo/CairoDetail.h"
#include "gfx/cairo/ImageDecoder.h"

namespace Gdiplus {

// Null for a null bitmap and for one whose construction failed, because every constructor here
// sets surface only after cairo reports success.
Detail::SurfaceHolder* Detail::Access::Surface(const Bitmap* bitmap) {
    return bitmap ? bitmap->surface.get() : nullptr;
}

// CheckNewSize runs in the member initialiser, so a rejected size returns before cairo allocates
// anything. The pixel format is only stored; the surface is always ARGB32.
Bitmap::Bitmap(int width, int height, PixelFormat format) : format(format), lastStatus(CheckNewSize(width, height)) {
    if (lastStatus != Ok)
        return;
    Detail::SurfacePtr created(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (cairo_surface_status(created.get()) != CAIRO_STATUS_SUCCESS) {
        lastStatus = OutOfMemory;
        return;
    }
    surface = std::make_unique<Detail::SurfaceHolder>(std::move(created));
}

// Wraps the caller's memory without copying it, so scan0 must stay valid as long as the surface
// exists. Stride must be a multiple of 4 and at least cairo's minimum for the width. For width 10
// that minimum is 40 bytes, so 40 or 44 pass while 36 or 42 fail.
Bitmap::Bitmap(int width, int height, int stride, PixelFormat format, uint8_t* scan0) : format(format) {
    if (width <= 0 || height <= 0 || !scan0 || stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width) ||
        stride % 4 != 0) {
        lastStatus = InvalidParameter;
        return;
    }
    Detail::SurfacePtr created(cairo_image_surface_create_for_data(scan0, CAIRO_FORMAT_ARGB32, width, height, stride));
    if (cairo_surface_status(created.get()) != CAIRO_STATUS_SUCCESS) {
        lastStatus = OutOfMemory;
        return;
    }
    surface = std::make_unique<Detail::SurfaceHolder>(std::move(created));
}

Bitmap::Bitmap(const std::string& path) { Decode(path, Size(kMaxSide + 1, kMaxSide + 1)); }

Bitmap::Bitmap(const std::string& path, const Size& atLeast) { Decode(path, atLeast); }

Bitmap::~Bitmap() = default;

// On failure surface stays null and lastStatus takes the decoder's status, so Access::Surface
// yields null for this bitmap.
void Bitmap::Decode(const std::string& path, const Size& atLeast) {
    Detail::SurfacePtr decoded;
    const Status status = Detail::DecodeImageFile(path, atLeast, decoded);
    if (status != Ok) {
        lastStatus = status;
        return;
    }
    surface = std::make_unique<Detail::SurfaceHolder>(std::move(decoded));
}

Size Bitmap::SurfaceSize() const { return surface ? Size(surface->Width(), surface->Height()) : Size(); }

// Flushes first so that pending cairo drawing is in memory before the caller reads it. After
// writing through the pointer, call MarkDirty so that cairo drops anything it cached from the old
// pixels.
uint8_t* Bitmap::PixelData() {
    if (!surface)
        return nullptr;
    cairo_surface_flush(surface->Get());
    return cairo_image_surface_get_data(surface->Get());
}

const uint8_t* Bitmap::PixelData() const {
    if (!surface)
        return nullptr;
    cairo_surface_flush(surface->Get());
    return cairo_image_surface_get_data(surface->Get());
}

// Zero without a surface. A row can be longer than width times 4 bytes, so step rows by this
// value.
int Bitmap::Stride() const { return surface ? cairo_image_surface_get_stride(surface->Get()) : 0; }

void Bitmap::MarkDirty() {
    if (surface)
        cairo_surface_mark_dirty(surface->Get());
}

// A missing surface is recorded as InvalidParameter. Cairo's out-of-memory maps to OutOfMemory,
// and every other cairo failure, such as an unwritable path, maps to Win32Error.
Status Bitmap::SavePng(const std::string& path) const {
    if (!surface)
        return Record(InvalidParameter);
    switch (cairo_surface_write_to_png(surface->Get(), path.c_str())) {
    case CAIRO_STATUS_SUCCESS:
        return Ok;
    case CAIRO_STATUS_NO_MEMORY:
        return Record(OutOfMemory);
    default:
        return Record(Win32Error);
    }
}

}   // namespace Gdiplus
