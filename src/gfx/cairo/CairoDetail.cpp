// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/cairo/CairoDetail.h"

#include "gfx/Bitmap.h"
#include "gfx/Brush.h"
#include "gfx/GraphicsPath.h"
#include "gfx/Matrix.h"
#include "gfx/SolidBrush.h"
#include "gfx/TextureBrush.h"

namespace Gdiplus::Detail {

// Elements 0 to 5 fill cairo's xx, yx, xy, yy, x0 and y0 in that order, so the last two are the
// translation.
cairo_matrix_t ToCairo(const Matrix& matrix) {
    float e[6];
    matrix.GetElements(e);
    cairo_matrix_t m;
    cairo_matrix_init(&m, e[0], e[1], e[2], e[3], e[4], e[5]);
    return m;
}

// HighQuality, and any mode at or above AntiAlias in the enumeration, gets cairo's default
// anti-aliasing. Every other mode gets none.
cairo_antialias_t AntialiasFor(SmoothingMode mode) {
    return mode == SmoothingModeHighQuality || mode >= SmoothingModeAntiAlias ? CAIRO_ANTIALIAS_DEFAULT
                                                                              : CAIRO_ANTIALIAS_NONE;
}

// Each 0..255 channel is scaled to 0..1 and passed unpremultiplied; alpha 128 becomes about 0.502.
void SetSourceColour(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, c.GetA() / 255.0);
}

// Any brush whose type is not solid colour is treated as a TextureBrush. When false is returned,
// the context's source is left unchanged.
bool SetSourceBrush(cairo_t* cr, const Brush* brush) {
    if (brush->GetType() == BrushTypeSolidColor) {
        SetSourceColour(cr, static_cast<const SolidBrush*>(brush)->GetColorValue());
        return true;
    }
    const PatternHolder* pattern = Access::Pattern(*static_cast<const TextureBrush*>(brush));
    if (!pattern)
        return false;
    cairo_set_source(cr, pattern->Get());
    return true;
}

// Created on first use against this context's cairo object, then reused by every later text call
// on the same Graphics.
PangoLayout* Context::Layout() {
    if (!layout)
        layout.reset(pango_cairo_create_layout(cairo.get()));
    return layout.get();
}

// The low three type bits give the point kind. A Bezier consumes three points, and the close flag
// is read from the last point of the segment. For example, types Start, Bezier, Bezier,
// Bezier|Close give move_to, one curve_to through points 1 to 3, then close_path. A Bezier with
// fewer than two points after it is drawn as a line.
void AppendPath(cairo_t* cr, const GraphicsPath& path) {
    cairo_new_path(cr);
    const std::vector<PointF>& points = path.Points();
    const std::vector<uint8_t>& types = path.Types();
    for (size_t i = 0; i < points.size(); ++i) {
        const int kind = types[i] & 0x07;
        size_t last = i;
        if (kind == GraphicsPath::TypeStart) {
            cairo_move_to(cr, points[i].X, points[i].Y);
        } else if (kind == GraphicsPath::TypeBezier && i + 2 < points.size()) {
            cairo_curve_to(cr, points[i].X, points[i].Y, points[i + 1].X, points[i + 1].Y, points[i + 2].X,
                           points[i + 2].Y);
            last = i + 2;
        } else {
            cairo_line_to(cr, points[i].X, points[i].Y);
        }
        if (types[last] & GraphicsPath::TypeCloseSubpath)
            cairo_close_path(cr);
        i = last;
    }
}

// A too-large area, checked in 64-bit to avoid overflow, leaves bits untouched and the surface
// unmade. The translation maps the area's top-left corner to mask pixel (0, 0). Without
// anti-aliasing, each A8 pixel is either empty or painted.
void RasterisePath(const GraphicsPath& path, PathMask& mask) {
    const Rect& area = mask.bounds;
    if (int64_t(area.Width) * area.Height > Bitmap::kMaxPixels)
        return;
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_A8, area.Width, area.Height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return;
    ContextPtr cr(cairo_create(surface.get()));
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_fill_rule(cr.get(),
                        path.GetFillMode() == FillModeAlternate ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_translate(cr.get(), -area.X, -area.Y);
    AppendPath(cr.get(), path);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1);
    cairo_fill(cr.get());
    cairo_surface_flush(surface.get());
    const uint8_t* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const size_t count = size_t(area.Width) * size_t(area.Height);
    // Bits are packed row by row, 64 per word, rounding up. A 10 x 7 area has 70 pixels and needs
    // 2 words; row 1, column 3 is index 13, which is bit 13 of word 0. Rows are read by stride
    // because it can exceed the width.
    mask.bits.assign((count + 63) / 64, 0);
    size_t i = 0;
    for (int row = 0; row < area.Height; ++row) {
        const uint8_t* line = data + size_t(row) * size_t(stride);
        for (int column = 0; column < area.Width; ++column, ++i)
            if (line[column])
                mask.bits[i / 64] |= uint64_t(1) << (i % 64);
    }
}

}   // namespace Gdiplus::Detail
