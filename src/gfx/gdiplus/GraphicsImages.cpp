// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: drawing a bitmap at a point, and the scaled drawing that the checked overloads of
// gfx/GraphicsImages.cpp end in.

#include "gfx/Graphics.h"

#include <cmath>

#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

bool IsWholePixelTranslation(const Matrix& m) {
    float e[6];
    m.GetElements(e);
    return e[0] == 1.0f && e[1] == 0.0f && e[2] == 0.0f && e[3] == 1.0f && e[4] == std::floor(e[4]) &&
           e[5] == std::floor(e[5]);
}

}   // namespace

Status Graphics::DrawImage(Bitmap* image, int x, int y) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface)
        return Record(InvalidParameter);
    return DrawImage(image, RectF(Rect(x, y, surface->Width(), surface->Height())));
}

Status Graphics::PaintScaled(Bitmap& image, const RectF& dest, const RectF& src) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(&image);
    GdipFlat::GpGraphics* g = context->Get();
    // Unscaled at whole pixels the image is an exact copy; otherwise it is resampled with the
    // graphics' interpolation mode.
    const bool exact = dest.Width == src.Width && dest.Height == src.Height && dest.X == std::floor(dest.X) &&
                       dest.Y == std::floor(dest.Y) && IsWholePixelTranslation(transform);
    GdipFlat::GdipSetInterpolationMode(g, exact ? InterpolationModeNearestNeighbor : interpolationMode);
    // Edge pixels repeat outward instead of fading into transparency at the border.
    GdipFlat::GpImageAttributes* created = nullptr;
    GdipFlat::GdipCreateImageAttributes(&created);
    const Detail::ImageAttributesPtr edges(created);
    if (edges)
        GdipFlat::GdipSetImageAttributesWrapMode(edges.get(), WrapModeTileFlipXY, 0, FALSE);
    return GdipFlat::GdipDrawImageRectRect(g, surface->Get(), dest.X, dest.Y, dest.Width, dest.Height, src.X, src.Y,
                                           src.Width, src.Height, UnitPixel, edges.get(), nullptr, nullptr);
}

}   // namespace Gdiplus
