// SPDX-License-Identifier: MIT
#pragma once

#include "forms/event_waiter.h"

namespace sof2 {

// Waits the given seconds on a monotonic clock, handling window events
// meanwhile; returns at once for zero or fewer seconds.
void Pause(int seconds, EventWaiter& waiter);

}  // namespace sof2
