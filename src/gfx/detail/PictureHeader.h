// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the drawing layer, the same on every platform: what a picture file's bytes say
// before any decoder sees them (the format by content, the size) and whether they are small
// and sound enough to hand to one, so that every platform refuses the same hostile files.

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/GdiplusTypes.h"

namespace Gdiplus::Detail {

// A file larger than this is not read at all. The whole file is held while it decodes, so this
// bounds what a file named like a picture costs (a sparse gigabyte of zeros); compressed pictures
// within the size limits, camera and panorama pictures among them, stay far below it.
constexpr int64_t kMaxFileBytes = int64_t(1) << 27;

// The most memory one decode may hold at once for pixels: the finished picture and what the
// decoder keeps while it works. A small file can claim a picture of any size; this keeps a
// picture the game can show from costing more than a fraction of a desktop's memory.
constexpr int64_t kDecodeBudget = int64_t(256) << 20;

// Each progressive JPEG scan is a pass over all of the picture's coefficients; pictures from
// real encoders have about ten, so a file with hundreds only costs time.
constexpr int kMaxJpegScans = 100;

// The whole file, implemented by each platform's decoder: FileNotFound for anything but a plain
// file (a folder, a FIFO, a device), OutOfMemory for one larger than kMaxFileBytes.
Status ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

enum class PictureFormat { Unknown, Jpeg, Png, Gif, Bmp, Tiff, WebP };

struct PictureInfo {
    PictureFormat format = PictureFormat::Unknown;
    // What a decode yields: for a GIF the first frame its decoder reads, for a JPEG the size
    // after the reduction chosen for atLeast.
    int64_t width = 0;
    int64_t height = 0;
    int jpegScale = 1;   // a JPEG decodes at 1/jpegScale of its header's size
};

// Whether a picture of that size may be held.
bool AcceptableSize(int64_t width, int64_t height);

bool IsJpeg(const std::vector<uint8_t>& bytes);

// Recognises the picture by content and checks it before decoding. UnknownImageFormat for bytes
// that are no picture we read or that a decoder could not read safely or whole (a PNG chunk
// beyond the end, GIF codes that loop, JPEG data that ends early or does not decode); OutOfMemory
// for a picture beyond the size limits or the decode budget. A JPEG is reduced to 1/2, 1/4 or
// 1/8 when the result still covers atLeast in both directions.
Status CheckPicture(const std::vector<uint8_t>& bytes, const Size& atLeast, PictureInfo& info);

// A JPEG's frame header: the full size and what a decode of its coding holds besides the pixels.
struct JpegFrame {
    int64_t width = 0;
    int64_t height = 0;
    // A decode of a picture that comes in several scans (progressive, or one scan per
    // component) keeps every coefficient until the end; 0 for one interleaved scan.
    int64_t coefficientBytes = 0;
};

// The frame header of a JPEG whose markers up to its first scan are whole; false otherwise.
bool ReadJpegFrame(const std::vector<uint8_t>& bytes, JpegFrame& frame);

// Whether a Huffman-coded JPEG holds every block its frame promises, each one decodable, and
// ends in its end marker: the checks after which libjpeg reports nothing but harmless warnings
// (bytes between segments are passed over, as it does).
bool JpegDataComplete(const std::vector<uint8_t>& bytes);

}   // namespace Gdiplus::Detail
