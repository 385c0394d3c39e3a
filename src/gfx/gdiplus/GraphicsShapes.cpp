// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: filled and outlined rectangles, lines and paths.

#include "gfx/Graphics.h"

#include "gfx/Brush.h"
#include "gfx/GraphicsPath.h"
#include "gfx/Pen.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

namespace {

// Texture pixels are copied, never blended with their neighbours, so a cut piece holds exactly
// the picture's pixels. GDI+ samples a texture with the graphics' interpolation mode, which each
// drawing of an image sets again for itself.
void SampleTexturesExactly(GdipFlat::GpGraphics* graphics, const Brush* brush) {
    // Other brush types leave the graphics' interpolation mode as the last call set it.
    if (brush->GetType() == BrushTypeTextureFill)
        GdipFlat::GdipSetInterpolationMode(graphics, InterpolationModeNearestNeighbor);
}

}   // namespace

// GDI+ sets every pixel inside the current clip to the colour, alpha included, instead of blending
// over it.
Status Graphics::Clear(const Color& color) {
    if (Ready() != Ok)
        return InvalidParameter;
    return Record(GdipFlat::GdipGraphicsClear(context->Get(), color.GetValue()));
}

// BrushFor either makes a solid fill that lives only for this call or lends the texture brush's
// own; a null from it (an unusable texture brush) is reported as InvalidParameter. The
// interpolation mode is set before the fill because GDI+ samples the texture while filling.
Status Graphics::FillRectangle(const Brush* brush, const RectF& rect) {
    if (!context || !brush)
        return Record(InvalidParameter);
    const Detail::BrushFor fill(brush);
    if (!fill.Get())
        return Record(InvalidParameter);
    SampleTexturesExactly(context->Get(), brush);
    return Record(GdipFlat::GdipFillRectangle(context->Get(), fill.Get(), rect.X, rect.Y, rect.Width, rect.Height));
}

// The GDI+ pen is made on each call from the Pen's colour and width; a pen that cannot be made is
// reported as OutOfMemory.
Status Graphics::DrawRectangle(const Pen* pen, const RectF& rect) {
    if (!context || !pen)
        return Record(InvalidParameter);
    const Detail::PenPtr stroke = Detail::PenFor(*pen);
    return Record(
        stroke ? GdipFlat::GdipDrawRectangle(context->Get(), stroke.get(), rect.X, rect.Y, rect.Width, rect.Height)
               : OutOfMemory);
}

Status Graphics::DrawLine(const Pen* pen, float x1, float y1, float x2, float y2) {
    if (!context || !pen)
        return Record(InvalidParameter);
    const Detail::PenPtr stroke = Detail::PenFor(*pen);
    return Record(stroke ? GdipFlat::GdipDrawLine(context->Get(), stroke.get(), x1, y1, x2, y2) : OutOfMemory);
}

// The brush is checked before the point count, so an unusable texture brush fails even for an
// empty path, while an empty path with a usable brush returns Ok without drawing.
Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
    if (!context || !brush || !path)
        return Record(InvalidParameter);
    const Detail::BrushFor fill(brush);
    if (!fill.Get())
        return Record(InvalidParameter);
    if (path->GetPointCount() == 0)
        return Ok;
    const Detail::PathPtr shape = Detail::ToGdiplus(*path);
    if (!shape)
        return Record(InvalidParameter);
    SampleTexturesExactly(context->Get(), brush);
    return Record(GdipFlat::GdipFillPath(context->Get(), fill.Get(), shape.get()));
}

// An empty path returns Ok before any pen is made; a pen or path that cannot be made gives
// InvalidParameter.
Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
    if (!context || !pen || !path)
        return Record(InvalidParameter);
    if (path->GetPointCount() == 0)
        return Ok;
    const Detail::PenPtr stroke = Detail::PenFor(*pen);
    const Detail::PathPtr shape = Detail::ToGdiplus(*path);
    if (!stroke || !shape)
        return Record(InvalidParameter);
    return Record(GdipFlat::GdipDrawPath(context->Get(), stroke.get(), shape.get()));
}

}   // namespace Gdiplus
