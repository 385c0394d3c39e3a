// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/detail/PictureHeader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "gfx/Bitmap.h"

namespace Gdiplus::Detail {

namespace {

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint32_t LittleEndian32(const uint8_t* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint32_t LittleEndian16(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t Read16(const uint8_t* p, bool little) { return little ? LittleEndian16(p) : (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Read32(const uint8_t* p, bool little) { return little ? LittleEndian32(p) : BigEndian32(p); }

struct Format {
    PictureFormat format = PictureFormat::Unknown;
    int64_t width = 0;
    int64_t height = 0;
    // What a decode holds per pixel at its peak: the decoder's picture (up to 4 bytes) beside
    // our 4-byte copy; TIFF's reader also keeps a whole strip of up to 16-bit samples.
    int64_t bytesPerPixel = 8;
};

// The first IFD's ImageWidth and ImageLength tags.
bool PeekTiff(const std::vector<uint8_t>& b, Format& f) {
    const bool little = b[0] == 'I';
    const uint32_t ifd = Read32(&b[4], little);
    if (size_t(ifd) + 2 > b.size())
        return false;
    const uint32_t entries = Read16(&b[ifd], little);
    for (uint32_t i = 0; i < entries; ++i) {
        const size_t at = size_t(ifd) + 2 + size_t(i) * 12;
        if (at + 12 > b.size())
            return false;
        const uint32_t tag = Read16(&b[at], little), type = Read16(&b[at + 2], little);
        const uint32_t value = type == 3 ? Read16(&b[at + 8], little) : Read32(&b[at + 8], little);
        if (tag == 256)
            f.width = value;
        else if (tag == 257)
            f.height = value;
    }
    return f.width > 0 && f.height > 0;
}

// Reads the variable-width codes of a GIF frame's compressed data, least significant bit
// first across its sub-blocks.
class GifCodeReader {
public:
    GifCodeReader(const std::vector<uint8_t>& bytes, size_t firstBlock) : b(bytes), next(firstBlock) {}

    // The next code, or -1 where the data ends.
    int Read(int width) {
        int code = 0;
        for (int bit = 0; bit < width; ++bit) {
            if (bitsLeft == 0) {
                if (blockLeft == 0) {
                    if (next >= b.size() || b[next] == 0)
                        return -1;
                    blockLeft = b[next++];
                }
                if (next >= b.size())
                    return -1;
                current = b[next++];
                --blockLeft;
                bitsLeft = 8;
            }
            code |= (current & 1) << bit;
            current >>= 1;
            --bitsLeft;
        }
        return code;
    }

private:
    const std::vector<uint8_t>& b;
    size_t next;
    size_t blockLeft = 0;
    uint8_t current = 0;
    int bitsLeft = 0;
};

// SDL2_image's GIF reader trusts the compressed data: a code that names a table entry not made
// yet links entries into a loop, and following the loop runs its stack over the end of its
// buffer. Here each code is checked the way that reader builds its table: every code names an
// entry that exists (or the one about to be made), so each entry links only to earlier ones.
bool GifCodesSafe(const std::vector<uint8_t>& b, size_t firstBlock, int minimumCodeSize) {
    constexpr int kTableSize = 1 << 12;
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    int width = minimumCodeSize + 1, nextEntry = clear + 2, widthLimit = 2 * clear;
    GifCodeReader reader(b, firstBlock);
    // The first code, and the one after each clear code, makes no entry; it must name a pixel
    // value, the clear or the end code.
    int code = 0;
    do {
        code = reader.Read(width);
    } while (code == clear);
    if (code < 0)
        return true;
    if (code >= nextEntry)
        return false;
    while ((code = reader.Read(width)) >= 0) {
        if (code == clear) {
            width = minimumCodeSize + 1, nextEntry = clear + 2, widthLimit = 2 * clear;
            code = reader.Read(width);
            if (code < 0)
                return true;
            if (code >= nextEntry)
                return false;
            continue;
        }
        if (code == end)
            return true;
        if (code > nextEntry)
            return false;
        if (nextEntry < kTableSize) {
            ++nextEntry;
            if (nextEntry >= widthLimit && widthLimit < kTableSize) {
                widthLimit *= 2;
                ++width;
            }
        }
    }
    return true;
}

// Follows the file as SDL2_image's GIF reader does: it passes over bytes that start no block
// and over extensions, gives up on a frame whose code size is above 12 bits and reads on, and
// decodes the first other frame, at the frame's own size. False when that reader would find no
// frame, a frame without pixels, or data that it cannot read safely.
bool PeekGif(const std::vector<uint8_t>& b, Format& f) {
    f.format = PictureFormat::Gif;
    size_t at = 13;
    auto skipColourTable = [&](uint8_t flags) {
        if (flags & 0x80)
            at += size_t(3) << ((flags & 7) + 1);
    };
    auto skipSubBlocks = [&] {
        while (at < b.size() && b[at] != 0)
            at += size_t(b[at]) + 1;
        ++at;
    };
    skipColourTable(b[10]);
    while (at < b.size()) {
        const uint8_t block = b[at++];
        if (block == 0x3B)   // the trailer
            return false;
        if (block == 0x21) {   // extension: a label, then sub-blocks
            ++at;
            skipSubBlocks();
            continue;
        }
        if (block != 0x2C)
            continue;
        if (at + 9 > b.size())
            return false;
        const int64_t width = LittleEndian16(&b[at + 4]), height = LittleEndian16(&b[at + 6]);
        const uint8_t flags = b[at + 8];
        at += 9;
        skipColourTable(flags);
        if (at >= b.size())
            return false;
        const int codeSize = b[at++];
        if (codeSize > 12)
            continue;
        f.width = width;
        f.height = height;
        return width > 0 && height > 0 && GifCodesSafe(b, at, codeSize);
    }
    return false;
}

// Whether every chunk up to the end chunk lies inside the file. The PNG reader of SDL2_image
// does not notice a read past the end and goes on with the bytes it read before, which for a
// chunk running past the end repeats that chunk for ever.
bool PngChunksComplete(const std::vector<uint8_t>& b) {
    size_t at = 8;
    while (at + 12 <= b.size()) {
        const uint32_t length = BigEndian32(&b[at]);
        if (length > 0x7FFFFFFFu || length > b.size() - at - 12)
            return false;
        if (std::memcmp(&b[at + 4], "IEND", 4) == 0)
            return true;
        at += 12 + size_t(length);
    }
    return false;
}

// Recognises the format by its signature and reads the picture's size from its header.
bool Peek(const std::vector<uint8_t>& b, Format& f) {
    const size_t n = b.size();
    if (n >= 24 && std::memcmp(b.data(), "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(&b[12], "IHDR", 4) == 0) {
        f = {PictureFormat::Png, BigEndian32(&b[16]), BigEndian32(&b[20])};
        return PngChunksComplete(b);
    }
    if (n >= 13 && (std::memcmp(b.data(), "GIF87a", 6) == 0 || std::memcmp(b.data(), "GIF89a", 6) == 0))
        return PeekGif(b, f);
    if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
        const uint32_t header = LittleEndian32(&b[14]);
        if (header == 12) {
            f = {PictureFormat::Bmp, LittleEndian16(&b[18]), LittleEndian16(&b[20])};
        } else {
            const int32_t h = int32_t(LittleEndian32(&b[22]));
            f = {PictureFormat::Bmp, int32_t(LittleEndian32(&b[18])), h < 0 ? -int64_t(h) : int64_t(h)};
        }
        return true;
    }
    if (n >= 30 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WEBP", 4) == 0) {
        f.format = PictureFormat::WebP;
        if (std::memcmp(&b[12], "VP8X", 4) == 0) {
            f.width = 1 + (int64_t(b[24]) | int64_t(b[25]) << 8 | int64_t(b[26]) << 16);
            f.height = 1 + (int64_t(b[27]) | int64_t(b[28]) << 8 | int64_t(b[29]) << 16);
        } else if (std::memcmp(&b[12], "VP8L", 4) == 0 && n >= 25) {
            const uint32_t bits = LittleEndian32(&b[21]);
            f.width = 1 + (bits & 0x3FFF);
            f.height = 1 + ((bits >> 14) & 0x3FFF);
        } else if (std::memcmp(&b[12], "VP8 ", 4) == 0) {
            f.width = LittleEndian16(&b[26]) & 0x3FFF;
            f.height = LittleEndian16(&b[28]) & 0x3FFF;
        } else {
            return false;
        }
        return true;
    }
    if (n >= 8 && ((b[0] == 'I' && b[1] == 'I' && b[2] == 42 && b[3] == 0) ||
                   (b[0] == 'M' && b[1] == 'M' && b[2] == 0 && b[3] == 42))) {
        f.format = PictureFormat::Tiff;
        f.bytesPerPixel = 12;
        return PeekTiff(b, f);
    }
    return false;
}

// ---- JPEG: markers, the frame header and the Huffman-coded data. Every segment but the coded
// data after a scan header starts with 0xFF and a marker code and, apart from SOI, EOI and the
// restart markers, carries its own length.

constexpr uint8_t kSoi = 0xD8, kEoi = 0xD9, kSos = 0xDA, kDht = 0xC4, kDqt = 0xDB, kDri = 0xDD;

uint32_t BigEndian16(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }

bool IsRestart(uint8_t marker) { return marker >= 0xD0 && marker <= 0xD7; }

// The frame markers SOF0 to SOF15 (0xC4 is DHT, 0xC8 is reserved, 0xCC is DAC).
bool IsFrame(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != kDht && marker != 0xC8 && marker != 0xCC;
}

// Segments that libjpeg reads or passes over; any other marker stops it with an error.
bool IsKnownSegment(uint8_t marker) {
    return IsFrame(marker) || marker == kDht || marker == 0xCC || marker == kSos || marker == kDqt || marker == 0xDC ||
           marker == kDri || (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// The next marker at or after `at`, passing over bytes that belong to no segment and over fill
// bytes (0xFF repeated), as libjpeg does with a harmless warning. Leaves `at` after its code.
bool NextMarker(const std::vector<uint8_t>& b, size_t& at, uint8_t& marker) {
    do {
        while (at < b.size() && b[at] != 0xFF)
            ++at;
        while (at < b.size() && b[at] == 0xFF)
            ++at;
        if (at >= b.size())
            return false;
        marker = b[at++];
    } while (marker == 0);   // 0xFF 0x00 is a data byte left over from coded data
    return true;
}

struct JpegComponent {
    int id = 0, h = 1, v = 1;
    int quantTable = 0;
    int dcTable = 0, acTable = 0;
    // Progressive refinement needs to know which coefficients are already non-zero: one bit
    // per coefficient (zig-zag order) for each block of the component's padded grid.
    std::vector<uint64_t> nonZero;
    int gridWidth = 0;                  // blocks per row of the padded grid (whole MCUs)
    std::array<int8_t, 64> precision;   // each coefficient's last successive-approximation bit
    JpegComponent() { precision.fill(-1); }
    int blocksWide = 0, blocksHigh = 0;   // the blocks a scan of this component alone covers
};

// A canonical Huffman table as the DHT segment defines it: counts of codes per length, and the
// symbols in code order. Codes of up to kFastBits bits are also found by a table of prefixes.
constexpr int kFastBits = 9;

struct HuffmanTable {
    bool defined = false;
    int largestSymbol = 0;                   // a DC table's symbols are bit counts up to 15
    std::array<int32_t, 17> maxCode{};       // the largest code of each length; -1: none
    std::array<int32_t, 17> valueOffset{};   // symbol index = code + valueOffset[length]
    std::array<uint8_t, 256> symbols{};
    std::array<uint16_t, 1 << kFastBits> fast{};   // length << 8 | symbol; 0 for longer codes

    bool Define(const uint8_t* counts, const uint8_t* values, int total) {
        std::memcpy(symbols.data(), values, size_t(total));
        largestSymbol = total ? *std::max_element(values, values + total) : 0;
        fast.fill(0);
        int32_t code = 0;
        int index = 0;
        for (int length = 1; length <= 16; ++length) {
            const int n = counts[length - 1];
            // More codes than the length can hold (no code may be all ones): libjpeg refuses the
            // table.
            if (code + n >= (int32_t(1) << length))
                return false;
            valueOffset[length] = index - code;
            for (int i = 0; i < n && length <= kFastBits; ++i) {
                const int first = (code + i) << (kFastBits - length), span = 1 << (kFastBits - length);
                for (int p = first; p < first + span; ++p)
                    fast[size_t(p)] = uint16_t(length << 8 | values[index + i]);
            }
            code += n;
            index += n;
            maxCode[length] = n ? code - 1 : -1;
            code <<= 1;
        }
        defined = true;
        return true;
    }
};

// Bits of the coded data after a scan header, most significant first. A 0xFF data byte is
// followed by a stuffed 0x00; any other byte after 0xFF ends the data at a marker.
class EntropyBits {
public:
    EntropyBits(const std::vector<uint8_t>& bytes, size_t start) : b(bytes), at(start) {}

    // n bits (n <= 16) as a number; -1 where the data ends first.
    int Read(int n) {
        if (n == 0)
            return 0;
        Fill();
        if (count < n)
            return -1;
        count -= n;
        return int((buffer >> count) & ((uint32_t(1) << n) - 1));
    }
    bool Skip(int n) { return Read(n) >= 0; }

    // A symbol of the table: -1 where the data ends, -2 for a code the table does not hold.
    int Decode(const HuffmanTable& table) {
        Fill();
        // The next kFastBits bits, padded with zeros where the data ends.
        const uint32_t peek = count >= kFastBits ? (buffer >> (count - kFastBits)) & ((1u << kFastBits) - 1)
                                                 : (buffer << (kFastBits - count)) & ((1u << kFastBits) - 1);
        if (const int entry = table.fast[peek]) {
            const int length = entry >> 8;
            if (length > count)
                return -1;
            count -= length;
            return entry & 0xFF;
        }
        int32_t code = 0;
        for (int length = 1; length <= 16; ++length) {
            const int bit = Read(1);
            if (bit < 0)
                return -1;
            code = (code << 1) | bit;
            if (code <= table.maxCode[length])
                return table.symbols[size_t(code + table.valueOffset[length]) & 0xFF];
        }
        return -2;
    }

    // Drops the bits left of the current byte and reads the restart marker that must follow
    // (bytes before it are passed over, as libjpeg does).
    bool Restart(int expected) {
        count = 0;
        ended = false;
        uint8_t marker = 0;
        return NextMarker(b, at, marker) && marker == 0xD0 + expected;
    }

    // Where the search for the next marker goes on: bytes read ahead and not used are padding
    // of this scan's data, never a marker, which the search would pass over anyway.
    size_t Position() const { return at; }

private:
    // Tops the buffer up to more than 24 bits, byte by byte, until the data ends.
    void Fill() {
        while (count <= 24 && !ended) {
            if (at >= b.size()) {
                ended = true;
                break;
            }
            const uint8_t byte = b[at];
            if (byte == 0xFF) {
                size_t next = at + 1;
                while (next < b.size() && b[next] == 0xFF)
                    ++next;
                if (next >= b.size() || b[next] != 0) {
                    ended = true;   // a marker (or the end): `at` stays on its first 0xFF
                    break;
                }
                at = next + 1;
            } else {
                ++at;
            }
            buffer = (buffer << 8) | byte;
            count += 8;
        }
    }

    const std::vector<uint8_t>& b;
    size_t at;
    uint32_t buffer = 0;
    int count = 0;   // bits in the buffer not read yet
    bool ended = false;
};

// Walks a JPEG's segments and decodes (without transforming) the coded data of every scan, so
// that data which ends early, holds a code no table defines or misses its restart markers is
// found before a decoder fills the lost blocks with grey.
class JpegWalk {
public:
    explicit JpegWalk(const std::vector<uint8_t>& bytes) : b(bytes) {}

    // Reads segments up to the first scan header (with `decode`: to the end marker, decoding
    // every scan). False for a file that breaks off, a malformed segment or lost data.
    bool Run(bool decode) {
        if (!IsJpeg(b))
            return false;
        size_t at = 2;
        uint8_t marker = 0;
        while (NextMarker(b, at, marker)) {
            if (marker == kEoi)
                return decode && scans > 0;
            if (marker == kSoi)
                return false;
            if (IsRestart(marker) || marker == 0x01)   // markers without a length
                continue;
            if (!IsKnownSegment(marker) || at + 2 > b.size())
                return false;
            const size_t length = BigEndian16(&b[at]);
            if (length < 2 || at + length > b.size())
                return false;
            const uint8_t* segment = &b[at + 2];
            const size_t size = length - 2;
            at += length;
            if (IsFrame(marker)) {
                if (haveFrame || !ReadFrame(marker, segment, size))
                    return false;
            } else if (marker == kDht) {
                if (!ReadTables(segment, size))
                    return false;
            } else if (marker == kDqt) {
                if (!ReadQuantisation(segment, size))
                    return false;
            } else if (marker == kDri) {
                if (size != 2)
                    return false;
                restartInterval = int(BigEndian16(segment));
            } else if (marker == kSos) {
                if (!haveFrame || size < 1)
                    return false;
                // A decode keeps every coefficient until the end when the picture comes in
                // several passes: progressive, or one scan per component.
                if (scans == 0 && (progressive || segment[0] < components.size()))
                    frame.coefficientBytes = coefficientBytes;
                if (!decode)
                    return true;
                if (++scans > kMaxJpegScans || !DecodeScan(segment, size, at))
                    return false;
            }
        }
        return false;   // no end marker: libjpeg warns that the file ended early
    }

    JpegFrame frame;

private:
    bool ReadFrame(uint8_t marker, const uint8_t* s, size_t size) {
        if (size < 6)
            return false;
        frame.height = BigEndian16(s + 1);
        frame.width = BigEndian16(s + 3);
        const size_t count = s[5];
        // libjpeg-turbo reads 8-bit samples only, and wants the segment's length exact.
        if (s[0] != 8 || frame.width == 0 || frame.height == 0 || count < 1 || count > 4 || size != 6 + 3 * count)
            return false;
        // SOF0, SOF1 (sequential) and SOF2 (progressive) are Huffman-coded; the others (lossless,
        // hierarchical, arithmetic-coded) cannot be checked here and are not decoded on Windows.
        huffmanCoded = marker <= 0xC2;
        progressive = marker == 0xC2;
        for (size_t i = 0; i < count; ++i) {
            JpegComponent c;
            c.id = s[6 + 3 * i];
            c.h = s[7 + 3 * i] >> 4;
            c.v = s[7 + 3 * i] & 15;
            c.quantTable = s[8 + 3 * i];
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                return false;
            hMax = std::max(hMax, c.h);
            vMax = std::max(vMax, c.v);
            components.push_back(c);
        }
        mcusWide = int((frame.width + 8 * hMax - 1) / (8 * hMax));
        mcusHigh = int((frame.height + 8 * vMax - 1) / (8 * vMax));
        for (JpegComponent& c : components) {
            c.blocksWide = int((frame.width * c.h + 8 * hMax - 1) / (8 * hMax));
            c.blocksHigh = int((frame.height * c.v + 8 * vMax - 1) / (8 * vMax));
            c.gridWidth = mcusWide * c.h;
            coefficientBytes += int64_t(c.gridWidth) * mcusHigh * c.v * 64 * 2;
        }
        haveFrame = true;
        return true;
    }

    bool ReadTables(const uint8_t* s, size_t size) {
        size_t at = 0;
        while (at < size) {
            if (at + 17 > size)
                return false;
            const int kind = s[at] >> 4, slot = s[at] & 15;
            int total = 0;
            for (int i = 0; i < 16; ++i)
                total += s[at + 1 + i];
            if (kind > 1 || slot > 3 || total > 256 || at + 17 + size_t(total) > size)
                return false;
            HuffmanTable& table = kind == 0 ? dcTables[size_t(slot)] : acTables[size_t(slot)];
            if (!table.Define(s + at + 1, s + at + 17, total))
                return false;
            at += 17 + size_t(total);
        }
        return true;
    }

    // Quantisation tables: their values do not matter here, only which ones exist.
    bool ReadQuantisation(const uint8_t* s, size_t size) {
        size_t at = 0;
        while (at < size) {
            const int precision = s[at] >> 4, slot = s[at] & 15;
            const size_t bytes = precision ? 128 : 64;
            if (precision > 1 || slot > 3 || at + 1 + bytes > size)
                return false;
            quantDefined[size_t(slot)] = true;
            at += 1 + bytes;
        }
        return true;
    }

    // The scan header is in s; its coded data starts at `at`, which is left at the marker after it.
    bool DecodeScan(const uint8_t* s, size_t size, size_t& at) {
        if (!huffmanCoded || size < 1)
            return false;
        const size_t count = s[0];
        if (count < 1 || count > 4 || size != 1 + 2 * count + 3)
            return false;
        std::vector<JpegComponent*> scan;
        for (size_t i = 0; i < count; ++i) {
            JpegComponent* found = nullptr;
            for (JpegComponent& c : components)
                if (c.id == s[1 + 2 * i])
                    found = &c;
            if (!found)
                return false;
            found->dcTable = s[2 + 2 * i] >> 4;
            found->acTable = s[2 + 2 * i] & 15;
            if (found->dcTable > 3 || found->acTable > 3)
                return false;
            scan.push_back(found);
        }
        const uint8_t* p = s + 1 + 2 * count;
        start = p[0], end = p[1], high = p[2] >> 4;
        const int low = p[2] & 15;
        if (progressive) {
            const bool dc = start == 0;
            if (start > end || end > 63 || (dc && end != 0) || (!dc && count != 1) || (high != 0 && low != high - 1) ||
                low > 13)
                return false;
            // Each coefficient's passes must follow one another (libjpeg warns otherwise), and a
            // component's AC bands come after its DC.
            for (JpegComponent* c : scan) {
                if (start > 0 && c->precision[0] < 0)
                    return false;
                for (int k = start; k <= end; ++k) {
                    if (high != std::max<int>(c->precision[size_t(k)], 0))
                        return false;
                    c->precision[size_t(k)] = int8_t(low);
                }
            }
        } else {
            start = 0, end = 63, high = 0;   // odd values here cost libjpeg a harmless warning
        }
        for (JpegComponent* c : scan) {
            if (!TablesFor(*c) || c->quantTable > 3 || !quantDefined[size_t(c->quantTable)])
                return false;
            if (progressive && start > 0 && c->nonZero.empty())
                c->nonZero.assign(size_t(c->gridWidth) * size_t(mcusHigh) * size_t(c->v), 0);
        }

        // One block per MCU when the scan has a single component, else each component's
        // h x v blocks in turn.
        EntropyBits bits(b, at);
        const bool interleaved = count > 1;
        const int64_t mcus =
            interleaved ? int64_t(mcusWide) * mcusHigh : int64_t(scan[0]->blocksWide) * scan[0]->blocksHigh;
        eobRun = 0;
        int nextRestart = 0;
        for (int64_t m = 0; m < mcus; ++m) {
            if (restartInterval > 0 && m > 0 && m % restartInterval == 0) {
                if (!bits.Restart(nextRestart))
                    return false;
                nextRestart = (nextRestart + 1) & 7;
                eobRun = 0;
            }
            if (!interleaved) {
                JpegComponent& c = *scan[0];
                if (!DecodeBlock(bits, c, int(m / c.blocksWide), int(m % c.blocksWide)))
                    return false;
                continue;
            }
            const int row = int(m / mcusWide), column = int(m % mcusWide);
            for (JpegComponent* c : scan)
                for (int y = 0; y < c->v; ++y)
                    for (int x = 0; x < c->h; ++x)
                        if (!DecodeBlock(bits, *c, row * c->v + y, column * c->h + x))
                            return false;
        }
        at = bits.Position();
        return true;
    }

    bool TablesFor(const JpegComponent& c) const {
        const bool needsDc = start == 0 && high == 0;
        const bool needsAc = progressive ? start > 0 : true;
        return (!needsDc || (dcTables[size_t(c.dcTable)].defined && dcTables[size_t(c.dcTable)].largestSymbol <= 15)) &&
               (!needsAc || acTables[size_t(c.acTable)].defined);
    }

    bool DecodeBlock(EntropyBits& bits, JpegComponent& c, int blockRow, int blockColumn) {
        if (!progressive)
            return Dc(bits, c) && SequentialAc(bits, c);
        if (start == 0)
            return high == 0 ? Dc(bits, c) : bits.Skip(1);
        uint64_t& nonZero = c.nonZero[size_t(blockRow) * size_t(c.gridWidth) + size_t(blockColumn)];
        return high == 0 ? FirstAc(bits, c, nonZero) : RefineAc(bits, c, nonZero);
    }

    bool Dc(EntropyBits& bits, const JpegComponent& c) {
        const int s = bits.Decode(dcTables[size_t(c.dcTable)]);
        return s >= 0 && s <= 15 && bits.Skip(s);
    }

    bool SequentialAc(EntropyBits& bits, const JpegComponent& c) {
        const HuffmanTable& table = acTables[size_t(c.acTable)];
        for (int k = 1; k < 64;) {
            const int rs = bits.Decode(table);
            if (rs < 0)
                return false;
            const int run = rs >> 4, size = rs & 15;
            if (size == 0) {
                if (run != 15)
                    break;   // end of block
                k += 16;
                continue;
            }
            if (!bits.Skip(size))
                return false;
            k += run + 1;
        }
        return true;
    }

    // The first pass over a band of AC coefficients, with runs of blocks that end at once.
    bool FirstAc(EntropyBits& bits, const JpegComponent& c, uint64_t& nonZero) {
        if (eobRun > 0) {
            --eobRun;
            return true;
        }
        const HuffmanTable& table = acTables[size_t(c.acTable)];
        for (int k = start; k <= end;) {
            const int rs = bits.Decode(table);
            if (rs < 0)
                return false;
            const int run = rs >> 4, size = rs & 15;
            if (size == 0) {
                if (run == 15) {
                    k += 16;
                    continue;
                }
                const int extra = bits.Read(run);
                if (extra < 0)
                    return false;
                eobRun = (int32_t(1) << run) + extra - 1;
                break;
            }
            k += run;
            if (!bits.Skip(size))
                return false;
            if (k <= 63)
                nonZero |= uint64_t(1) << k;
            ++k;
        }
        return true;
    }

    // A later pass that adds one bit of precision: a correction bit for each coefficient that is
    // already non-zero, and new coefficients of magnitude one placed among the zero ones.
    bool RefineAc(EntropyBits& bits, const JpegComponent& c, uint64_t& nonZero) {
        const HuffmanTable& table = acTables[size_t(c.acTable)];
        int k = start;
        auto isSet = [&](int i) { return (nonZero >> i) & 1; };
        if (eobRun == 0) {
            for (; k <= end; ++k) {
                const int rs = bits.Decode(table);
                if (rs < 0)
                    return false;
                int run = rs >> 4;
                const int size = rs & 15;
                if (size != 0) {
                    if (size != 1 || bits.Read(1) < 0)   // libjpeg warns of a bad code for other sizes
                        return false;
                } else if (run != 15) {
                    const int extra = bits.Read(run);
                    if (extra < 0)
                        return false;
                    eobRun = (int32_t(1) << run) + extra;
                    break;
                }
                // Passes over `run` zero coefficients, correcting the non-zero ones met on the way.
                for (; k <= end; ++k) {
                    if (isSet(k)) {
                        if (bits.Read(1) < 0)
                            return false;
                    } else if (--run < 0) {
                        break;
                    }
                }
                if (size != 0 && k <= end)
                    nonZero |= uint64_t(1) << k;
            }
        }
        if (eobRun > 0) {
            for (; k <= end; ++k)
                if (isSet(k) && bits.Read(1) < 0)
                    return false;
            --eobRun;
        }
        return true;
    }

    const std::vector<uint8_t>& b;
    std::vector<JpegComponent> components;
    std::array<HuffmanTable, 4> dcTables{}, acTables{};
    std::array<bool, 4> quantDefined{};
    bool haveFrame = false, huffmanCoded = false, progressive = false;
    int64_t coefficientBytes = 0;
    int hMax = 1, vMax = 1, mcusWide = 0, mcusHigh = 0;
    int restartInterval = 0, scans = 0;
    int start = 0, end = 63, high = 0;   // the current scan's band and successive approximation
    int32_t eobRun = 0;
};

// The smallest of 1/8, 1/4, 1/2 that still covers atLeast; 1 when none does.
int JpegScaleFor(int64_t width, int64_t height, const Size& atLeast) {
    for (const int denominator : {8, 4, 2}) {
        const int64_t w = (width + denominator - 1) / denominator, h = (height + denominator - 1) / denominator;
        if (w >= atLeast.Width && h >= atLeast.Height)
            return denominator;
    }
    return 1;
}

}   // namespace

bool AcceptableSize(int64_t width, int64_t height) {
    return width <= Bitmap::kMaxSide && height <= Bitmap::kMaxSide && width * height <= Bitmap::kMaxPixels;
}

bool IsJpeg(const std::vector<uint8_t>& b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

bool ReadJpegFrame(const std::vector<uint8_t>& bytes, JpegFrame& frame) {
    JpegWalk walk(bytes);
    if (!walk.Run(false))
        return false;
    frame = walk.frame;
    return true;
}

bool JpegDataComplete(const std::vector<uint8_t>& bytes) { return JpegWalk(bytes).Run(true); }

Status CheckPicture(const std::vector<uint8_t>& bytes, const Size& atLeast, PictureInfo& info) {
    if (IsJpeg(bytes)) {
        JpegFrame frame;
        if (!ReadJpegFrame(bytes, frame))
            return UnknownImageFormat;
        if (!AcceptableSize(frame.width, frame.height))
            return OutOfMemory;
        const int scale = JpegScaleFor(frame.width, frame.height, atLeast);
        const int64_t width = (frame.width + scale - 1) / scale, height = (frame.height + scale - 1) / scale;
        if (width * height * 4 + frame.coefficientBytes >= kDecodeBudget)
            return OutOfMemory;
        if (!JpegDataComplete(bytes))
            return UnknownImageFormat;
        info = {PictureFormat::Jpeg, width, height, scale};
        return Ok;
    }
    Format format;
    if (!Peek(bytes, format) || format.format == PictureFormat::Unknown || format.width <= 0 || format.height <= 0)
        return UnknownImageFormat;
    if (!AcceptableSize(format.width, format.height) ||
        format.width * format.height * format.bytesPerPixel >= kDecodeBudget)
        return OutOfMemory;
    info = {format.format, format.width, format.height, 1};
    return Ok;
}

}   // namespace Gdiplus::Detail
