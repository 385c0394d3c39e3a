// SPDX-License-Identifier: GPL-3.0-or-later
// Window timers on the headless clock: the period, the window, late and killed timers.

#include "PlatformTestSupport.h"
#include "platform/Headless.h"

namespace {

// Two top-level windows, so each test can check that a timer reaches only its own window; the
// clock moves only through Headless::AdvanceClock, which keeps every expected time exact.
class TimerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(withTimer.Create(nullptr, Rect(0, 0, 100, 100), "timer", WS_OVERLAPPEDWINDOW));
        ASSERT_TRUE(other.Create(nullptr, Rect(0, 0, 100, 100), "other", WS_OVERLAPPEDWINDOW));
    }

    // Counts the WM_TIMER messages the window has recorded since its list was last cleared.
    size_t Ticks(const RecordingWindow& window) const { return window.Of(WM_TIMER).size(); }

    RecordingWindow withTimer;
    RecordingWindow other;
};

TEST_F(TimerTest, FiresEachPeriodOnlyForItsWindow) {
    ASSERT_EQ(SetTimer(withTimer, 1, 1000), 1u);

    // 999 ms is one short of the period, so Pump finds nothing due; the next millisecond reaches
    // 1000 and brings the first tick, with the timer's id as wParam.
    Headless::AdvanceClock(999);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 0u);

    Headless::AdvanceClock(1);
    Pump();
    ASSERT_EQ(Ticks(withTimer), 1u);
    EXPECT_EQ(withTimer.Of(WM_TIMER)[0].wParam, 1u);

    Headless::AdvanceClock(1000);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 2u);
    EXPECT_EQ(Ticks(other), 0u);
}

// Any id is a timer, 0 too; success is a nonzero answer, the id itself when it has one.
TEST_F(TimerTest, IdZeroIsATimerLikeAnyOther) {
    struct Case {
        UINT_PTR id;
        UINT_PTR answer;
    };
    // Id 0 answers 1, because a zero answer would mean failure; id 7 answers 7.
    for (const Case c : {Case{0, 1}, Case{7, 7}}) {
        SCOPED_TRACE(c.id);
        // Clearing keeps the count to this case's tick alone.
        withTimer.received.clear();
        ASSERT_EQ(SetTimer(withTimer, c.id, 100), c.answer);
        Headless::AdvanceClock(100);
        Pump();
        ASSERT_EQ(Ticks(withTimer), 1u);
        EXPECT_EQ(withTimer.Of(WM_TIMER)[0].wParam, c.id);
        EXPECT_TRUE(KillTimer(withTimer, c.id));
    }
}

TEST_F(TimerTest, WaitingForAMessageWaitsForTheNextDueTimer) {
    SetTimer(withTimer, 1, 1000);
    const uint32_t start = GetTickCount();
    MSG msg;
    // With nothing queued, GetMessage moves the clock on to the next due timer: the first message
    // arrives at start + 1000, the second at start + 2000.
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_EQ(msg.hwnd, withTimer.Handle());
    EXPECT_EQ(GetTickCount() - start, 1000u);
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(GetTickCount() - start, 2000u);
}

TEST_F(TimerTest, ALateTimerFiresOnceAndKeepsItsPeriod) {
    SetTimer(withTimer, 1, 1000);
    // Three periods late still gives only one tick.
    Headless::AdvanceClock(3500);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 1u);
    // The next tick is due a full period after the late one, at 4500 ms rather than 4000, so 999
    // ms more is not enough.
    Headless::AdvanceClock(999);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 1u);
    Headless::AdvanceClock(1);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 2u);
}

TEST_F(TimerTest, KilledOrDestroyedTimersStop) {
    SetTimer(withTimer, 1, 1000);
    SetTimer(other, 1, 1000);
    EXPECT_TRUE(KillTimer(withTimer, 1));
    // The first kill removed the timer, so a second kill of the same id finds none.
    EXPECT_FALSE(KillTimer(withTimer, 1));
    // Destroying the window takes its timer with it, so 5000 ms later neither window has a tick.
    other.DestroyWindow();
    Headless::AdvanceClock(5000);
    Pump();
    EXPECT_EQ(Ticks(withTimer), 0u);
    EXPECT_EQ(Ticks(other), 0u);
}

}   // namespace
