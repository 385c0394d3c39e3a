// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the Windows drawing layer: the GDI+ objects behind the public classes, and the
// helpers its drawing code shares.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "foundation/UniqueHandle.h"
#include "gfx/Color.h"
#include "gfx/GdiplusTypes.h"
#include "gfx/gdiplus/GdiplusFlat.h"

namespace Gdiplus {

class Bitmap;
class Brush;
class Font;
class GraphicsPath;
class Matrix;
class Pen;
class TextureBrush;

namespace Detail {

using BitmapPtr = UniqueHandle<GdipFlat::GpBitmap, GdipFlat::GdipDisposeImage>;
using GraphicsPtr = UniqueHandle<GdipFlat::GpGraphics, GdipFlat::GdipDeleteGraphics>;
using PathPtr = UniqueHandle<GdipFlat::GpPath, GdipFlat::GdipDeletePath>;
using MatrixPtr = UniqueHandle<GdipFlat::GpMatrix, GdipFlat::GdipDeleteMatrix>;
using SolidFillPtr = UniqueHandle<GdipFlat::GpSolidFill, GdipFlat::GdipDeleteBrush>;
using TexturePtr = UniqueHandle<GdipFlat::GpTexture, GdipFlat::GdipDeleteBrush>;
using PenPtr = UniqueHandle<GdipFlat::GpPen, GdipFlat::GdipDeletePen>;
using FontFamilyPtr = UniqueHandle<GdipFlat::GpFontFamily, GdipFlat::GdipDeleteFontFamily>;
using FontPtr = UniqueHandle<GdipFlat::GpFont, GdipFlat::GdipDeleteFont>;
using StringFormatPtr = UniqueHandle<GdipFlat::GpStringFormat, GdipFlat::GdipDeleteStringFormat>;
using ImageAttributesPtr = UniqueHandle<GdipFlat::GpImageAttributes, GdipFlat::GdipDisposeImageAttributes>;

// GDI+ is started on the first call and runs until the process ends; false when it cannot
// start. Every helper here that makes a GDI+ object asks first.
bool GdiplusReady();

struct FreePixels {
    void operator()(uint8_t* pixels) const { std::free(pixels); }
};
using PixelsPtr = std::unique_ptr<uint8_t, FreePixels>;

// Premultiplied ARGB32 pixels in native byte order (the layout of PixelFormat32bppPARGB), in
// memory of our own or of the caller, with the GDI+ bitmap that draws straight into them.
class SurfaceHolder {
public:
    SurfaceHolder(int width, int height, int stride, uint8_t* pixels, PixelsPtr owned, BitmapPtr bitmap)
        : owned(std::move(owned)),
          pixels(pixels),
          width(width),
          height(height),
          stride(stride),
          bitmap(std::move(bitmap)) {}
    GdipFlat::GpBitmap* Get() const { return bitmap.get(); }
    int Width() const { return width; }
    int Height() const { return height; }
    int Stride() const { return stride; }
    uint8_t* Pixels() const { return pixels; }

    // GDI+ copies and converts the whole image into each texture brush made of it, which for a
    // picture cut into hundreds of pieces costs more than the cut itself. So one texture is made
    // and shared by the brushes over these pixels while they stay as they are: a graphics
    // drawing into them, or a write through the pixel pointer, drops it. Null when GDI+ fails.
    std::shared_ptr<GdipFlat::GpTexture> Texture();
    void PixelsChanged() { texture.reset(); }
    // A graphics draws into the pixels from the first call to the second; no texture made in
    // between is kept.
    void BeginWriting() {
        ++writers;
        texture.reset();
    }
    void EndWriting() {
        --writers;
        texture.reset();
    }

private:
    PixelsPtr owned;   // null over the caller's memory
    uint8_t* pixels;
    int width, height, stride;
    BitmapPtr bitmap;
    std::shared_ptr<GdipFlat::GpTexture> texture;
    int writers = 0;
};

// A zeroed (fully transparent) bitmap of our own: OutOfMemory when there is no memory for it.
Status MakeSurface(int width, int height, std::unique_ptr<SurfaceHolder>& out);
// A bitmap over the caller's memory.
Status MakeSurfaceOver(int width, int height, int stride, uint8_t* scan0, std::unique_ptr<SurfaceHolder>& out);

// GDI+ copies the image into the texture brush, so it keeps its pixels after the Bitmap goes.
class PatternHolder {
public:
    explicit PatternHolder(std::shared_ptr<GdipFlat::GpTexture> texture) : texture(std::move(texture)) {}
    GdipFlat::GpTexture* Get() const { return texture.get(); }

private:
    std::shared_ptr<GdipFlat::GpTexture> texture;   // shared with the bitmap and its other brushes
};

class FontDescription {
public:
    explicit FontDescription(FontPtr font) : font(std::move(font)) {}
    const GdipFlat::GpFont* Get() const { return font.get(); }

private:
    FontPtr font;
};

// The GDI+ graphics of one Graphics, with the size of its bitmap.
class Context {
public:
    Context(GraphicsPtr graphics, SurfaceHolder& target)
        : width(target.Width()), height(target.Height()), writing(target), graphics(std::move(graphics)) {}
    GdipFlat::GpGraphics* Get() const { return graphics.get(); }

    const int width;   // the bitmap's
    const int height;

private:
    // Marks the target as being drawn into for the context's life; declared before the graphics,
    // so the graphics is gone (and has finished drawing) when the mark goes.
    class WritingScope {
    public:
        explicit WritingScope(SurfaceHolder& target) : target(target) { target.BeginWriting(); }
        ~WritingScope() { target.EndWriting(); }
        WritingScope(const WritingScope&) = delete;
        WritingScope& operator=(const WritingScope&) = delete;

    private:
        SurfaceHolder& target;
    };

    WritingScope writing;
    GraphicsPtr graphics;
};

// The pixels a fill of a path paints, rasterised once by GDI+ for the integer point-inside test:
// one bit per pixel of the bounds, row by row. A path too large for that keeps its GDI+ shape
// and asks GDI+ point by point, which costs tens of microseconds a point under Wine.
class PathMask {
public:
    bool Painted(int x, int y) const {
        if (!bounds.Contains(x, y))
            return false;
        const size_t i = size_t(y - bounds.Y) * size_t(bounds.Width) + size_t(x - bounds.X);
        return (bits[i / 64] >> (i % 64)) & 1u;
    }

    Rect bounds;
    std::vector<uint64_t> bits;
    PathPtr shape;   // only when there are no bits
};

// The GDI+ objects behind the public classes: those classes let only the drawing layer's own
// code reach them, through here.
struct Access {
    static SurfaceHolder* Surface(const Bitmap* bitmap);        // null for no bitmap or a failed one
    static PatternHolder* Pattern(const TextureBrush& brush);   // null when the image was unusable
    static const FontDescription& Description(const Font& font);
};

MatrixPtr ToGdiplus(const Matrix& matrix);
// The path's figures with its fill mode; null when GDI+ refuses them.
PathPtr ToGdiplus(const GraphicsPath& path);

// A brush ready for one GDI+ call: a solid colour made for it, or a texture brush's own.
class BrushFor {
public:
    explicit BrushFor(const Brush* brush);
    GdipFlat::GpBrush* Get() const { return brush; }   // null for an unusable texture brush

private:
    SolidFillPtr solid;
    GdipFlat::GpBrush* brush = nullptr;
};

// A pen of the Pen's colour and width, in world units.
PenPtr PenFor(const Pen& pen);

}   // namespace Detail
}   // namespace Gdiplus
