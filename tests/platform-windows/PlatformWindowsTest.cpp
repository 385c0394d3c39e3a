// SPDX-License-Identifier: GPL-3.0-or-later
// The platform layer on the real system (under Wine with a display): what the game relies on of
// classes, creation, the message loop, timers, painting, capture and the modal panel.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "SystemProbe.h"
#include "foundation/ApplicationException.h"
#include "platform/CursorPosition.h"
#include "platform/DialogImpl.h"
#include "platform/Input.h"
#include "platform/MessageLoop.h"
#include "platform/Paint.h"
#include "platform/PlatformTestSupport.h"
#include "platform/Sound.h"
#include "platform/WaitCursor.h"
#include "platform/WindowClassRegistry.h"

namespace {

// A private message that ends a test's traffic: the loop test's window posts quit code 1001 on it,
// and the scripted panel ends its dialog with its wParam as the result.
constexpr UINT kFinish = WM_APP + 1;
// Ends a wait that something never ended, so a fault fails the test instead of hanging it.
constexpr UINT_PTR kWatchdog = 99;

// Each test runs inside its own PlatformSession, and SetUp fails the test at once when the session
// could not start, for example when Wine has no display.
class PlatformWindowsTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so no test touches windows without a session.
    void SetUp() override { ASSERT_TRUE(session.Started()) << "no display for Wine"; }

    // Runs the thread's messages until `done`, or until the watchdog fires on `window`.
    static bool RunUntil(HWND window, const std::function<bool()>& done) {
        // The watchdog ticks on `window` itself, so its WM_TIMER arrives in this thread's queue
        // with that handle and id and can be recognised below.
        SetTimer(window, kWatchdog, 5000);
        MSG msg;
        // `done` is checked before each wait, so a condition already met returns without blocking;
        // GetMessage returning false on WM_QUIT also ends the loop.
        while (!done() && GetMessage(msg)) {
            // The watchdog tick is not dispatched: the loop stops and the result below is false
            // unless the condition happened to become true meanwhile.
            if (msg.message == WM_TIMER && msg.hwnd == window && msg.wParam == kWatchdog)
                break;
            TranslateMessage(msg);
            DispatchMessage(msg);
        }
        // Killing the watchdog keeps a leftover tick from cutting short a later RunUntil on the
        // same window.
        KillTimer(window, kWatchdog);
        // The condition is evaluated again rather than remembered, so a break by the watchdog
        // reports whether the wait really succeeded.
        return done();
    }

    // The session lives as long as the fixture, and its end destroys the windows still left, as
    // the shutdown test checks.
    PlatformSession session{"Tessiva_Test"};
};

// A 32-bit premultiplied buffer whose every pixel tells its place: 0xFF, x, y, 0x40.
struct CoordinateBuffer {
    // Stride is in bytes: width 64 with 3 pad words gives (64 + 3) * 4 = 268 bytes, that is 67
    // words per row.
    CoordinateBuffer(int width, int height, int padWords)
        : width(width), height(height), stride((width + padWords) * 4) {
        // Pad words keep 0xFF000000, opaque black, so a row read with the wrong stride would show
        // black or shifted colours.
        words.assign(static_cast<size_t>(stride / 4 * height), 0xFF000000u);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                words[static_cast<size_t>(y * stride / 4 + x)] = Colour(x, y) | 0xFF000000u;
    }
    // Red carries x and green carries y, so Colour(5, 3) is 0x050340; each coordinate must stay
    // below 256, which the 64 x 40 buffers here do.
    static uint32_t Colour(int x, int y) { return (uint32_t(x) << 16) | (uint32_t(y) << 8) | 0x40; }
    // The view points into `words`, so it is valid only while this buffer lives and is not
    // resized.
    PixelBuffer View() const { return PixelBuffer{words.data(), width, height, stride}; }

    int width, height, stride;
    std::vector<uint32_t> words;
};

TEST_F(PlatformWindowsTest, ClassesCreationTextAndTheWindowTree) {
    WNDCLASS duplicate;
    duplicate.className = "PlatformTest_Frame";
    duplicate.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProc(w, m, wp, lp); };
    // One name registers once: the same class again is refused, and so is an empty class name.
    ASSERT_TRUE(RegisterClass(duplicate));
    EXPECT_FALSE(RegisterClass(duplicate));
    duplicate.className.clear();
    EXPECT_FALSE(RegisterClass(duplicate));

    RecordingWindow frame;
    CREATESTRUCT seen;
    int marker = 0;
    // The CREATESTRUCT is copied during WM_CREATE because lParam points to it only for that call.
    frame.react = [&](UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            seen = *reinterpret_cast<const CREATESTRUCT*>(lParam);
        return std::nullopt;
    };
    // The title is UTF-8, so reading it back checks that non-ASCII text survives the round trip.
    const std::string title = "Tessiva Orlune \xC3\xA9\xE2\x9C\x93";   // é and a check mark
    const HWND window =
        frame.Create(nullptr, Rect(40, 30, 400, 300), title, WS_OVERLAPPEDWINDOW, WS_EX_APPWINDOW, &marker);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(seen.lpCreateParams, &marker);
    EXPECT_EQ(seen.hwndParent, nullptr);
    EXPECT_EQ(seen.style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(seen.exStyle & WS_EX_APPWINDOW, WS_EX_APPWINDOW);
    EXPECT_EQ(seen.cx, 400);
    EXPECT_EQ(GetWindowText(window), title);
    // FromHandle maps the handle back to the object that created the window.
    EXPECT_EQ(WindowImpl::FromHandle(window), &frame);

    WNDCLASS registered;
    ASSERT_TRUE(GetClassInfo(GetClassName(window), registered));
    // COLOR_WINDOW + 1 is the system-colour form of a class background brush.
    EXPECT_EQ(registered.hbrBackground, COLOR_WINDOW + 1);
    EXPECT_TRUE(TopLevelWindowOfClassExists(GetClassName(window)));

    RecordingWindow page;
    // The child sits at (10, 20) in the frame's client area and is 100 x 50, which its client
    // rectangle must match.
    const HWND child = page.Create(window, Rect(10, 20, 100, 50), "", WS_CHILD | WS_VISIBLE);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetParent(child), window);
    EXPECT_EQ(GetAncestorRoot(child), window);
    RECT client;
    ASSERT_TRUE(GetClientRect(child, client));
    EXPECT_EQ(client.right, 100);
    EXPECT_EQ(client.bottom, 50);
    // A child shows only while its top-level window does.
    EXPECT_FALSE(IsWindowVisible(child));
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(child));
    // Client (3, 4) in the child goes to the screen and back into the frame's client area, which
    // adds the child's offset: (3 + 10, 4 + 20) = (13, 24).
    POINT point{3, 4};
    ASSERT_TRUE(ClientToScreen(child, point));
    ASSERT_TRUE(ScreenToClient(window, point));
    EXPECT_EQ(point.x, 13);
    EXPECT_EQ(point.y, 24);

    // The parent's WM_DESTROY comes before the child's; both objects let go of their handles.
    ASSERT_TRUE(DestroyWindow(window));
    // Only the frame is destroyed, yet both objects drop their handles, because the child is
    // destroyed with its parent.
    EXPECT_EQ(frame.Handle(), nullptr);
    EXPECT_EQ(page.Handle(), nullptr);
    EXPECT_FALSE(IsWindow(child));
    // Each kind of destroy message reaches the child exactly once.
    EXPECT_EQ(page.Of(WM_DESTROY).size(), 1u);
    EXPECT_EQ(page.Of(WM_NCDESTROY).size(), 1u);
    EXPECT_FALSE(TopLevelWindowOfClassExists(GetClassName(window)));
}

TEST_F(PlatformWindowsTest, CreationRefusedByWmCreateGivesNoWindow) {
    RecordingWindow refusing;
    refusing.react = [](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_CREATE)
            return -1;
        return std::nullopt;
    };
    EXPECT_EQ(refusing.Create(nullptr, Rect(0, 0, 50, 50), "", WS_POPUP), nullptr);
    EXPECT_EQ(refusing.Handle(), nullptr);
    // Even a refused window gets its single WM_NCDESTROY, which is where the object lets go of the
    // handle.
    EXPECT_EQ(refusing.Of(WM_NCDESTROY).size(), 1u);

    RecordingWindow orphan;
    // A WS_CHILD window with no parent is refused.
    EXPECT_EQ(orphan.Create(nullptr, Rect(0, 0, 50, 50), "", WS_CHILD), nullptr);
}

// A filter that swallows one kind of message, and an idle handler that starts the traffic once.
class Traffic : public MessageFilter, public IdleHandler {
public:
    explicit Traffic(HWND window) : window(window) {}
    // Returning true from the filter keeps the message from being dispatched, so the window never
    // records it.
    bool PreTranslateMessage(MSG& msg) override {
        if (msg.message != kSwallowed)
            return false;
        ++swallowed;
        return true;
    }
    bool OnIdle() override {
        // Only the first idle call posts, and in this order: the swallowed message comes first, so
        // the filter has seen it before kFinish makes the window post quit.
        if (idleCalls++ == 0) {
            PostMessage(window, kSwallowed, 0, 0);
            PostMessage(window, kFinish, 0, 0);
        }
        return false;
    }
    // Distinct from kFinish, so swallowing it leaves the ending message alone.
    static constexpr UINT kSwallowed = WM_APP + 2;
    HWND window;
    int swallowed = 0;
    int idleCalls = 0;
};

TEST_F(PlatformWindowsTest, LoopRunsFiltersBeforeDispatchIdlesWhenEmptyAndEndsWithTheQuitCode) {
    RecordingWindow window;
    window.react = [](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == kFinish)
            PostQuitMessage(1001);
        return std::nullopt;
    };
    ASSERT_TRUE(window.Create(nullptr, Rect(0, 0, 50, 50), "", WS_POPUP));
    MessageLoop loop;
    // Registering the loop makes GetMessageLoop return it; it is removed after Run so later tests
    // find no stale loop.
    ASSERT_TRUE(AddMessageLoop(&loop));
    Traffic traffic(window);
    GetMessageLoop()->AddMessageFilter(&traffic);
    GetMessageLoop()->AddIdleHandler(&traffic);

    // Run returns the code from PostQuitMessage(1001) sent by the window's kFinish handler.
    EXPECT_EQ(loop.Run(), 1001);
    RemoveMessageLoop();
    EXPECT_EQ(traffic.swallowed, 1);
    // At least once, since the loop may go idle more than once before the quit arrives.
    EXPECT_GE(traffic.idleCalls, 1);
    EXPECT_TRUE(window.Of(Traffic::kSwallowed).empty());
    EXPECT_EQ(window.Of(kFinish).size(), 1u);
}

TEST_F(PlatformWindowsTest, TimerTicksWithItsIdUntilKilled) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create(nullptr, Rect(0, 0, 50, 50), "", WS_POPUP));
    // SetTimer gives back the id it was asked for, here 1.
    EXPECT_EQ(SetTimer(window, 1, 10), 1u);
    // Two ticks prove that the timer repeats rather than firing once.
    EXPECT_TRUE(RunUntil(window, [&] { return window.Of(WM_TIMER).size() >= 2; }));
    EXPECT_EQ(window.Of(WM_TIMER).front().wParam, 1u);
    EXPECT_TRUE(KillTimer(window, 1));
    // A second kill of the same id fails because the timer is gone, and id 7 was never set.
    EXPECT_FALSE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 7));
}

TEST_F(PlatformWindowsTest, BitBltShowsTheBufferRectangleAtOnce) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create(nullptr, Rect(20, 20, 200, 120), "", WS_POPUP | WS_VISIBLE));
    // The first paint is done before the test draws, so it has already happened when the pixels
    // are read.
    UpdateWindow(window);
    // A padded row (stride beyond width * 4) must not shear the picture.
    for (const int pad : {0, 3}) {
        const CoordinateBuffer buffer(64, 40, pad);
        const HDC dc = GetDC(window);
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(WindowFromDC(dc), window.Handle());
        // The fill's alpha byte is dropped when read, so the probes expect 0x102030 outside the
        // copied area.
        ASSERT_TRUE(FillRect(dc, Rect(0, 0, 200, 120), 0xFF102030));
        // Destination (10, 20), 30 x 12, from source (5, 3): screen x 10..39 and y 20..31 show
        // source x 5..34 and y 3..14.
        ASSERT_TRUE(BitBlt(dc, 10, 20, 30, 12, buffer.View(), 5, 3));
        // Source x 60 plus width 10 reaches 70, past the 64-pixel width, so the copy is refused.
        EXPECT_FALSE(BitBlt(dc, 0, 0, 10, 10, buffer.View(), 60, 0));   // beyond the buffer
        ReleaseDC(window, dc);

        struct Case {
            int x, y;
            uint32_t expected;
        };
        // Each corner of the copy, traced as in (39, 31) to (39 - 10 + 5, 31 - 20 + 3) = (34, 14),
        // plus one pixel just outside each side, which must keep the fill.
        const Case cases[] = {
            {10, 20, CoordinateBuffer::Colour(5, 3)},
            {39, 20, CoordinateBuffer::Colour(34, 3)},
            {10, 31, CoordinateBuffer::Colour(5, 14)},
            {39, 31, CoordinateBuffer::Colour(34, 14)},
            {9, 20, 0x102030},
            {40, 31, 0x102030},
            {10, 32, 0x102030},
        };
        for (const Case& c : cases)
            EXPECT_EQ(SystemProbe::ShownColour(window, c.x, c.y), c.expected)
                << "pad " << pad << " at " << c.x << "," << c.y;
    }
}

TEST_F(PlatformWindowsTest, PaintMessageBringsTheInvalidAreaAndValidatesIt) {
    RecordingWindow window;
    std::vector<PAINTSTRUCT> paints;
    window.react = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message != WM_PAINT)
            return std::nullopt;
        PAINTSTRUCT paint;
        EXPECT_NE(BeginPaint(window, paint), nullptr);
        paints.push_back(paint);
        EndPaint(window, paint);
        return 0;
    };
    ASSERT_TRUE(window.Create(nullptr, Rect(20, 20, 200, 120), "", WS_POPUP | WS_VISIBLE));
    UpdateWindow(window);
    // The creation's paint and messages are cleared so that only the invalidation below is
    // counted.
    paints.clear();
    window.received.clear();

    // Rect takes left, top, width and height, so this area's bottom is 6 + 10 = 16.
    const RECT area = Rect(5, 6, 20, 10);
    // Asking for erasure makes the paint bring exactly one WM_ERASEBKGND.
    ASSERT_TRUE(InvalidateRect(window, &area, true));
    ASSERT_TRUE(UpdateWindow(window));
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].rcPaint.left, 5);
    EXPECT_EQ(paints[0].rcPaint.bottom, 16);
    EXPECT_EQ(window.Of(WM_ERASEBKGND).size(), 1u);
    UpdateWindow(window);   // nothing is invalid any more
    EXPECT_EQ(paints.size(), 1u);
}

TEST_F(PlatformWindowsTest, CaptureKeepsADragAliveOutsideTheWindow) {
    RecordingWindow window;
    // Capture is taken on press and released on release, as a drag would do.
    window.react = [&](UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (message == WM_LBUTTONDOWN)
            SetCapture(window);
        if (message == WM_LBUTTONUP)
            ReleaseCapture();
        return std::nullopt;
    };
    // A borderless pop-up, so its client origin is its window origin (100, 100): screen (150, 150)
    // is client (50, 50).
    ASSERT_TRUE(window.Create(nullptr, Rect(100, 100, 200, 150), "", WS_POPUP | WS_VISIBLE));
    SetActiveWindow(window);
    SystemProbe::MouseMove(150, 150);
    SystemProbe::LeftButton(true);
    // The press is real input, so the test waits until it has been dispatched and the handler has
    // taken capture.
    ASSERT_TRUE(RunUntil(window, [&] { return GetCapture() == window.Handle(); }));
    // (500, 420) lies past the window's right edge at 300 and bottom edge at 250.
    SystemProbe::MouseMove(500, 420);
    SystemProbe::LeftButton(false);
    ASSERT_TRUE(RunUntil(window, [&] { return !window.Of(WM_LBUTTONUP).empty(); }));

    EXPECT_EQ(GET_X_LPARAM(window.Of(WM_LBUTTONDOWN).front().lParam), 50);
    // The release outside arrives in client coordinates beyond the window's size.
    const LPARAM up = window.Of(WM_LBUTTONUP).front().lParam;
    // Both coordinates are relative to the client origin: 500 - 100 = 400 and 420 - 100 = 320.
    EXPECT_EQ(GET_X_LPARAM(up), 400);
    EXPECT_EQ(GET_Y_LPARAM(up), 320);
    EXPECT_EQ(GetCapture(), nullptr);
    // After release the cursor position is still reported in the window's client coordinates,
    // outside its size.
    EXPECT_EQ(Util::GetCursorPositionPOINT(window).x, 400);
}

// A panel that records what it sees and follows a script run from its own timer.
class ScriptedPanel : public DialogImpl {
public:
    // Every message is recorded before handling, so the test can later tell which ones arrived.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        seen.push_back(message);
        switch (message) {
        case WM_INITDIALOG:
            // The template's rectangle is kept before the panel moves and resizes itself to 300 x
            // 200 at (300, 200).
            GetWindowRect(Handle(), templateRect);
            MoveWindow(Handle(), 300, 200, 300, 200, false);
            // The script runs from a timer so that it starts only once the modal loop is running.
            SetTimer(Handle(), 1, 10);
            return FALSE;
        case WM_TIMER:
            // The timer is killed on its first tick, so the script runs exactly once.
            KillTimer(Handle(), 1);
            whileUp(*this);
            return 0;
        case WM_CLOSE:
            return 0;   // only the script ends the panel
        case kFinish:
            // The value in wParam becomes what DoModal returns.
            EndDialog(static_cast<INT_PTR>(wParam));
            return 0;
        default:
            return DialogImpl::WindowProc(message, wParam, lParam);
        }
    }
    bool Saw(UINT message) const { return std::find(seen.begin(), seen.end(), message) != seen.end(); }

    std::function<void(ScriptedPanel&)> whileUp;
    std::vector<UINT> seen;
    RECT templateRect;
};

TEST_F(PlatformWindowsTest, ModalPanelBlocksDisablesTheOwnersFrameAndReturnsItsEnding) {
    RecordingWindow frame, page;
    ASSERT_TRUE(frame.Create(nullptr, Rect(50, 50, 700, 500), "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    // The panel is opened on the child page, so its owner must be found as the page's frame.
    ASSERT_TRUE(page.Create(frame, Rect(0, 0, 600, 400), "", WS_CHILD | WS_VISIBLE));

    ScriptedPanel panel;
    HWND panelWindow = nullptr, panelOwner = nullptr;
    bool frameEnabledWhileUp = true, survivedClose = false;
    RECT client;
    panel.whileUp = [&](ScriptedPanel& p) {
        panelWindow = p.Handle();
        // For an owned pop-up, GetParent gives the owner.
        panelOwner = GetParent(p);
        frameEnabledWhileUp = IsWindowEnabled(frame);
        GetClientRect(p, client);
        // The close command is the panel's to refuse; the window must outlive it.
        SendMessage(p, WM_CLOSE, 0, 0);
        survivedClose = IsWindow(p);
        // Posted, not sent, so the panel ends from its modal loop after the script has returned.
        PostMessage(p, kFinish, 37, 0);
    };

    EXPECT_EQ(panel.DoModal(page), 37);
    EXPECT_EQ(panelOwner, frame.Handle());   // the page's frame owns the panel
    EXPECT_FALSE(frameEnabledWhileUp);
    EXPECT_TRUE(survivedClose);
    // The frame, disabled while the panel is up, is enabled again once DoModal returns.
    EXPECT_TRUE(IsWindowEnabled(frame));
    EXPECT_FALSE(IsWindow(panelWindow));
    EXPECT_EQ(panel.Handle(), nullptr);
    // The template's pop-up has no caption or border, and the panel sized itself.
    EXPECT_GT(panel.templateRect.right - panel.templateRect.left, 300);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    EXPECT_TRUE(panel.Saw(WM_SIZE));
    EXPECT_FALSE(panel.Saw(WM_CREATE));   // the system's dialog procedure starts at WM_INITDIALOG
}

TEST_F(PlatformWindowsTest, ModalPanelWithoutAnOwnerWindowIsNotMade) {
    RecordingWindow gone;
    ASSERT_TRUE(gone.Create(nullptr, Rect(0, 0, 50, 50), "", WS_POPUP));
    const HWND stale = gone.Handle();
    gone.DestroyWindow();
    ScriptedPanel panel;
    // A stale owner handle gives -1, and no message ever reaches the panel.
    EXPECT_EQ(panel.DoModal(stale), -1);
    EXPECT_TRUE(panel.seen.empty());
}

TEST_F(PlatformWindowsTest, CursorsSoundAndCursorPositionFailures) {
    const HCURSOR arrow = LoadCursor(SystemCursor::Arrow);
    const HCURSOR wait = LoadCursor(SystemCursor::Wait);
    EXPECT_NE(arrow, nullptr);
    EXPECT_NE(wait, nullptr);
    EXPECT_NE(arrow, wait);
    // The arrow is set first, so a change made by WaitCursor shows.
    SetCursor(arrow);
    {
        // While `busy` is in scope the wait cursor is shown, so SetCursor returns it as the
        // previous cursor; after the scope it returns the arrow again.
        WaitCursor busy;
        EXPECT_EQ(SetCursor(wait), wait);
    }
    EXPECT_EQ(SetCursor(arrow), arrow);

    // SND_NODEFAULT makes a missing resource fail instead of playing the default sound.
    EXPECT_FALSE(PlaySound("NO_SUCH_SOUND", SND_RESOURCE | SND_ASYNC | SND_NODEFAULT));

    RecordingWindow gone;
    ASSERT_TRUE(gone.Create(nullptr, Rect(0, 0, 50, 50), "", WS_POPUP));
    const HWND stale = gone.Handle();
    gone.DestroyWindow();
    try {
        Util::GetCursorPositionPOINT(stale);
        ADD_FAILURE() << "no exception";
    } catch (const ApplicationException& e) {
        // The same location text the headless CaptureTest expects for a window that is gone.
        EXPECT_EQ(e.LocationText(), "Util::GetCursorPositionPOINT (24)");
    }
}

TEST_F(PlatformWindowsTest, ShutdownDestroysTheWindowsThatAreLeft) {
    RecordingWindow frame, page;
    {
        // The inner session ends at the closing brace with both windows still alive.
        PlatformSession inner("Tessiva_Test");
        ASSERT_TRUE(frame.Create(nullptr, Rect(0, 0, 200, 100), "", WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(page.Create(frame, Rect(0, 0, 100, 50), "", WS_CHILD));
    }
    EXPECT_EQ(frame.Handle(), nullptr);
    EXPECT_EQ(page.Handle(), nullptr);
    // The session's shutdown destroys the frame exactly once.
    EXPECT_EQ(frame.Of(WM_DESTROY).size(), 1u);
}

}   // namespace
