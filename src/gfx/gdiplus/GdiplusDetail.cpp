// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/gdiplus/GdiplusDetail.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Brush.h"
#include "gfx/GraphicsPath.h"
#include "gfx/Matrix.h"
#include "gfx/Pen.h"
#include "gfx/SolidBrush.h"
#include "gfx/TextureBrush.h"

namespace Gdiplus::Detail {

namespace {

// The process's one GDI+ session. Function-local statics are destroyed in the reverse order of
// their construction, and this one is made before the first GDI+ object, so it ends after them.
class Session {
public:
    Session() {
        const GdipFlat::StartupInput input;
        started = GdipFlat::GdiplusStartup(&token, &input, nullptr) == Ok;
    }
    ~Session() {
        if (started)
            GdipFlat::GdiplusShutdown(token);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool started = false;

private:
    ULONG_PTR token = 0;
};

}   // namespace

bool GdiplusReady() {
    static const Session session;
    return session.started;
}

Status MakeSurface(int width, int height, std::unique_ptr<SurfaceHolder>& out) {
    if (!GdiplusReady())
        return GdiplusNotInitialized;
    const int stride = width * 4;
    PixelsPtr pixels(static_cast<uint8_t*>(std::calloc(size_t(height), size_t(stride))));
    if (!pixels)
        return OutOfMemory;
    GdipFlat::GpBitmap* created = nullptr;
    const Status status = GdipFlat::GdipCreateBitmapFromScan0(width, height, stride, GdipFlat::kPremultipliedArgb,
                                                              pixels.get(), &created);
    if (status != Ok)
        return status;
    uint8_t* scan0 = pixels.get();
    out = std::make_unique<SurfaceHolder>(width, height, stride, scan0, std::move(pixels), BitmapPtr(created));
    return Ok;
}

std::shared_ptr<GdipFlat::GpTexture> SurfaceHolder::Texture() {
    if (texture && writers == 0)
        return texture;
    GdipFlat::GpTexture* created = nullptr;
    if (GdipFlat::GdipCreateTexture(bitmap.get(), WrapModeTile, &created) != Ok || !created)
        return nullptr;
    std::shared_ptr<GdipFlat::GpTexture> made(created, [](GdipFlat::GpTexture* t) { GdipFlat::GdipDeleteBrush(t); });
    if (writers == 0)
        texture = made;
    return made;
}

Status MakeSurfaceOver(int width, int height, int stride, uint8_t* scan0, std::unique_ptr<SurfaceHolder>& out) {
    if (!GdiplusReady())
        return GdiplusNotInitialized;
    GdipFlat::GpBitmap* created = nullptr;
    const Status status =
        GdipFlat::GdipCreateBitmapFromScan0(width, height, stride, GdipFlat::kPremultipliedArgb, scan0, &created);
    if (status != Ok)
        return status;
    out = std::make_unique<SurfaceHolder>(width, height, stride, scan0, nullptr, BitmapPtr(created));
    return Ok;
}

MatrixPtr ToGdiplus(const Matrix& matrix) {
    if (!GdiplusReady())
        return nullptr;
    float e[6];
    matrix.GetElements(e);
    GdipFlat::GpMatrix* created = nullptr;
    GdipFlat::GdipCreateMatrix2(e[0], e[1], e[2], e[3], e[4], e[5], &created);
    return MatrixPtr(created);
}

namespace {

float Distance(const PointF& a, const PointF& b) {
    const float dx = b.X - a.X, dy = b.Y - a.Y;
    return std::sqrt(dx * dx + dy * dy);
}

// 3 a² b: the weight of the control point nearer the end whose parameter weight is a.
float InnerWeight(float a, float b) { return 3.0f * a * a * b; }

// Appends the Bézier p0 c1 c2 p3 as straight lines, without its first point. Neighbouring
// pieces trace their shared edge in opposite directions; GDI+ flattens a curve and its reverse
// to different points (Wine does), which leaves slivers of background between the pieces. Here
// the points of a curve and of its reverse are the same, bit for bit, in opposite order: the
// count depends only on symmetric sums, each point comes from the weights s = i / n and
// u = (n - i) / n (never 1 - s), and the four terms are summed as (first + last) + (inner pair),
// which floating-point addition gives alike in either order.
void AppendFlattened(const PointF& p0, const PointF& c1, const PointF& c2, const PointF& p3,
                     std::vector<GdipFlat::GpPointF>& points, std::vector<uint8_t>& types) {
    const float length = (Distance(p0, c1) + Distance(c2, p3)) + Distance(c1, c2);
    // Segments of at most about 1.5 pixels: far finer than a pixel at the curvature of a tab.
    const int n = std::clamp(int(std::ceil(length / 1.5f)), 1, 256);
    for (int i = 1; i <= n; ++i) {
        const float s = float(i) / float(n), u = float(n - i) / float(n);
        const float w0 = u * u * u, w1 = InnerWeight(u, s), w2 = InnerWeight(s, u), w3 = s * s * s;
        points.push_back(
            {(w0 * p0.X + w3 * p3.X) + (w1 * c1.X + w2 * c2.X), (w0 * p0.Y + w3 * p3.Y) + (w1 * c1.Y + w2 * c2.Y)});
        types.push_back(GraphicsPath::TypeLine);
    }
}

}   // namespace

PathPtr ToGdiplus(const GraphicsPath& path) {
    if (!GdiplusReady() || path.Points().empty())
        return nullptr;
    // Our point types are GDI+'s own: 0 starts a figure, 1 a line, 3 a Bézier point, 0x80
    // closes. Béziers go to GDI+ already flattened (see AppendFlattened).
    const std::vector<PointF>& from = path.Points();
    const std::vector<uint8_t>& fromTypes = path.Types();
    std::vector<GdipFlat::GpPointF> points;
    std::vector<uint8_t> types;
    points.reserve(from.size());
    types.reserve(from.size());
    for (size_t i = 0; i < from.size(); ++i) {
        const uint8_t kind = fromTypes[i] & 0x7F, close = fromTypes[i] & GraphicsPath::TypeCloseSubpath;
        if (kind == GraphicsPath::TypeBezier && i + 2 < from.size() && i > 0) {
            AppendFlattened(from[i - 1], from[i], from[i + 1], from[i + 2], points, types);
            types.back() |= fromTypes[i + 2] & GraphicsPath::TypeCloseSubpath;
            i += 2;
            continue;
        }
        points.push_back({from[i].X, from[i].Y});
        types.push_back(uint8_t(kind | close));
    }
    GdipFlat::GpPath* created = nullptr;
    GdipFlat::GdipCreatePath2(points.data(), types.data(), int(points.size()), path.GetFillMode(), &created);
    return PathPtr(created);
}

BrushFor::BrushFor(const Brush* from) {
    if (from->GetType() == BrushTypeSolidColor) {
        GdipFlat::GpSolidFill* created = nullptr;
        if (GdiplusReady())
            GdipFlat::GdipCreateSolidFill(static_cast<const SolidBrush*>(from)->GetColorValue().GetValue(), &created);
        solid.reset(created);
        brush = created;
        return;
    }
    const auto& texture = *static_cast<const TextureBrush*>(from);
    const PatternHolder* pattern = Access::Pattern(texture);
    if (!pattern)
        return;
    // The texture may be shared by several brushes: this one's wrap mode and transform (texture
    // pixels to world) are given to it now, just before it paints.
    Matrix transform;
    texture.GetTransform(&transform);
    const MatrixPtr matrix = ToGdiplus(transform);
    GdipFlat::GdipSetTextureWrapMode(pattern->Get(), texture.GetWrapMode());
    if (matrix)
        GdipFlat::GdipSetTextureTransform(pattern->Get(), matrix.get());
    brush = pattern->Get();
}

PenPtr PenFor(const Pen& pen) {
    GdipFlat::GpPen* created = nullptr;
    if (GdiplusReady())
        GdipFlat::GdipCreatePen1(pen.GetColorValue().GetValue(), pen.GetWidth(), UnitWorld, &created);
    return PenPtr(created);
}

}   // namespace Gdiplus::Detail
