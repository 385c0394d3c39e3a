// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "gfx/Gdiplus.h"

using namespace Gdiplus;

namespace {

// Returns the pixel as straight (not premultiplied) ARGB; the status of GetPixel is not checked,
// so callers keep x and y inside the bitmap.
ARGB Pixel(Bitmap& bitmap, int x, int y) {
    Color c;
    bitmap.GetPixel(x, y, &c);
    return c.GetValue();
}

// The number of pixels with any alpha inside and outside the rectangle.
std::pair<int, int> InkInsideAndOutside(Bitmap& bitmap, const Rect& rect) {
    int inside = 0, outside = 0;
    // A pixel counts as ink when its alpha, the top 8 bits of the ARGB value, is nonzero, and
    // rect.Contains picks the counter; a drawing confined to rect gives outside == 0.
    for (int y = 0; y < int(bitmap.GetHeight()); ++y)
        for (int x = 0; x < int(bitmap.GetWidth()); ++x)
            if (Pixel(bitmap, x, y) >> 24)
                ++(rect.Contains(x, y) ? inside : outside);
    return {inside, outside};
}

// A picture whose every pixel is different: red and green count the column and row.
std::unique_ptr<Bitmap> NumberedPicture(int w, int h) {
    // BYTE(x) wraps at 256, so pixels stay distinct only while w and h are at most 256. The tests
    // use at most 120 x 90. Blue is held at 77 and alpha at 255, so every pixel is opaque.
    auto picture = std::make_unique<Bitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture->SetPixel(x, y, Color(255, BYTE(x), BYTE(y), 77));
    return picture;
}

}   // namespace

TEST(Graphics, CaptionsDrawInsideTheirRectangleOnly) {
    FontFamily arial("Arial");
    Font font(&arial, 15.0f, FontStyleRegular, UnitPixel);
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentCenter);
    SolidBrush white(Color(0xFFFFFFFF));
    struct Case {
        const char* text;
        Rect rect;
        // A lower bound on the line count MeasureString reports: 2 for the case that must wrap
        // inside its narrow box.
        int minLines;
    };
    const Case cases[] = {
        {"Shuffle", Rect(30, 20, 80, 30), 1},
        {"Back to Gallery and more words than fit", Rect(40, 10, 60, 40), 2},   // wraps, then clipped
        {"Unbreakablewordthatiswiderthanitsbox", Rect(20, 30, 50, 20), 1},
        {"Caf\xE9 cr\xE8me", Rect(10, 10, 140, 30), 1},   // not UTF-8: still drawn
    };
    for (const Case& c : cases) {
        Bitmap bitmap(160, 80);
        Graphics g(&bitmap);
        g.SetTextRenderingHint(TextRenderingHintAntiAlias);
        // The rectangle is the layout box. The ink checks below expect the text clipped to it, so
        // a caption longer than its box loses its overflow rather than spilling.
        ASSERT_EQ(g.DrawString(c.text, &font, RectF(c.rect), &centred, &white), Ok);
        g.Flush();
        const auto [inside, outside] = InkInsideAndOutside(bitmap, c.rect);
        // More than 30 inked pixels shows the text was really drawn, not just clipped away.
        EXPECT_GT(inside, 30) << c.text;
        EXPECT_EQ(outside, 0) << c.text;
        RectF box;
        int lines = 0;
        g.MeasureString(c.text, &font, RectF(c.rect), &centred, &box, &lines);
        EXPECT_GE(lines, c.minLines) << c.text;
    }
}

TEST(Graphics, ShortCaptionsAreCentredBothWays) {
    Font font("Arial", 15.0f, FontStyleRegular, UnitPixel);
    StringFormat centred;
    centred.SetAlignment(StringAlignmentCenter);
    centred.SetLineAlignment(StringAlignmentCenter);
    SolidBrush white(Color(0xFFFFFFFF));
    Bitmap bitmap(200, 60);
    Graphics g(&bitmap);
    g.DrawString("Pause", &font, RectF(0, 0, 200, 60), &centred, &white);
    g.Flush();
    // Bounding box of the strongly covered pixels (alpha above 128), so faint anti-aliased edges
    // do not widen it.
    int minX = 200, maxX = 0, minY = 60, maxY = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if (Pixel(bitmap, x, y) >> 24 > 128)
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    // The centre of a 200 x 60 box is (100, 30). The vertical tolerance is wider because the ink
    // sits off the line box: no descenders in "Pause".
    EXPECT_NEAR((minX + maxX) / 2.0, 100.0, 3.0);
    EXPECT_NEAR((minY + maxY) / 2.0, 30.0, 4.0);
    EXPECT_GE(maxY - minY, 8);   // a 15-pixel font: capitals about 11 pixels high
    EXPECT_LE(maxY - minY, 15);
}

TEST(Graphics, FontFamiliesResolveThroughStandInsOrFallBack) {
    EXPECT_TRUE(FontFamily("Arial").IsAvailable());
    EXPECT_TRUE(FontFamily::GenericSansSerif()->IsAvailable());
    const FontFamily missing("No Such Family Anywhere");
    // An unknown family reports FontFamilyNotFound, and a Font made from it carries the same
    // status but still renders.
    EXPECT_EQ(missing.GetLastStatus(), FontFamilyNotFound);
    // A font of a missing family still draws, with the generic family.
    Font font(&missing, 15.0f, FontStyleBold, UnitPixel);
    EXPECT_EQ(font.GetLastStatus(), FontFamilyNotFound);
    Bitmap bitmap(100, 30);
    Graphics g(&bitmap);
    SolidBrush black(Color(0xFF000000));
    g.DrawString("Text", &font, RectF(0, 0, 100, 30), nullptr, &black);
    g.Flush();
    EXPECT_GT(InkInsideAndOutside(bitmap, Rect(0, 0, 100, 30)).first, 20);
}

TEST(Graphics, ClipLimitsDrawingAndStaysPutWhenTheTransformMoves) {
    Bitmap bitmap(50, 40);
    Graphics g(&bitmap);
    SolidBrush red(Color(0xFFFF0000));
    g.TranslateTransform(5, 5);
    // The clip is given in world coordinates. With the (5, 5) translation it covers device pixels
    // 5..14 both ways, and ResetTransform afterwards does not move it.
    g.SetClip(Rect(0, 0, 10, 10));   // pixels 5..14
    g.ResetTransform();
    Rect clip;
    g.GetClipBounds(&clip);
    EXPECT_EQ(clip, Rect(5, 5, 10, 10));
    // Intersecting with columns 10 onward leaves columns 10..14 and rows 5..14: 5 x 10 = 50
    // pixels, as checked below.
    g.IntersectClip(Rect(10, 0, 50, 50));   // pixels 10..14
    g.FillRectangle(&red, 0, 0, 50, 40);
    g.Flush();
    EXPECT_EQ(InkInsideAndOutside(bitmap, Rect(10, 5, 5, 10)), std::make_pair(50, 0));

    g.ResetClip();
    g.Clear(Color(0x00000000));
    g.TranslateTransform(-3, 2);
    g.GetClipBounds(&clip);
    // After ResetClip the clip is the whole 50 x 40 bitmap. Under the (-3, 2) translation, device
    // (0, 0) is world (3, -2).
    EXPECT_EQ(clip, Rect(3, -2, 50, 40));   // the whole bitmap, in world coordinates
    // These world coordinates map exactly onto the bitmap, so all 2000 pixels must be inked.
    g.FillRectangle(&red, 3, -2, 50, 40);
    g.Flush();
    EXPECT_EQ(InkInsideAndOutside(bitmap, Rect(0, 0, 50, 40)).first, 50 * 40);
}

TEST(Graphics, ImagesDrawnAtAPointAreExactCopies) {
    auto picture = NumberedPicture(20, 10);
    picture->SetPixel(0, 0, Color(0x80FF0000));   // half-transparent corner
    Bitmap target(40, 30);
    Graphics g(&target);
    // The translation (3, 4) plus the point (5, 6) puts the picture's corner at device (8, 10).
    // Its 20 x 10 pixels give the expected 200.
    g.TranslateTransform(3, 4);
    g.DrawImage(picture.get(), 5, 6);
    g.Flush();
    EXPECT_EQ(InkInsideAndOutside(target, Rect(8, 10, 20, 10)), std::make_pair(200, 0));
    // Picture pixel (7, 3) lands at device (15, 13) with its values unchanged.
    EXPECT_EQ(Pixel(target, 8 + 7, 10 + 3), Color(255, 7, 3, 77).GetValue());
    // Drawn over a fully transparent target, the half-transparent corner comes out with the same
    // straight ARGB it had in the picture.
    EXPECT_EQ(Pixel(target, 8, 10), 0x80FF0000u);
}

TEST(Graphics, ScaledImagesFillExactlyTheirRectangle) {
    auto picture = NumberedPicture(64, 48);
    for (const Rect dest : {Rect(10, 5, 30, 20), Rect(0, 0, 100, 70), Rect(7, 9, 3, 2)}) {
        Bitmap target(100, 70);
        Graphics g(&target);
        g.DrawImage(picture.get(), dest);
        g.Flush();
        const auto [inside, outside] = InkInsideAndOutside(target, dest);
        EXPECT_EQ(outside, 0);
#ifdef _WIN32
        // Wine's GDI+ maps a destination pixel back to the picture in single precision and may
        // find the first row or column a hair outside it, and leave it empty.
        EXPECT_GE(inside, (dest.Width - 1) * (dest.Height - 1));
#else
        // Every destination pixel of the scaled picture is covered, for a shrink, a stretch and a
        // tiny 3 x 2 target alike.
        EXPECT_EQ(inside, dest.Width * dest.Height);
#endif
    }
    // A source rectangle at the same size is a plain copy of those pixels.
    Bitmap target(20, 20);
    Graphics g(&target);
    g.DrawImage(picture.get(), Rect(0, 0, 10, 10), 30, 20, 10, 10);
    g.Flush();
    // Source (30, 20) maps to destination (0, 0), so target (4, 6) reads picture pixel (34, 26).
    EXPECT_EQ(Pixel(target, 4, 6), Color(255, 34, 26, 77).GetValue());
}

TEST(Graphics, TextureBrushCutsAPieceAtItsPlaceInThePicture) {
    // The way a piece image is cut: a bitmap as large as the outline's bounds, the world moved
    // by the bounds' corner, the outline filled with the tiled picture.
    auto picture = NumberedPicture(120, 90);
    GraphicsPath outline;
    outline.AddBezier(Point(40, 30), Point(60, 10), Point(80, 10), Point(100, 30));
    outline.AddLine(100, 30, 100, 80);
    outline.AddLine(100, 80, 40, 80);
    outline.CloseFigure();
    Rect bounds;
    // The piece bitmap is exactly the size of the outline's bounds. The outline keeps its
    // coordinates in the picture.
    outline.GetBounds(&bounds);
    Bitmap piece(bounds.Width, bounds.Height);
    Graphics g(&piece);
    g.SetSmoothingMode(SmoothingModeHighSpeed);
    TextureBrush brush(picture.get(), WrapModeTile);
    // Moving the world by minus the bounds' corner puts the outline's top-left at the piece's
    // origin. The untransformed brush stays aligned with the picture, so each piece pixel shows
    // the picture pixel under it.
    g.TranslateTransform(float(-bounds.X), float(-bounds.Y));
    g.FillPath(&brush, &outline);
    g.Flush();
    int opaque = 0;
    for (int y = 0; y < bounds.Height; ++y)
        for (int x = 0; x < bounds.Width; ++x) {
            const ARGB p = Pixel(piece, x, y);
            // With SmoothingModeHighSpeed there is no partial coverage, so a pixel is painted
            // exactly when IsVisible says its picture coordinate lies in the outline.
            ASSERT_EQ(outline.IsVisible(bounds.X + x, bounds.Y + y), p != 0) << x << "," << y;
            if (p) {
                ++opaque;
                ASSERT_EQ(p, Color(255, BYTE(bounds.X + x), BYTE(bounds.Y + y), 77).GetValue()) << x << "," << y;
            }
        }
    // The part below the curve is the rectangle x 40..100, y 30..80, that is 60 x 50. The curved
    // top adds more.
    EXPECT_GT(opaque, 60 * 50);
}

// Brushes over one bitmap may share what the drawing layer made of its pixels; a brush made
// after the pixels change must paint the new ones, whichever way they changed.
TEST(Graphics, ATextureBrushPaintsThePixelsTheBitmapHasWhenItIsMade) {
    Bitmap picture(4, 4);
    // Each call makes a fresh brush and samples the middle of the filled target, so every check
    // sees what a newly made brush takes from the picture.
    auto paintedBy = [&picture] {
        Bitmap target(4, 4);
        Graphics g(&target);
        TextureBrush brush(&picture, WrapModeTile);
        g.FillRectangle(&brush, 0, 0, 4, 4);
        g.Flush();
        return Pixel(target, 2, 2);
    };
    {
        Graphics g(&picture);
        g.Clear(Color(255, 200, 0, 0));
    }
    EXPECT_EQ(paintedBy(), Color(255, 200, 0, 0).GetValue());
    EXPECT_EQ(paintedBy(), Color(255, 200, 0, 0).GetValue()) << "a second brush over the same pixels";
    {
        Graphics g(&picture);
        g.Clear(Color(255, 0, 0, 200));
        // Checked while g still draws into picture, before it is destroyed at the end of the
        // block.
        EXPECT_EQ(paintedBy(), Color(255, 0, 0, 200).GetValue()) << "while a graphics draws into the bitmap";
    }
    EXPECT_EQ(paintedBy(), Color(255, 0, 0, 200).GetValue());
    picture.SetPixel(2, 2, Color(255, 0, 150, 0));
    EXPECT_EQ(paintedBy(), Color(255, 0, 150, 0).GetValue()) << "after SetPixel";
    EXPECT_EQ(paintedBy(), Color(255, 0, 150, 0).GetValue());
    uint32_t* row = reinterpret_cast<uint32_t*>(picture.PixelData() + 2 * picture.Stride());
    row[2] = 0xFF102030;
    // This write goes straight to the memory from PixelData, bypassing the bitmap's own methods.
    // MarkDirty is called before the next brush is made so that brush picks up the new value.
    picture.MarkDirty();
    EXPECT_EQ(paintedBy(), Color(255, 0x10, 0x20, 0x30).GetValue()) << "after a write to the pixels";
}

TEST(Graphics, TextureBrushTilesAndFollowsItsTransform) {
    auto picture = NumberedPicture(10, 10);
    Bitmap target(30, 30);
    Graphics g(&target);
    TextureBrush brush(picture.get());
    brush.TranslateTransform(3, 0);   // texture pixel (0, 0) at world (3, 0)
    g.FillRectangle(&brush, 0, 0, 30, 30);
    g.Flush();
    EXPECT_EQ(Pixel(target, 3, 0), Color(255, 0, 0, 77).GetValue());
    // With the texture shifted 3 to the right, (25, 17) reads texture (22 mod 10, 17 mod 10) = (2,
    // 7).
    EXPECT_EQ(Pixel(target, 25, 17), Color(255, 2, 7, 77).GetValue());
    // Left of the shift, x = 1 reads texture column (1 - 3) mod 10 = 8, showing the tiling runs
    // into negative offsets too.
    EXPECT_EQ(Pixel(target, 1, 1), Color(255, 8, 1, 77).GetValue());
    // The brush keeps the picture's pixels after the picture object is gone.
    auto shortLived = NumberedPicture(4, 4);
    TextureBrush kept(shortLived.get());
    // The picture is destroyed before the brush is used. The fill below still shows its pixels.
    shortLived.reset();
    g.ResetTransform();
    g.FillRectangle(&kept, 0, 0, 4, 4);
    g.Flush();
    EXPECT_EQ(Pixel(target, 2, 3), Color(255, 2, 3, 77).GetValue());
}

TEST(Graphics, OnePixelPensCoverWholePixelsWithoutSmoothing) {
    Bitmap target(30, 20);
    Graphics g(&target);
    g.SetSmoothingMode(SmoothingModeHighSpeed);
    Pen pen(Color(0xFFFFFFFF), 1.0f);
    // A 1-pixel pen along x 5..15 and y 3..11 lights columns 5 and 15 and rows 3 and 11, corners
    // included.
    g.DrawRectangle(&pen, 5, 3, 10, 8);   // columns 5 and 15, rows 3 and 11
    g.Flush();
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const ARGB p = Pixel(target, x, y);
            // No smoothing means every pixel is either fully lit or untouched.
            ASSERT_TRUE(p == 0 || p == 0xFFFFFFFF) << x << "," << y;
            const bool onFrame =
                ((x == 5 || x == 15) && y >= 3 && y <= 11) || ((y == 3 || y == 11) && x >= 5 && x <= 15);
            EXPECT_EQ(p != 0, onFrame) << x << "," << y;
            lit += p != 0;
        }
    // The two columns give 2 x 9 pixels and the two rows 2 x 11; minus the 4 corners counted
    // twice, that is 36, written as 2 x 11 + 2 x 7.
    EXPECT_EQ(lit, 2 * 11 + 2 * 7);
}

TEST(Graphics, AGraphicsOnAFailedBitmapReportsAndDrawsNothing) {
    // A zero size makes the bitmap fail with InvalidParameter. A Graphics on it inherits that
    // status, and each draw returns it.
    Bitmap failed(0, 0);
    Graphics g(&failed);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    SolidBrush brush(Color(0xFF000000));
    EXPECT_EQ(g.FillRectangle(&brush, 0, 0, 5, 5), InvalidParameter);
    EXPECT_EQ(g.GetLastStatus(), InvalidParameter);
    Bitmap ok(5, 5);
    Graphics g2(&ok);
    // Drawing a failed bitmap into a good target fails the same way, instead of drawing nothing
    // silently.
    EXPECT_EQ(g2.DrawImage(&failed, 0, 0), InvalidParameter);
    EXPECT_EQ(g2.GetLastStatus(), InvalidParameter);
    // Unlike a Bitmap's kept failure, a Graphics status is cleared by reading it: the first read
    // gives InvalidParameter, the second Ok.
    EXPECT_EQ(g2.GetLastStatus(), Ok);
}
