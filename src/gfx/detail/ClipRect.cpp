// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/detail/ClipRect.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus::Detail {

namespace {

// The axis-aligned bounds of four transformed corners; min and max fields are float world or pixel
// coordinates.
struct Box {
    float minX, minY, maxX, maxY;
};

// Corners are tested one by one, so under a rotation or flip the box encloses the turned rectangle
// and may be larger than it.
Box CornersUnder(const Matrix& matrix, float left, float top, float right, float bottom) {
    PointF corners[4] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
    matrix.TransformPoints(corners, 4);
    Box box{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
    for (const PointF& p : corners) {
        box.minX = std::min(box.minX, p.X), box.maxX = std::max(box.maxX, p.X);
        box.minY = std::min(box.minY, p.Y), box.maxY = std::max(box.maxY, p.Y);
    }
    return box;
}

}   // namespace

Rect ClipInPixels(const Matrix& transform, const RectF& world) {
    const Box box = CornersUnder(transform, world.X, world.Y, world.GetRight(), world.GetBottom());
    // Rounding each edge on its own: world edges 0.4 and 2.6 under the identity become 0 and 3,
    // width 3.
    const int left = int(std::floor(box.minX + 0.5f)), top = int(std::floor(box.minY + 0.5f));
    const int right = int(std::floor(box.maxX + 0.5f)), bottom = int(std::floor(box.maxY + 0.5f));
    return Rect(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

bool ClipInWorld(const Matrix& transform, const Rect& pixels, Rect& world) {
    Matrix inverse = transform;
    // On failure `world` is left unchanged.
    if (inverse.Invert() != Ok)
        return false;
    const Box box =
        CornersUnder(inverse, float(pixels.X), float(pixels.Y), float(pixels.GetRight()), float(pixels.GetBottom()));
    // Floor on the low edges and ceil on the high ones: 0.5 to 2.5 becomes 0 to 3.
    const int left = int(std::floor(box.minX)), top = int(std::floor(box.minY));
    world = Rect(left, top, int(std::ceil(box.maxX)) - left, int(std::ceil(box.maxY)) - top);
    return true;
}

}   // namespace Gdiplus::Detail
