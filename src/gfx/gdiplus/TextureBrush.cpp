// SPDX-License-Identifier: GPL-3.0-or-later
// A texture brush's GDI+ texture.

#include "gfx/Bitmap.h"
#include "gfx/TextureBrush.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus {

Detail::PatternHolder* Detail::Access::Pattern(const TextureBrush& brush) { return brush.pattern.get(); }

TextureBrush::TextureBrush(Bitmap* image, WrapMode wrapMode) : Brush(BrushTypeTextureFill), wrapMode(wrapMode) {
    Detail::SurfaceHolder* surface = Detail::Access::Surface(image);
    if (!surface) {
        Record(InvalidParameter);
        return;
    }
    std::shared_ptr<GdipFlat::GpTexture> texture = surface->Texture();
    if (!texture) {
        Record(GenericError);
        return;
    }
    pattern = std::make_unique<Detail::PatternHolder>(std::move(texture));
}

TextureBrush::~TextureBrush() = default;

// The texture may be shared with other brushes, so the wrap mode and the transform reach it
// each time it is used (Detail::BrushFor), not here.
void TextureBrush::UpdatePattern() {}

}   // namespace Gdiplus
