// SPDX-License-Identifier: MIT
#pragma once

namespace sof2::test {

// Stand-ins for the look at the system's processes.
inline bool GameNotRunning() { return false; }
inline bool GameRunning() { return true; }

// The question asked before a write while the game runs, as transcribed.
inline constexpr const char* kRunningGameQuestion =
    "ask: SOF2 is running: it rewrites sof2mp.cfg when a setting changes and when it quits, so this change may be "
    "lost. Write anyway?";

}  // namespace sof2::test
