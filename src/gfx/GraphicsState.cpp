// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing context's state, the same on every platform: the last status, smoothing, text hint
// and interpolation, the world transform and the clip kept in pixels. Each change is handed to
// the platform through the Apply hooks of cairo/Graphics.cpp or gdiplus/Graphics.cpp.

#include "gfx/Graphics.h"

#include <algorithm>

#include "gfx/detail/ClipRect.h"

namespace Gdiplus {

Status Graphics::GetLastStatus() {
    const Status status = lastStatus;
    // The status is cleared only when a context exists, so a graphics over a failed bitmap keeps
    // reporting InvalidParameter.
    if (context)
        lastStatus = Ok;
    return status;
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
    // A mode outside Default through AntiAlias8x8 records InvalidParameter and keeps the previous
    // mode.
    if (mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias8x8)
        return Record(InvalidParameter);
    smoothingMode = mode;
    return Record(ApplySmoothingMode());
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
    if (Ready() != Ok)
        return InvalidParameter;
    // An unchanged hint returns Ok without calling the platform.
    if (hint == textHint)
        return Ok;
    textHint = hint;
    return Record(ApplyTextRenderingHint());
}

// Applied to each image drawn.
Status Graphics::SetInterpolationMode(InterpolationMode mode) {
    // There is no Ready or range check here, so the mode is stored even without a context.
    interpolationMode = mode;
    return Ok;
}

// ---- world transform ----

Status Graphics::TranslateTransform(float dx, float dy, MatrixOrder order) {
    // Translate and scale both go through MultiplyTransform and then SetTransform, so they share
    // its invertibility test. ScaleTransform(0, 1), for instance, fails and leaves the transform
    // as it was.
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
    // Inverting a copy only tests the matrix; a singular matrix never reaches the platform.
    if (inverse.Invert() != Ok)
        return Record(InvalidParameter);
    const Status applied = ApplyTransform(*matrix);
    // The transform is kept only when the platform accepted it, so the stored and applied
    // transforms stay in step.
    if (applied == Ok)
        transform = *matrix;
    return Record(applied);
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
    // The rectangle is converted with the current transform and stored in pixels. Intersect
    // applies only over an existing clip; every other mode, or no earlier clip, replaces the clip.
    Rect device = Detail::ClipInPixels(transform, rect);
    if (mode == CombineModeIntersect && hasClip)
        Rect::Intersect(device, device, clip);
    // A disjoint intersection can leave a negative size; clamping it to 0 gives an empty clip that
    // IsClipEmpty reports.
    device.Width = std::max(device.Width, 0);
    device.Height = std::max(device.Height, 0);
    hasClip = true;
    clip = device;
    return Record(ApplyClip());
}

Status Graphics::ResetClip() {
    if (Ready() != Ok)
        return InvalidParameter;
    hasClip = false;
    return Record(ApplyClip());
}

Status Graphics::GetClipBounds(Rect* rect) const {
    if (!rect || !context)
        return InvalidParameter;
    const Size target = TargetSize();
    // The pixel clip, or the whole target when there is none, is mapped back through the
    // transform. A failure is returned but not recorded.
    const Rect device = hasClip ? clip : Rect(0, 0, target.Width, target.Height);
    return Detail::ClipInWorld(transform, device, *rect) ? Ok : InvalidParameter;
}

// This is false without a context or without a clip.
bool Graphics::IsClipEmpty() const { return context && hasClip && clip.IsEmptyArea(); }

}   // namespace Gdiplus
