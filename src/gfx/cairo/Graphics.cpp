// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing context on a bitmap with cairo: making it, and handing cairo the state that
// GraphicsState.cpp keeps. Drawing is in GraphicsShapes.cpp, GraphicsImages.cpp and
// GraphicsText.cpp.

#include "gfx/Graphics.h"

#include "gfx/cairo/CairoDetail.h"

namespace Gdiplus {

Graphics::Graphics(Bitmap* image) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface) {
        lastStatus = InvalidParameter;
        return;
    }
    Detail::ContextPtr cr(cairo_create(surface->Get()));
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
        lastStatus = OutOfMemory;
        return;
    }
    context = std::make_unique<Detail::Context>(std::move(cr));
    ApplySmoothingMode();
}

Graphics::~Graphics() = default;

void Graphics::Flush() {
    if (context)
        cairo_surface_flush(cairo_get_target(context->Get()));
}

Status Graphics::ApplySmoothingMode() {
    cairo_set_antialias(context->Get(), Detail::AntialiasFor(smoothingMode));
    return Ok;
}

// The layout takes the hint with its font options before the next text.
Status Graphics::ApplyTextRenderingHint() {
    context->textOptionsApplied = false;
    return Ok;
}

Status Graphics::ApplyTransform(const Matrix& matrix) {
    const cairo_matrix_t m = Detail::ToCairo(matrix);
    cairo_set_matrix(context->Get(), &m);
    return Ok;
}

// The clip rectangle is in pixels, so it is given to cairo under the identity.
Status Graphics::ApplyClip() {
    cairo_t* cr = context->Get();
    cairo_reset_clip(cr);
    if (!hasClip)
        return Ok;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, clip.X, clip.Y, clip.Width, clip.Height);
    cairo_restore(cr);
    cairo_clip(cr);
    return Ok;
}

Size Graphics::TargetSize() const {
    cairo_surface_t* target = cairo_get_target(context->Get());
    return Size(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
}

}   // namespace Gdiplus
