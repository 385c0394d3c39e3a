// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: drawing bitmaps at a point or scaled into a rectangle.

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

Status Graphics::DrawImage(Bitmap* image, float x, float y) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface)
        return Record(InvalidParameter);
    return DrawImage(image, RectF(x, y, float(surface->Width()), float(surface->Height())));
}

Status Graphics::DrawImage(Bitmap* image, const Rect& dest) { return DrawImage(image, RectF(dest)); }

Status Graphics::DrawImage(Bitmap* image, int x, int y, int width, int height) {
    return DrawImage(image, RectF(Rect(x, y, width, height)));
}

Status Graphics::DrawImage(Bitmap* image, const RectF& dest) {
    const Detail::SurfaceHolder* s = Detail::Access::Surface(image);
    if (!s)
        return Record(InvalidParameter);
    return DrawScaled(image, dest, RectF(0.0f, 0.0f, float(s->Width()), float(s->Height())));
}

Status Graphics::DrawImage(Bitmap* image, const Rect& dest, int srcX, int srcY, int srcWidth, int srcHeight, Unit) {
    return DrawScaled(image, RectF(dest), RectF(Rect(srcX, srcY, srcWidth, srcHeight)));
}

Status Graphics::DrawScaled(Bitmap* image, const RectF& dest, const RectF& src) {
    if (Ready() != Ok)
        return InvalidParameter;
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface || src.Width <= 0.0f || src.Height <= 0.0f)
        return Record(InvalidParameter);
    if (dest.Width == 0.0f || dest.Height == 0.0f)
        return Ok;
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
    return Record(GdipFlat::GdipDrawImageRectRect(g, surface->Get(), dest.X, dest.Y, dest.Width, dest.Height, src.X,
                                                  src.Y, src.Width, src.Height, UnitPixel, edges.get(), nullptr,
                                                  nullptr));
}

}   // namespace Gdiplus
