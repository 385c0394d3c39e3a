// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/DateTime.h"

#include "foundation/SystemCalls.h"

// The clock reading is masked with kTicksMask, then combined with the kKindUtc flag.
DateTime DateTime::UtcNow() { return DateTime((SystemCalls::UtcTicksNow() & kTicksMask) | kKindUtc); }

TimeSpan DateTime::Subtract(const DateTime& earlier) const { return TimeSpan(Ticks() - earlier.Ticks()); }
