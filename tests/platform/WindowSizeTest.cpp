// SPDX-License-Identifier: GPL-3.0-or-later
// When a window hears of its size: at creation for pop-ups and child windows, at the first
// showing for overlapped windows; and the size a minimised window reports.

#include <algorithm>
#include <string>

#include "PlatformTestSupport.h"
#include "platform/Headless.h"

namespace {

constexpr int kWidth = 300, kHeight = 200;

// "restored 300x200": each WM_SIZE the window got, in order.
std::vector<std::string> Sizes(const RecordingWindow& window) {
    std::vector<std::string> sizes;
    for (const RecordingWindow::Received& r : window.Of(WM_SIZE)) {
        const char* kind = r.wParam == SIZE_MINIMIZED   ? "minimized"
                           : r.wParam == SIZE_MAXIMIZED ? "maximized"
                                                        : "restored";
        sizes.push_back(std::string(kind) + " " + std::to_string(LOWORD(r.lParam)) + "x" +
                        std::to_string(HIWORD(r.lParam)));
    }
    return sizes;
}

std::string ClientSize(HWND window) {
    RECT client;
    GetClientRect(window, client);
    return std::to_string(client.right) + "x" + std::to_string(client.bottom);
}

TEST_F(HeadlessTest, AnOverlappedWindowHearsOfItsSizeWhenFirstShownOthersAtCreation) {
    RecordingWindow parent;
    ASSERT_TRUE(parent.Create(nullptr, Rect(0, 0, 800, 600), "parent", WS_POPUP | WS_VISIBLE));
    const std::string restored = "restored 300x200";
    const std::string maximized =
        "maximized " + std::to_string(Headless::kScreenWidth) + "x" + std::to_string(Headless::kScreenHeight);
    struct Case {
        const char* name;
        DWORD style;
        int show;   // the first showing
        std::vector<std::string> atCreation;
        std::vector<std::string> afterShowing;   // the sizes the showing added
    };
    const Case cases[] = {
        {"hidden overlapped", WS_OVERLAPPEDWINDOW, SW_SHOW, {}, {restored}},
        {"hidden overlapped, shown maximised", WS_OVERLAPPEDWINDOW, SW_SHOWMAXIMIZED, {}, {maximized}},
        {"overlapped created visible", WS_OVERLAPPEDWINDOW | WS_VISIBLE, SW_SHOW, {restored}, {}},
        {"pop-up", WS_POPUP, SW_SHOW, {restored}, {}},
        {"child", WS_CHILD, SW_SHOW, {restored}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindow window;
        ASSERT_TRUE(window.Create((c.style & WS_CHILD) ? parent.Handle() : nullptr, Rect(10, 10, kWidth, kHeight), "",
                                  c.style));
        EXPECT_EQ(Sizes(window), c.atCreation);
        window.received.clear();
        ShowWindow(window, c.show);
        // The state change and the first showing may each tell the same size.
        std::vector<std::string> afterShowing = Sizes(window);
        afterShowing.erase(std::unique(afterShowing.begin(), afterShowing.end()), afterShowing.end());
        EXPECT_EQ(afterShowing, c.afterShowing);
        // Only the first showing tells the size.
        window.received.clear();
        ShowWindow(window, SW_HIDE);
        ShowWindow(window, SW_SHOW);
        EXPECT_TRUE(Sizes(window).empty());
    }
}

TEST_F(HeadlessTest, AMinimisedWindowHasNoClientAreaUntilItIsRestored) {
    RecordingWindow window;
    ASSERT_TRUE(window.Create(nullptr, Rect(10, 10, kWidth, kHeight), "", WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    const std::string screen = std::to_string(Headless::kScreenWidth) + "x" + std::to_string(Headless::kScreenHeight);
    struct Step {
        int command;
        std::string size;   // the WM_SIZE it sends
        std::string client;
    };
    const Step steps[] = {
        {SW_MINIMIZE, "minimized 0x0", "0x0"},
        {SW_RESTORE, "restored 300x200", "300x200"},
        {SW_SHOWMAXIMIZED, "maximized " + screen, screen},
        {SW_MINIMIZE, "minimized 0x0", "0x0"},
        {SW_RESTORE, "maximized " + screen, screen},   // back to the state it had
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        window.received.clear();
        ShowWindow(window, step.command);
        EXPECT_EQ(Sizes(window), std::vector<std::string>{step.size});
        EXPECT_EQ(ClientSize(window), step.client);
    }
}

}   // namespace
