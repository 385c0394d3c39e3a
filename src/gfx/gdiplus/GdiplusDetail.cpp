// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/gdiplus/GdiplusDetail.h"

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

Status ApplyClip(const Context& context, const Matrix& transform) {
    GdipFlat::GpGraphics* g = context.Get();
    // GDI+ takes a clip in world coordinates and keeps it in pixels: under the identity it is
    // exactly these pixels.
    GdipFlat::GdipResetWorldTransform(g);
    const Rect& clip = context.clip;
    const Status status =
        context.hasClip ? GdipFlat::GdipSetClipRectI(g, clip.X, clip.Y, clip.Width, clip.Height, CombineModeReplace)
                        : GdipFlat::GdipResetClip(g);
    const MatrixPtr world = ToGdiplus(transform);
    if (world)
        GdipFlat::GdipSetWorldTransform(g, world.get());
    return status;
}

PathPtr ToGdiplus(const GraphicsPath& path) {
    if (!GdiplusReady() || path.Points().empty())
        return nullptr;
    // Our point types are GDI+'s own: 0 starts a figure, 1 a line, 3 a Bézier point, 0x80 closes.
    std::vector<GdipFlat::GpPointF> points;
    points.reserve(path.Points().size());
    for (const PointF& p : path.Points())
        points.push_back({p.X, p.Y});
    GdipFlat::GpPath* created = nullptr;
    GdipFlat::GdipCreatePath2(points.data(), path.Types().data(), int(points.size()), path.GetFillMode(), &created);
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
    const PatternHolder* pattern = Access::Pattern(*static_cast<const TextureBrush*>(from));
    brush = pattern ? pattern->Get() : nullptr;
}

PenPtr PenFor(const Pen& pen) {
    GdipFlat::GpPen* created = nullptr;
    if (GdiplusReady())
        GdipFlat::GdipCreatePen1(pen.GetColorValue().GetValue(), pen.GetWidth(), UnitWorld, &created);
    return PenPtr(created);
}

}   // namespace Gdiplus::Detail
