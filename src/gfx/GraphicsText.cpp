// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics: the checks of drawing and measuring text, the same on every platform; the layout
// itself is PaintText and MeasureText (cairo/GraphicsText.cpp, gdiplus/GraphicsText.cpp).

#include "gfx/Graphics.h"

#include <cstring>

#include "gfx/StringFormat.h"

namespace Gdiplus {

Status Graphics::DrawString(const std::string& text, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush) {
    // The length is passed explicitly, so an empty string returns Ok in the overload below.
    return DrawString(text.data(), int(text.size()), font, layoutRect, format, brush);
}

Status Graphics::DrawString(const char* text, int length, const Font* font, const RectF& layoutRect,
                            const StringFormat* format, const Brush* brush) {
    if (Ready() != Ok)
        return InvalidParameter;
    if (!text || !font || !brush)
        return Record(InvalidParameter);
    // A negative length means NUL-terminated text, measured with strlen.
    if (length < 0)
        length = int(std::strlen(text));
    // Empty text draws nothing and returns Ok before the platform is reached.
    if (length == 0)
        return Ok;
    return Record(PaintText(std::string_view(text, size_t(length)), *font, layoutRect, format, *brush));
}

Status Graphics::MeasureString(const std::string& text, const Font* font, const RectF& layoutRect,
                               const StringFormat* format, RectF* boundingBox, int* linesFilled) {
    if (Ready() != Ok)
        return InvalidParameter;
    if (!font || !boundingBox)
        return Record(InvalidParameter);
    int lines = 0;
    const Status measured = MeasureText(text, *font, layoutRect, format, *boundingBox, lines);
    if (measured != Ok)
        return Record(measured);
    if (linesFilled)
        *linesFilled = text.empty() ? 0 : lines;
    return Ok;
}

bool Graphics::ClipsText(const StringFormat* format, const RectF& layoutRect) {
    // Text is clipped unless the format sets NoClip. A layout rectangle with zero or negative
    // width or height never clips; RectF(0,0,0,0), for example, gives false.
    return !(format && (format->GetFormatFlags() & StringFormatFlagsNoClip)) && layoutRect.Width > 0.0f &&
           layoutRect.Height > 0.0f;
}

}   // namespace Gdiplus
