// SPDX-License-Identifier: GPL-3.0-or-later
// A texture brush's GDI+ texture.

#include "gfx/Bitmap.h"
#include "gfx/TextureBrush.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

Detail::PatternHolder* Detail::Access::Pattern(const TextureBrush& brush) { return brush.pattern.get(); }

TextureBrush::TextureBrush(Bitmap* image, WrapMode wrapMode) : Brush(BrushTypeTextureFill), wrapMode(wrapMode) {
    const Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface) {
        Record(InvalidParameter);
        return;
    }
    GdipFlat::GpTexture* created = nullptr;
    const Status status = GdipFlat::GdipCreateTexture(surface->Get(), wrapMode, &created);
    if (status != Ok) {
        Record(status);
        return;
    }
    pattern = std::make_unique<Detail::PatternHolder>(Detail::TexturePtr(created));
    UpdatePattern();
}

TextureBrush::~TextureBrush() = default;

void TextureBrush::UpdatePattern() {
    if (!pattern)
        return;
    GdipFlat::GdipSetTextureWrapMode(pattern->Get(), wrapMode);
    // GDI+'s brush transform is ours: it maps texture pixels to world coordinates.
    const Detail::MatrixPtr matrix = Detail::ToGdiplus(transform);
    if (matrix)
        GdipFlat::GdipSetTextureTransform(pattern->Get(), matrix.get());
}

}   // namespace Gdiplus
