// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: the ways of drawing a bitmap scaled into a rectangle and their checks, the same on
// every platform; each ends in PaintScaled (cairo/GraphicsImages.cpp, gdiplus/GraphicsImages.cpp).

#include "gfx/Graphics.h"

#include "gfx/Bitmap.h"

namespace Gdiplus {

namespace {

// The image's whole area in its own pixels; empty for no bitmap or a failed one.
RectF WholeImage(const Bitmap* image) {
    return image ? RectF(0.0f, 0.0f, float(image->GetWidth()), float(image->GetHeight())) : RectF();
}

}   // namespace

Status Graphics::DrawImage(Bitmap* image, float x, float y) {
    const RectF whole = WholeImage(image);
    if (whole.Width <= 0.0f)
        return Record(InvalidParameter);
    return DrawScaled(image, RectF(x, y, whole.Width, whole.Height), whole);
}

Status Graphics::DrawImage(Bitmap* image, const Rect& dest) { return DrawImage(image, RectF(dest)); }

Status Graphics::DrawImage(Bitmap* image, int x, int y, int width, int height) {
    return DrawImage(image, RectF(Rect(x, y, width, height)));
}

Status Graphics::DrawImage(Bitmap* image, const RectF& dest) {
    const RectF whole = WholeImage(image);
    if (whole.Width <= 0.0f)
        return Record(InvalidParameter);
    return DrawScaled(image, dest, whole);
}

Status Graphics::DrawImage(Bitmap* image, const Rect& dest, int srcX, int srcY, int srcWidth, int srcHeight, Unit) {
    return DrawScaled(image, RectF(dest), RectF(Rect(srcX, srcY, srcWidth, srcHeight)));
}

Status Graphics::DrawScaled(Bitmap* image, const RectF& dest, const RectF& src) {
    if (Ready() != Ok)
        return InvalidParameter;
    if (WholeImage(image).Width <= 0.0f || src.Width <= 0.0f || src.Height <= 0.0f)
        return Record(InvalidParameter);
    if (dest.Width == 0.0f || dest.Height == 0.0f)
        return Ok;
    return Record(PaintScaled(*image, dest, src));
}

}   // namespace Gdiplus
