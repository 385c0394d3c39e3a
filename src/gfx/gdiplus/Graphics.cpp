// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing context on a bitmap with GDI+: making it, and handing GDI+ the state that
// GraphicsState.cpp keeps. Drawing is in GraphicsShapes.cpp, GraphicsImages.cpp and
// GraphicsText.cpp.

#include "gfx/Graphics.h"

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
    ApplySmoothingMode();
}

Graphics::~Graphics() = default;

void Graphics::Flush() {
    if (context)
        GdipFlat::GdipFlush(context->Get(), 1);   // FlushIntentionSync
}

Status Graphics::ApplySmoothingMode() { return GdipFlat::GdipSetSmoothingMode(context->Get(), smoothingMode); }

Status Graphics::ApplyTextRenderingHint() { return GdipFlat::GdipSetTextRenderingHint(context->Get(), textHint); }

Status Graphics::ApplyTransform(const Matrix& matrix) {
    const Detail::MatrixPtr world = Detail::ToGdiplus(matrix);
    if (!world)
        return OutOfMemory;
    return GdipFlat::GdipSetWorldTransform(context->Get(), world.get());
}

// Gives GDI+ the clip again, and then the world transform: GDI+ takes a clip in world
// coordinates and keeps it in pixels, so under the identity it is exactly these pixels.
Status Graphics::ApplyClip() {
    GdipFlat::GpGraphics* g = context->Get();
    GdipFlat::GdipResetWorldTransform(g);
    const Status status =
        hasClip ? GdipFlat::GdipSetClipRectI(g, clip.X, clip.Y, clip.Width, clip.Height, CombineModeReplace)
                : GdipFlat::GdipResetClip(g);
    const Detail::MatrixPtr world = Detail::ToGdiplus(transform);
    if (world)
        GdipFlat::GdipSetWorldTransform(g, world.get());
    return status;
}

Size Graphics::TargetSize() const { return Size(context->width, context->height); }

}   // namespace Gdiplus
