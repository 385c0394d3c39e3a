// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of a JPEG's bytes that refuse lost data on Windows, where GDI+ would show such a
// picture partly grey; here they must agree with what libjpeg refuses on Linux.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/detail/PictureHeader.h"

using namespace Gdiplus;
using Bytes = std::vector<uint8_t>;

namespace {

Bytes Fixture(const std::string& name) {
    std::ifstream in(std::string(TESSIVA_SOURCE_DIR) + "/tests/gfx/fixtures/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The first `fraction` of the file's scan data (from its first scan marker on), then the end marker.
Bytes CutThenEnd(const Bytes& whole, double fraction) {
    const Bytes scanMarker = {0xFF, 0xDA};
    const auto scan = std::search(whole.begin(), whole.end(), scanMarker.begin(), scanMarker.end());
    Bytes cut(whole.begin(), scan + long(double(whole.end() - scan) * fraction));
    cut.insert(cut.end(), {0xFF, 0xD9});
    return cut;
}

}   // namespace

TEST(PictureHeader, JpegDataIsCompleteWhenEveryBlockDecodesAndTheEndMarkerFollows) {
    const Bytes baseline = Fixture("field-64x48.jpg"), large = Fixture("field-400x300.jpg");
    const Bytes progressive = Fixture("field-64x48-progressive.jpg");
    ASSERT_GT(baseline.size(), 100u);
    ASSERT_GT(progressive.size(), 100u);
    Bytes stray = baseline;   // two bytes between segments, before the scan
    const Bytes scanMarker = {0xFF, 0xDA};
    stray.insert(std::search(stray.begin(), stray.end(), scanMarker.begin(), scanMarker.end()), {0x00, 0x00});
    Bytes trailing = large;   // bytes after the end marker are never read
    trailing.insert(trailing.end(), {0x12, 0x34});
    Bytes garbled = large;   // an invalid marker in the middle of the coded data
    garbled[garbled.size() / 2] = 0xFF, garbled[garbled.size() / 2 + 1] = 0x24;
    struct Case {
        const char* name;
        Bytes bytes;
        bool complete;
    };
    const Case cases[] = {
        {"baseline", baseline, true},
        {"large", large, true},
        {"progressive", progressive, true},
        {"stray bytes before the scan", stray, true},
        {"bytes after the end", trailing, true},
        {"no end marker", Bytes(large.begin(), large.end() - 2), false},
        {"cut, no end marker", Bytes(large.begin(), large.begin() + long(large.size() / 2)), false},
        {"cut, then the end marker", CutThenEnd(large, 0.5), false},
        {"the last bytes of the scan lost", CutThenEnd(large, 0.98), false},
        {"progressive cut, then the end marker", CutThenEnd(progressive, 0.6), false},
        {"a marker inside the coded data", garbled, false},
        {"no picture", Bytes{0xFF, 0xD8, 0xFF, 0xD9}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Detail::JpegDataComplete(c.bytes), c.complete) << c.name;
}

TEST(PictureHeader, JpegFrameGivesTheSizeAndWhatAMultiScanDecodeKeeps) {
    Detail::JpegFrame frame;
    ASSERT_TRUE(Detail::ReadJpegFrame(Fixture("field-400x300.jpg"), frame));
    EXPECT_EQ(frame.width, 400);
    EXPECT_EQ(frame.height, 300);
    EXPECT_EQ(frame.coefficientBytes, 0);   // one interleaved scan decodes row by row
    // Progressive, three components without subsampling: 8 x 6 blocks of 64 two-byte
    // coefficients each.
    ASSERT_TRUE(Detail::ReadJpegFrame(Fixture("field-64x48-progressive.jpg"), frame));
    EXPECT_EQ(frame.coefficientBytes, 3 * 8 * 6 * 64 * 2);

    const Bytes headerCut = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
    EXPECT_FALSE(Detail::ReadJpegFrame(headerCut, frame));
}
