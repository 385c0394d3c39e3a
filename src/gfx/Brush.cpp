// SPDX-License-Identifier: GPL-3.0-or-later
// The brushes' state, the same on every platform; a texture brush's pattern is made in
// cairo/TextureBrush.cpp or gdiplus/TextureBrush.cpp.

#include "gfx/Brush.h"

#include "gfx/SolidBrush.h"
#include "gfx/TextureBrush.h"

namespace Gdiplus {

// GetLastStatus hands back the last failure recorded and resets it to Ok. A second call right
// after the first therefore returns Ok, so an error stays only until it is read once.
Status Brush::GetLastStatus() {
    const Status status = lastStatus;
    lastStatus = Ok;
    return status;
}

// Only failures are kept. An Ok result never overwrites an earlier error, so lastStatus holds the
// most recent failure since the last GetLastStatus.
Status Brush::Record(Status status) const {
    if (status != Ok)
        lastStatus = status;
    return status;
}

Status SolidBrush::GetColor(Color* out) const {
    if (!out)
        return Record(InvalidParameter);
    *out = color;
    return Ok;
}

Status SolidBrush::SetColor(const Color& value) {
    color = value;
    return Ok;
}

// Each change of wrap mode or transform reruns UpdatePattern, so the platform's pattern follows
// the brush's state.
Status TextureBrush::SetWrapMode(WrapMode mode) {
    wrapMode = mode;
    UpdatePattern();
    return Ok;
}

Status TextureBrush::TranslateTransform(float dx, float dy, MatrixOrder order) {
    const Status status = transform.Translate(dx, dy, order);
    UpdatePattern();
    return status;
}

Status TextureBrush::SetTransform(const Matrix* matrix) {
    if (!matrix)
        return Record(InvalidParameter);
    // Inverting a copy only tests the matrix. A singular one, such as a scale of 0, records
    // InvalidParameter and leaves the current transform and pattern unchanged.
    Matrix inverse = *matrix;
    if (inverse.Invert() != Ok)
        return Record(InvalidParameter);
    transform = *matrix;
    UpdatePattern();
    return Ok;
}

Status TextureBrush::GetTransform(Matrix* matrix) const {
    if (!matrix)
        return Record(InvalidParameter);
    *matrix = transform;
    return Ok;
}

Status TextureBrush::ResetTransform() {
    transform.Reset();
    UpdatePattern();
    return Ok;
}

}   // namespace Gdiplus
