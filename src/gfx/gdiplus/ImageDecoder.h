// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the Windows drawing layer: decoding image files by content with GDI+ into
// premultiplied ARGB32 bitmaps of our own.

#include <memory>
#include <string>

#include "gfx/GdiplusTypes.h"
#include "gfx/gdiplus/GdiplusDetail.h"

namespace Gdiplus::Detail {

// JPEG, PNG, BMP, GIF and TIFF through GDI+, after the shared checks of the file's bytes (its
// size, its header, a JPEG's coded data); WebP, which GDI+ does not read, is UnknownImageFormat.
// GDI+ has no reduced JPEG decode: a thumbnail decodes whole and is then scaled to the size a
// reduced decode would give.
Status DecodeImageFile(const std::string& path, const Size& atLeast, std::unique_ptr<SurfaceHolder>& out);

}   // namespace Gdiplus::Detail
