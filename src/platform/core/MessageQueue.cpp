// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/MessageQueue.h"

#include <algorithm>

#include "platform/core/WindowRecord.h"

// Holds the thread's pending messages and timers and hands them out one at a time through Take.
// Post and PostMouse append to one deque in arrival order, PostMouse folding a new mouse move into
// a move still waiting at the back; timers live in a map keyed by window handle value and id. Take
// returns posted messages first, then a quit, then a paint, then the most overdue timer. Due times
// are unsigned milliseconds that may wrap, so they are compared through signed differences.
void MessageQueue::Post(const MSG& msg) { posted.push_back({msg, false}); }

void MessageQueue::PostMouse(const MSG& msg) {
    // Only the back entry is checked: move, click, move to the same window keeps both moves.
    if (msg.message == WM_MOUSEMOVE && !posted.empty()) {
        const MSG& last = posted.back().msg;
        if (last.message == WM_MOUSEMOVE && last.hwnd == msg.hwnd)
            posted.pop_back();
    }
    posted.push_back({msg, true});
}

void MessageQueue::SetTimer(HWND window, UINT_PTR id, UINT elapse, uint32_t now) {
    // Assigning over an existing key restarts the timer from now.
    timers[{HandleValue(window), id}] = Timer{elapse, now + elapse};
}

bool MessageQueue::KillTimer(HWND window, UINT_PTR id) {
    std::erase_if(posted, [&](const Taken& t) {
        return t.msg.hwnd == window && t.msg.message == WM_TIMER && t.msg.wParam == id;
    });
    return timers.erase({HandleValue(window), id}) > 0;
}

void MessageQueue::DropTimers(HWND window) {
    const uintptr_t key = HandleValue(window);
    // Every key from (window, 0) up to the next handle value covers each id of that window.
    timers.erase(timers.lower_bound({key, 0}), timers.lower_bound({key + 1, 0}));
}

std::optional<int> MessageQueue::NextTimerDelay(uint32_t now) const {
    std::optional<int> delay;
    for (const auto& [key, timer] : timers) {
        // The signed difference survives wrap-around: due 5 at now 0xFFFFFFFE leaves 7.
        const int32_t left = static_cast<int32_t>(timer.due - now);
        const int d = std::max(left, 0);
        if (!delay || d < *delay)
            delay = d;
    }
    return delay;
}

std::optional<MessageQueue::Taken> MessageQueue::Take(bool remove, uint32_t now,
                                                      const std::function<HWND()>& invalidWindow) {
    if (!posted.empty()) {
        const Taken taken = posted.front();
        if (remove)
            posted.pop_front();
        return taken;
    }
    if (quitCode) {
        MSG msg;
        msg.message = WM_QUIT;
        msg.wParam = static_cast<WPARAM>(*quitCode);
        msg.time = now;
        // A peek leaves the quit pending, so the next removing call still returns it.
        if (remove)
            quitCode.reset();
        return Taken{msg};
    }
    if (const HWND invalid = invalidWindow()) {
        MSG msg;
        msg.hwnd = invalid;
        msg.message = WM_PAINT;
        msg.time = now;
        return Taken{msg};
    }
    // The most overdue timer fires; on a tie the first window, then the lowest id.
    Timer* due = nullptr;
    TimerKey dueKey{};
    // Starting at -1 lets a timer due exactly now (lateness 0) fire; strict comparison keeps the
    // first on a tie.
    int32_t mostLate = -1;
    for (auto& [key, timer] : timers) {
        const int32_t late = static_cast<int32_t>(now - timer.due);
        if (late > mostLate) {
            mostLate = late;
            due = &timer;
            dueKey = key;
        }
    }
    if (!due || mostLate < 0)
        return std::nullopt;
    if (remove) {
        // A late timer fires once, not once per missed period.
        due->due += due->elapse;
        if (static_cast<int32_t>(due->due - now) <= 0)
            due->due = now + due->elapse;
    }
    MSG msg;
    msg.hwnd = ToHwnd(dueKey.first);
    msg.message = WM_TIMER;
    msg.wParam = dueKey.second;
    msg.time = now;
    return Taken{msg};
}
