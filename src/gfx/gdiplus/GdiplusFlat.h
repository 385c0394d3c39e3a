// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the Windows drawing layer: the part of gdiplus.dll's flat C interface it calls.
// MinGW's <gdiplus.h> cannot be included beside our own headers (its namespace Gdiplus holds
// classes and types of the same names as ours), so the functions are declared here with
// opaque handles; the enumerations they take have the values of our GdiplusTypes.h.

#include <windows.h>
#include <objidl.h>

#include "gfx/GdiplusTypes.h"

namespace GdipFlat {

using GpStatus = Gdiplus::Status;

// Handles. Only pointers to them are ever held; a bitmap is an image and the two fills are
// brushes, as in GDI+ itself, so those convert without casts.
struct GpImage {};
// GpImage and GpBrush are complete empty structs so that they can be bases: a GpBitmap* converts
// to the GpImage* of GdipDisposeImage and the drawing calls, and GpSolidFill* and GpTexture*
// convert to the GpBrush* of GdipDeleteBrush, so one deleter serves both fills.
struct GpBitmap : GpImage {};
struct GpBrush {};
struct GpSolidFill : GpBrush {};
struct GpTexture : GpBrush {};
// These handles stay incomplete, so on this side they can only be passed by pointer, never made or
// copied.
struct GpGraphics;
struct GpPath;
struct GpPen;
struct GpMatrix;
struct GpFontFamily;
struct GpFontCollection;
struct GpFont;
struct GpStringFormat;
struct GpImageAttributes;

// Laid out as GDI+'s GdiplusStartupInput, since GdiplusStartup reads it through a pointer: the
// field order and types must stay as they are.
struct StartupInput {
    // Version 1 of the startup input; with the other defaults there is no debug callback, and GDI+
    // runs its own background thread and may use external codecs.
    UINT32 GdiplusVersion = 1;
    void* DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = FALSE;
    BOOL SuppressExternalCodecs = FALSE;
};

// GpRectF, GpRect and GpPointF match GDI+'s RectF, Rect and PointF field for field, as the flat
// calls read and write them in place; a rectangle is its top-left corner plus a width and height.
struct GpRectF {
    float X, Y, Width, Height;
};
struct GpRect {
    INT X, Y, Width, Height;
};
struct GpPointF {
    float X, Y;
};

// GdipBitmapLockBits fills this with the locked pixels' size, format and first row. Stride is the
// signed byte distance between rows, and Reserved must reach GdipBitmapUnlockBits unchanged.
struct BitmapData {
    UINT Width;
    UINT Height;
    INT Stride;
    INT PixelFormat;
    void* Scan0;
    UINT_PTR Reserved;
};

// Flags for GdipBitmapLockBits, combined with |; with LockUserInputBuffer GDI+ uses the Scan0 and
// Stride the caller puts in BitmapData instead of a buffer of its own.
enum LockMode : UINT { LockRead = 1, LockWrite = 2, LockUserInputBuffer = 4 };
enum PixelOffset : INT { PixelOffsetDefault = 0, PixelOffsetHalf = 4 };
enum Compositing : INT { CompositingSourceOver = 0, CompositingSourceCopy = 1 };

// The GDI+ pixel format of our bitmaps: 32 bits, premultiplied alpha (Gdiplus::PixelFormat32bppPARGB).
constexpr INT kPremultipliedArgb = 0xE200B;

extern "C" {

// The names are extern "C" and WINAPI so that they match gdiplus.dll's exports. GdiplusShutdown
// takes the token that GdiplusStartup wrote; output may be null because SuppressBackgroundThread
// is FALSE.
GpStatus WINAPI GdiplusStartup(ULONG_PTR* token, const StartupInput* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);

// With a non-null scan0 the bitmap draws into that memory, whose rows are stride bytes apart, and
// does not own it; that memory has to outlive the bitmap.
GpStatus WINAPI GdipCreateBitmapFromScan0(INT width, INT height, INT stride, INT format, BYTE* scan0,
                                          GpBitmap** bitmap);
GpStatus WINAPI GdipCreateBitmapFromStream(IStream* stream, GpBitmap** bitmap);
GpStatus WINAPI GdipDisposeImage(GpImage* image);
GpStatus WINAPI GdipGetImageWidth(GpImage* image, UINT* width);
GpStatus WINAPI GdipGetImageHeight(GpImage* image, UINT* height);
GpStatus WINAPI GdipBitmapLockBits(GpBitmap* bitmap, const GpRect* rect, UINT flags, INT format, BitmapData* data);
GpStatus WINAPI GdipBitmapUnlockBits(GpBitmap* bitmap, BitmapData* data);
GpStatus WINAPI GdipSaveImageToFile(GpImage* image, const WCHAR* file, const CLSID* encoder, const void* parameters);
GpStatus WINAPI GdipGetImageGraphicsContext(GpImage* image, GpGraphics** graphics);

GpStatus WINAPI GdipDeleteGraphics(GpGraphics* graphics);
GpStatus WINAPI GdipFlush(GpGraphics* graphics, INT intention);
GpStatus WINAPI GdipSetSmoothingMode(GpGraphics* graphics, INT mode);
GpStatus WINAPI GdipSetTextRenderingHint(GpGraphics* graphics, INT hint);
GpStatus WINAPI GdipSetInterpolationMode(GpGraphics* graphics, INT mode);
GpStatus WINAPI GdipSetPixelOffsetMode(GpGraphics* graphics, INT mode);
GpStatus WINAPI GdipSetCompositingMode(GpGraphics* graphics, INT mode);
GpStatus WINAPI GdipSetWorldTransform(GpGraphics* graphics, GpMatrix* matrix);
GpStatus WINAPI GdipResetWorldTransform(GpGraphics* graphics);
GpStatus WINAPI GdipSetClipRectI(GpGraphics* graphics, INT x, INT y, INT width, INT height, INT combineMode);
GpStatus WINAPI GdipSetClipRect(GpGraphics* graphics, float x, float y, float width, float height, INT combineMode);
GpStatus WINAPI GdipResetClip(GpGraphics* graphics);
GpStatus WINAPI GdipGraphicsClear(GpGraphics* graphics, Gdiplus::ARGB color);
GpStatus WINAPI GdipFillRectangle(GpGraphics* graphics, GpBrush* brush, float x, float y, float width, float height);
GpStatus WINAPI GdipDrawRectangle(GpGraphics* graphics, GpPen* pen, float x, float y, float width, float height);
GpStatus WINAPI GdipDrawLine(GpGraphics* graphics, GpPen* pen, float x1, float y1, float x2, float y2);
GpStatus WINAPI GdipFillPath(GpGraphics* graphics, GpBrush* brush, GpPath* path);
GpStatus WINAPI GdipDrawPath(GpGraphics* graphics, GpPen* pen, GpPath* path);
// Maps the source rectangle, in srcUnit, onto the destination rectangle in world units; the
// attributes, the abort callback and its data may all be null.
GpStatus WINAPI GdipDrawImageRectRect(GpGraphics* graphics, GpImage* image, float dstX, float dstY, float dstWidth,
                                      float dstHeight, float srcX, float srcY, float srcWidth, float srcHeight,
                                      INT srcUnit, const GpImageAttributes* attributes, void* abort, void* abortData);
// A layout width or height of 0 sets no limit in that direction. Length counts UTF-16 units, and
// GdipMeasureString also reports how many of them fitted and how many lines were filled.
GpStatus WINAPI GdipDrawString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                               const GpRectF* layout, const GpStringFormat* format, const GpBrush* brush);
GpStatus WINAPI GdipMeasureString(GpGraphics* graphics, const WCHAR* text, INT length, const GpFont* font,
                                  const GpRectF* layout, const GpStringFormat* format, GpRectF* bounds,
                                  INT* codepointsFitted, INT* linesFilled);

GpStatus WINAPI GdipCreateImageAttributes(GpImageAttributes** attributes);
GpStatus WINAPI GdipSetImageAttributesWrapMode(GpImageAttributes* attributes, INT wrap, Gdiplus::ARGB color,
                                               BOOL clamp);
GpStatus WINAPI GdipDisposeImageAttributes(GpImageAttributes* attributes);

// Each of the count points has one GDI+ point-type byte, and fillMode chooses alternate or winding
// filling.
GpStatus WINAPI GdipCreatePath2(const GpPointF* points, const BYTE* types, INT count, INT fillMode, GpPath** path);
GpStatus WINAPI GdipDeletePath(GpPath* path);
// The bounds are taken after the matrix and widened by the pen; either may be null to leave that
// step out.
GpStatus WINAPI GdipGetPathWorldBounds(GpPath* path, GpRectF* bounds, const GpMatrix* matrix, const GpPen* pen);
// With a null graphics the point is tested in the path's own coordinates.
GpStatus WINAPI GdipIsVisiblePathPointI(GpPath* path, INT x, INT y, GpGraphics* graphics, BOOL* result);

// A point (x, y) maps to (m11·x + m21·y + dx, m12·x + m22·y + dy).
GpStatus WINAPI GdipCreateMatrix2(float m11, float m12, float m21, float m22, float dx, float dy, GpMatrix** matrix);
GpStatus WINAPI GdipDeleteMatrix(GpMatrix* matrix);

GpStatus WINAPI GdipCreateSolidFill(Gdiplus::ARGB color, GpSolidFill** brush);
GpStatus WINAPI GdipCreateTexture(GpImage* image, INT wrapMode, GpTexture** texture);
GpStatus WINAPI GdipSetTextureTransform(GpTexture* texture, const GpMatrix* matrix);
GpStatus WINAPI GdipSetTextureWrapMode(GpTexture* texture, INT wrapMode);
GpStatus WINAPI GdipDeleteBrush(GpBrush* brush);

GpStatus WINAPI GdipCreatePen1(Gdiplus::ARGB color, float width, INT unit, GpPen** pen);
GpStatus WINAPI GdipDeletePen(GpPen* pen);

GpStatus WINAPI GdipCreateFontFamilyFromName(const WCHAR* name, GpFontCollection* collection, GpFontFamily** family);
GpStatus WINAPI GdipGetGenericFontFamilySansSerif(GpFontFamily** family);
// The name buffer must hold LF_FACESIZE WCHARs: the longest face name plus its terminator.
GpStatus WINAPI GdipGetFamilyName(const GpFontFamily* family, WCHAR name[LF_FACESIZE], LANGID language);
GpStatus WINAPI GdipDeleteFontFamily(GpFontFamily* family);
GpStatus WINAPI GdipCreateFont(const GpFontFamily* family, float emSize, INT style, INT unit, GpFont** font);
GpStatus WINAPI GdipDeleteFont(GpFont* font);
GpStatus WINAPI GdipCreateStringFormat(INT flags, LANGID language, GpStringFormat** format);
GpStatus WINAPI GdipSetStringFormatAlign(GpStringFormat* format, INT alignment);
GpStatus WINAPI GdipSetStringFormatLineAlign(GpStringFormat* format, INT alignment);
GpStatus WINAPI GdipDeleteStringFormat(GpStringFormat* format);

}   // extern "C"

}   // namespace GdipFlat
