// SPDX-License-Identifier: GPL-3.0-or-later
// What a path covers, with GDI+: its world bounds and its point-inside test.

#include <cmath>

#include "gfx/GraphicsPath.h"
#include "gfx/Matrix.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

// GDI+'s bounds of the path, in world coordinates; false for an empty path. GDI+ may take the
// box of a Bézier's control points (Wine does), which still holds the whole curve.
bool WorldBounds(const GraphicsPath& path, const Matrix* matrix, GdipFlat::GpRectF& bounds) {
    const Detail::PathPtr shape = Detail::ToGdiplus(path);
    if (!shape)
        return false;
    Detail::MatrixPtr transform;
    if (matrix)
        transform = Detail::ToGdiplus(*matrix);
    return GdipFlat::GdipGetPathWorldBounds(shape.get(), &bounds, transform.get(), nullptr) == Ok;
}

}   // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : fillMode(fillMode) {}

GraphicsPath::~GraphicsPath() = default;

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen*) const {
    if (!bounds)
        return Record(InvalidParameter);
    GdipFlat::GpRectF world{};
    if (!WorldBounds(*this, matrix, world)) {
        *bounds = Rect();
        return Ok;
    }
    // Widened to whole pixels, so that every pixel a fill paints lies inside.
    const int left = int(std::floor(world.X)), top = int(std::floor(world.Y));
    const int right = int(std::ceil(world.X + world.Width)), bottom = int(std::ceil(world.Y + world.Height));
    *bounds = Rect(left, top, right - left, bottom - top);
    return Ok;
}

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen*) const {
    if (!bounds)
        return Record(InvalidParameter);
    GdipFlat::GpRectF world{};
    *bounds = WorldBounds(*this, matrix, world) ? RectF(world.X, world.Y, world.Width, world.Height) : RectF();
    return Ok;
}

bool GraphicsPath::IsVisible(int x, int y) const {
    if (points.empty())
        return false;
    if (!mask) {
        Detail::PathPtr shape = Detail::ToGdiplus(*this);
        if (!shape)
            return false;
        mask = std::make_unique<Detail::PathMask>(std::move(shape));
    }
    // GDI+ answers for the point (x, y), which is the centre of pixel (x, y) in its own
    // rasterisation, the one that fills the path.
    BOOL inside = FALSE;
    GdipFlat::GdipIsVisiblePathPointI(mask->Get(), x, y, nullptr, &inside);
    return inside != FALSE;
}

void GraphicsPath::Changed() { mask.reset(); }

}   // namespace Gdiplus
