// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing context on a bitmap: its state (status, smoothing, text hint, interpolation), the
// world transform and the clip. Drawing is in GraphicsShapes.cpp, GraphicsImages.cpp and
// GraphicsText.cpp.

#include "gfx/Graphics.h"

#include <algorithm>

#include "gfx/detail/ClipRect.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

Graphics::Graphics(Bitmap* image) {
    Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface) {
        lastStatus = InvalidParameter;
        return;
    }
    GdipFlat::GpGraphics* created = nullptr;
    const Status status = GdipFlat::GdipGetImageGraphicsContext(surface->Get(), &created);
    if (status != Ok) {
        lastStatus = status;
        return;
    }
    context = std::make_unique<Detail::Context>(Detail::GraphicsPtr(created), *surface);
    GdipFlat::GdipSetSmoothingMode(created, smoothingMode);
}

Graphics::~Graphics() = default;

Status Graphics::GetLastStatus() {
    const Status status = lastStatus;
    if (context)
        lastStatus = Ok;
    return status;
}

void Graphics::Flush() {
    if (context)
        GdipFlat::GdipFlush(context->Get(), 1);   // FlushIntentionSync
}

Status Graphics::Record(Status status) {
    if (status != Ok)
        lastStatus = status;
    return status;
}

Status Graphics::Ready() { return context ? Ok : Record(InvalidParameter); }

Status Graphics::SetSmoothingMode(SmoothingMode mode) {
    if (Ready() != Ok)
        return InvalidParameter;
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return Record(InvalidParameter);
    smoothingMode = mode;
    return Record(GdipFlat::GdipSetSmoothingMode(context->Get(), mode));
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
    if (Ready() != Ok)
        return InvalidParameter;
    textHint = hint;
    return Record(GdipFlat::GdipSetTextRenderingHint(context->Get(), hint));
}

// Applied to each image drawn; a texture fill always samples without smoothing.
Status Graphics::SetInterpolationMode(InterpolationMode mode) {
    interpolationMode = mode;
    return Ok;
}

// ---- world transform ----

Status Graphics::TranslateTransform(float dx, float dy, MatrixOrder order) {
    Matrix t(1.0f, 0.0f, 0.0f, 1.0f, dx, dy);
    return MultiplyTransform(&t, order);
}

Status Graphics::ScaleTransform(float sx, float sy, MatrixOrder order) {
    Matrix s(sx, 0.0f, 0.0f, sy, 0.0f, 0.0f);
    return MultiplyTransform(&s, order);
}

Status Graphics::MultiplyTransform(const Matrix* matrix, MatrixOrder order) {
    if (!matrix)
        return Record(InvalidParameter);
    Matrix combined = transform;
    combined.Multiply(matrix, order);
    return SetTransform(&combined);
}

Status Graphics::SetTransform(const Matrix* matrix) {
    if (Ready() != Ok)
        return InvalidParameter;
    if (!matrix)
        return Record(InvalidParameter);
    Matrix inverse = *matrix;
    if (inverse.Invert() != Ok)
        return Record(InvalidParameter);
    const Detail::MatrixPtr world = Detail::ToGdiplus(*matrix);
    if (!world)
        return Record(OutOfMemory);
    transform = *matrix;
    return Record(GdipFlat::GdipSetWorldTransform(context->Get(), world.get()));
}

Status Graphics::GetTransform(Matrix* matrix) const {
    if (!matrix)
        return InvalidParameter;
    *matrix = transform;
    return Ok;
}

Status Graphics::ResetTransform() {
    const Matrix identity;
    return SetTransform(&identity);
}

// ---- clip ----

Status Graphics::SetClip(const Rect& rect, CombineMode mode) { return SetClip(RectF(rect), mode); }

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
    if (Ready() != Ok)
        return InvalidParameter;
    Rect device = Detail::ClipInPixels(transform, rect);
    if (mode == CombineModeIntersect && context->hasClip)
        Rect::Intersect(device, device, context->clip);
    device.Width = std::max(device.Width, 0);
    device.Height = std::max(device.Height, 0);
    context->hasClip = true;
    context->clip = device;
    return Record(Detail::ApplyClip(*context, transform));
}

Status Graphics::ResetClip() {
    if (Ready() != Ok)
        return InvalidParameter;
    context->hasClip = false;
    return Record(Detail::ApplyClip(*context, transform));
}

Status Graphics::GetClipBounds(Rect* rect) const {
    if (!rect || !context)
        return InvalidParameter;
    const Rect device = context->hasClip ? context->clip : Rect(0, 0, context->width, context->height);
    return Detail::ClipInWorld(transform, device, *rect) ? Ok : InvalidParameter;
}

bool Graphics::IsClipEmpty() const { return context && context->hasClip && context->clip.IsEmptyArea(); }

}   // namespace Gdiplus
