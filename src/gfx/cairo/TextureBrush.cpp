// SPDX-License-Identifier: GPL-3.0-or-later
// A texture brush's cairo pattern.

#include "gfx/Bitmap.h"
#include "gfx/TextureBrush.h"
#include "gfx/cairo/CairoDetail.h"

namespace Gdiplus {

Detail::PatternHolder* Detail::Access::Pattern(const TextureBrush& brush) { return brush.pattern.get(); }

TextureBrush::TextureBrush(Bitmap* image, WrapMode wrapMode) : Brush(BrushTypeTextureFill), wrapMode(wrapMode) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface) {
        Record(InvalidParameter);
        return;
    }
    // The pattern holds its own reference on the surface.
    Detail::PatternPtr created(cairo_pattern_create_for_surface(surface->Get()));
    if (cairo_pattern_status(created.get()) != CAIRO_STATUS_SUCCESS) {
        Record(OutOfMemory);
        return;
    }
    // Texture pixels are copied, never blended with their neighbours, so a cut piece holds
    // exactly the picture's pixels.
    cairo_pattern_set_filter(created.get(), CAIRO_FILTER_NEAREST);
    pattern = std::make_unique<Detail::PatternHolder>(std::move(created));
    UpdatePattern();
}

TextureBrush::~TextureBrush() = default;

void TextureBrush::UpdatePattern() {
    if (!pattern)
        return;
    cairo_extend_t extend = CAIRO_EXTEND_REPEAT;
    if (wrapMode == WrapModeClamp)
        extend = CAIRO_EXTEND_NONE;
    else if (wrapMode == WrapModeTileFlipXY)
        extend = CAIRO_EXTEND_REFLECT;
    cairo_pattern_set_extend(pattern->Get(), extend);
    // cairo's pattern matrix maps user space to the texture: the inverse of the brush transform.
    Matrix inverse = transform;
    if (inverse.Invert() != Ok)
        inverse.Reset();
    const cairo_matrix_t m = Detail::ToCairo(inverse);
    cairo_pattern_set_matrix(pattern->Get(), &m);
}

}   // namespace Gdiplus
