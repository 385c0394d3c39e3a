// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse input: routing to the window under the cursor, capture, the cursor in client
// coordinates and how long a cursor set by the program lasts.

#include "PlatformTestSupport.h"
#include "foundation/ApplicationException.h"
#include "platform/CursorPosition.h"
#include "platform/Headless.h"
#include "platform/Input.h"

namespace {

// A frame at (100, 100), 400 x 300, holding a child at (50, 40), 200 x 100: the child's client
// origin is (150, 140) on the screen. A second frame lies at (700, 100).
class CaptureTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(frame.Create(nullptr, Rect(100, 100, 400, 300), "frame",
                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN));
        ASSERT_TRUE(child.Create(frame, Rect(50, 40, 200, 100), "", WS_CHILD | WS_VISIBLE));
        ASSERT_TRUE(second.Create(nullptr, Rect(700, 100, 200, 200), "second", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        Pump();
    }

    static POINT Where(const RecordingWindow::Received& r) { return {GET_X_LPARAM(r.lParam), GET_Y_LPARAM(r.lParam)}; }

    RecordingWindow frame;
    RecordingWindow child;
    RecordingWindow second;
};

TEST_F(CaptureTest, WithoutCaptureTheWindowUnderTheCursorGetsTheMessage) {
    Headless::InjectMouse(WM_LBUTTONDOWN, {160, 150});   // child
    Headless::InjectMouse(WM_MOUSEMOVE, {110, 110});     // frame, outside the child
    Headless::InjectMouse(WM_MOUSEMOVE, {750, 150});     // second frame
    Headless::InjectMouse(WM_LBUTTONUP, {5, 5});         // no window: nobody
    Pump();

    ASSERT_EQ(child.Of(WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(Where(child.Of(WM_LBUTTONDOWN)[0]).x, 10);
    EXPECT_EQ(Where(child.Of(WM_LBUTTONDOWN)[0]).y, 10);
    ASSERT_EQ(frame.Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_EQ(Where(frame.Of(WM_MOUSEMOVE)[0]).x, 10);
    EXPECT_EQ(second.Of(WM_MOUSEMOVE).size(), 1u);
    EXPECT_TRUE(child.Of(WM_LBUTTONUP).empty());
    EXPECT_TRUE(frame.Of(WM_LBUTTONUP).empty());
    EXPECT_TRUE(second.Of(WM_LBUTTONUP).empty());
}

TEST_F(CaptureTest, CaptureRoutesMovesAndTheReleaseToItsWindowWhereverTheCursorIs) {
    Headless::InjectMouse(WM_LBUTTONDOWN, {160, 150});
    Pump();
    SetCapture(child);
    EXPECT_EQ(GetCapture(), child.Handle());

    // Each move is taken before the next: queued moves are merged into the latest one.
    Headless::InjectMouse(WM_MOUSEMOVE, {20, 30});   // left of and above everything
    Pump();
    Headless::InjectMouse(WM_MOUSEMOVE, {750, 150});   // over the second frame
    Pump();
    Headless::InjectMouse(WM_LBUTTONUP, {1900, 1070});   // far right and below
    Pump();
    ReleaseCapture();

    const auto moves = child.Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(Where(moves[0]).x, 20 - 150);
    EXPECT_EQ(Where(moves[0]).y, 30 - 140);
    EXPECT_EQ(Where(moves[1]).x, 750 - 150);
    ASSERT_EQ(child.Of(WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(Where(child.Of(WM_LBUTTONUP)[0]).x, 1900 - 150);
    EXPECT_EQ(Where(child.Of(WM_LBUTTONUP)[0]).y, 1070 - 140);
    EXPECT_TRUE(second.Of(WM_MOUSEMOVE).empty());
    EXPECT_TRUE(frame.Of(WM_MOUSEMOVE).empty());
    EXPECT_EQ(child.Of(WM_CAPTURECHANGED).size(), 1u);
}

TEST_F(CaptureTest, AfterReleaseInputFollowsTheCursorAgain) {
    SetCapture(child);
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    Headless::InjectMouse(WM_MOUSEMOVE, {750, 150});
    Pump();
    EXPECT_TRUE(child.Of(WM_MOUSEMOVE).empty());
    EXPECT_EQ(second.Of(WM_MOUSEMOVE).size(), 1u);
}

// A window whose class shows the wait cursor, so that its class cursor is told from the arrow.
class WaitClassWindow : public RecordingWindow {
protected:
    WNDCLASS GetWindowClass() const override {
        WNDCLASS windowClass = RecordingWindow::GetWindowClass();
        windowClass.hCursor = LoadCursor(SystemCursor::Wait);
        return windowClass;
    }
};

// A cursor set with SetCursor lasts until mouse input is taken off the queue for a window; that
// window's class cursor shows then. Under capture, and for messages a program posted, the
// cursor stays.
TEST_F(CaptureTest, ASetCursorLastsUntilMouseInputReachesAWindow) {
    WaitClassWindow waiting;
    ASSERT_TRUE(waiting.Create(nullptr, Rect(100, 500, 200, 200), "waiting", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    Pump();
    enum class Input { None, Taken, OnlyPeeked, Posted, TakenUnderCapture };
    struct Case {
        const char* name;
        SystemCursor set;
        Input input;
        UINT message;
        POINT screen;
        SystemCursor expected;
    };
    const POINT overWaiting{150, 550}, overChild{160, 150};
    const Case cases[] = {
        {"no input", SystemCursor::Arrow, Input::None, 0, overWaiting, SystemCursor::Arrow},
        {"a move: the class's wait cursor", SystemCursor::Arrow, Input::Taken, WM_MOUSEMOVE, overWaiting,
         SystemCursor::Wait},
        {"a press too", SystemCursor::Arrow, Input::Taken, WM_LBUTTONDOWN, overWaiting, SystemCursor::Wait},
        {"a move over a window of the default class: the arrow", SystemCursor::Wait, Input::Taken, WM_MOUSEMOVE,
         overChild, SystemCursor::Arrow},
        {"a move still queued", SystemCursor::Arrow, Input::OnlyPeeked, WM_MOUSEMOVE, overWaiting, SystemCursor::Arrow},
        {"a move a program posted", SystemCursor::Arrow, Input::Posted, WM_MOUSEMOVE, overWaiting, SystemCursor::Arrow},
        {"a move under capture", SystemCursor::Arrow, Input::TakenUnderCapture, WM_MOUSEMOVE, overWaiting,
         SystemCursor::Arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCursor(LoadCursor(c.set));
        MSG msg;
        switch (c.input) {
        case Input::None:
            break;
        case Input::Taken:
            Headless::InjectMouse(c.message, c.screen);
            Pump();
            break;
        case Input::OnlyPeeked:
            Headless::InjectMouse(c.message, c.screen);
            ASSERT_TRUE(PeekMessage(msg, PM_NOREMOVE));
            break;
        case Input::Posted:
            PostMessage(waiting, c.message, 0, MAKELPARAM(50, 50));
            Pump();
            break;
        case Input::TakenUnderCapture:
            SetCapture(waiting);
            Headless::InjectMouse(c.message, c.screen);
            Pump();
            break;
        }
        EXPECT_EQ(Headless::CurrentCursor(), c.expected);
        ReleaseCapture();
        Pump();
    }
}

TEST_F(CaptureTest, CursorPositionInClientCoordinates) {
    RecordingWindow atOrigin;
    ASSERT_TRUE(atOrigin.Create(nullptr, Rect(0, 0, 50, 50), "origin", WS_OVERLAPPEDWINDOW));
    struct Case {
        POINT screen;
        HWND window;
        POINT expected;
    };
    const Case cases[] = {
        {{300, 200}, atOrigin, {300, 200}},   // client origin at the screen origin: unchanged
        {{300, 200}, child, {150, 60}},
        {{20, 30}, child, {-130, -110}},   // left of and above the window
    };
    for (const Case& c : cases) {
        Headless::SetCursorPos(c.screen);
        const POINT p = Util::GetCursorPositionPOINT(c.window);
        EXPECT_EQ(p.x, c.expected.x) << "screen " << c.screen.x << "," << c.screen.y;
        EXPECT_EQ(p.y, c.expected.y) << "screen " << c.screen.x << "," << c.screen.y;
    }
}

TEST_F(CaptureTest, CursorPositionOfAWindowThatIsGoneRaises) {
    const HWND gone = child.Handle();
    child.DestroyWindow();
    try {
        Util::GetCursorPositionPOINT(gone);
        FAIL() << "no exception";
    } catch (const ApplicationException& e) {
        EXPECT_EQ(e.LocationText(), "Util::GetCursorPositionPOINT (24)");
    }
}

}   // namespace
