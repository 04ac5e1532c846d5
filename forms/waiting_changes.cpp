// SPDX-License-Identifier: MIT
#include "forms/waiting_changes.h"

#include <utility>

namespace sof2 {

WaitingChanges::WaitingChanges(std::function<Timer&()> timer, GameRunningCheck running, GameQuitWatch::StampCheck stamp,
                               std::function<void(std::size_t waiting)> shown)
    : timer_(std::move(timer)), running_(std::move(running)), stamp_(std::move(stamp)), shown_(std::move(shown)) {}

void WaitingChanges::Add(std::function<void()> write) {
    writes_.push_back(std::move(write));
    if (!watch_) {
        watch_.emplace(running_, stamp_);
        timer_().Start(kGameLook, [this] { Look(); });
    }
    shown_(writes_.size());
}

void WaitingChanges::Drop() {
    if (watch_) timer_().Stop();
    watch_.reset();
    writes_.clear();
    shown_(0);
}

void WaitingChanges::Look() {
    if (!watch_->Quit(std::chrono::steady_clock::now())) return;
    timer_().Stop();
    watch_.reset();
    // Taken first: a write may ask the player, and the list must not change
    // under it.
    auto writes = std::move(writes_);
    writes_.clear();
    for (const auto& write : writes) write();
    shown_(writes_.size());
}

}  // namespace sof2
