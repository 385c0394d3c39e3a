// SPDX-License-Identifier: GPL-3.0-or-later
// What a path covers, with GDI+: its world bounds and its point-inside test.

#include <cmath>

#include "gfx/GraphicsPath.h"
#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/Matrix.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

// The largest path area rasterised for the point test (64 MiB of pixels while it is made).
constexpr int64_t kMaxMaskPixels = int64_t(1) << 24;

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

// Fills the path without smoothing into a bitmap of its bounds, as FillPath paints it at a
// whole-pixel offset, and keeps which pixels were painted; a path whose bounds are too large to
// hold keeps its shape for GDI+'s own point test instead.
void RasterisePath(const GraphicsPath& path, Detail::PathMask& mask) {
    Rect& area = mask.bounds;
    path.GetBounds(&area);
    std::unique_ptr<Detail::SurfaceHolder> surface;
    if (area.IsEmptyArea() || int64_t(area.Width) * area.Height > kMaxMaskPixels ||
        Detail::MakeSurface(area.Width, area.Height, surface) != Ok) {
        mask.shape = Detail::ToGdiplus(path);
        return;
    }
    {
        GdipFlat::GpGraphics* created = nullptr;
        GdipFlat::GdipGetImageGraphicsContext(surface->Get(), &created);
        const Detail::GraphicsPtr graphics(created);
        const Detail::MatrixPtr shift = Detail::ToGdiplus(Matrix(1, 0, 0, 1, float(-area.X), float(-area.Y)));
        const Detail::PathPtr shape = Detail::ToGdiplus(path);
        GdipFlat::GpSolidFill* fill = nullptr;
        GdipFlat::GdipCreateSolidFill(Color::Black, &fill);
        const Detail::SolidFillPtr black(fill);
        if (!graphics || !shift || !shape || !black) {
            mask.shape = Detail::ToGdiplus(path);
            return;
        }
        GdipFlat::GdipSetSmoothingMode(graphics.get(), SmoothingModeNone);
        GdipFlat::GdipSetWorldTransform(graphics.get(), shift.get());
        GdipFlat::GdipFillPath(graphics.get(), black.get(), shape.get());
    }
    const size_t count = size_t(area.Width) * size_t(area.Height);
    mask.bits.assign((count + 63) / 64, 0);
    size_t i = 0;
    for (int row = 0; row < area.Height; ++row) {
        const auto* line = reinterpret_cast<const uint32_t*>(surface->Pixels() + size_t(row) * surface->Stride());
        for (int column = 0; column < area.Width; ++column, ++i)
            if (line[column] >> 24)
                mask.bits[i / 64] |= uint64_t(1) << (i % 64);
    }
}

}   // namespace

GraphicsPath::GraphicsPath(FillMode fillMode) : fillMode(fillMode) {}

GraphicsPath::~GraphicsPath() = default;

Rect GraphicsPath::BoundsInPixels(const Matrix* matrix) const {
    GdipFlat::GpRectF world{};
    if (!WorldBounds(*this, matrix, world))
        return Rect();
    // Widened to whole pixels, so that every pixel a fill paints lies inside.
    const int left = int(std::floor(world.X)), top = int(std::floor(world.Y));
    const int right = int(std::ceil(world.X + world.Width)), bottom = int(std::ceil(world.Y + world.Height));
    return Rect(left, top, right - left, bottom - top);
}

RectF GraphicsPath::BoundsInWorld(const Matrix* matrix) const {
    GdipFlat::GpRectF world{};
    return WorldBounds(*this, matrix, world) ? RectF(world.X, world.Y, world.Width, world.Height) : RectF();
}

bool GraphicsPath::IsVisible(int x, int y) const {
    if (points.empty())
        return false;
    if (!mask) {
        mask = std::make_unique<Detail::PathMask>();
        RasterisePath(*this, *mask);
    }
    if (!mask->bits.empty())
        return mask->Painted(x, y);
    // GDI+ answers for the point (x, y), which is the centre of pixel (x, y) in its own
    // rasterisation, the one that fills the path.
    BOOL inside = FALSE;
    if (mask->shape)
        GdipFlat::GdipIsVisiblePathPointI(mask->shape.get(), x, y, nullptr, &inside);
    return inside != FALSE;
}

void GraphicsPath::Changed() { mask.reset(); }

}   // namespace Gdiplus
