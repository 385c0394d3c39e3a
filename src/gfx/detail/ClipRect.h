// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the drawing layer, the same on every platform: a graphics' clip is kept in pixels,
// and these convert it between world coordinates and pixels.

#include "gfx/GdiplusTypes.h"
#include "gfx/Matrix.h"

namespace Gdiplus::Detail {

// The box of the world rectangle in pixels under the transform, its edges rounded to whole
// pixels with floor(v + 0.5); never negative in size.
Rect ClipInPixels(const Matrix& transform, const RectF& world);

// The box of the pixel rectangle in world coordinates, widened to whole units; false when the
// transform cannot be inverted.
bool ClipInWorld(const Matrix& transform, const Rect& pixels, Rect& world);

}   // namespace Gdiplus::Detail
