// SPDX-License-Identifier: MIT
#include "forms/waiting_changes.h"

#include <utility>

namespace sof2 {

WaitingChanges::WaitingChanges(WaitingStore store, Hooks hooks) : store_(std::move(store)), hooks_(std::move(hooks)) {}

std::optional<std::string> WaitingChanges::Add(WaitingChange change) {
    const auto kept = store_.Add(std::move(change));
    if (const auto* why = std::get_if<std::string>(&kept)) return *why;
    Watch();
    hooks_.shown(size());
    return std::nullopt;
}

void WaitingChanges::Resume() {
    const std::size_t waiting = size();
    if (waiting > 0) Watch();
    hooks_.shown(waiting);
}

void WaitingChanges::Drop() {
    for (const auto& change : List()) store_.Drop(change.number);
    Settle();
}

void WaitingChanges::Drop(std::uint64_t number) {
    store_.Drop(number);
    Settle();
}

void WaitingChanges::Settle() {
    const std::size_t waiting = size();
    if (waiting == 0 && watch_) {
        hooks_.timer().Stop();
        watch_.reset();
    }
    hooks_.shown(waiting);
}

void WaitingChanges::Watch() {
    if (watch_) return;
    watch_.emplace(hooks_.running, hooks_.stamp);
    hooks_.timer().Start(kGameLook, [this] { Look(); });
}

void WaitingChanges::Look() {
    // A tick inside a question of ours, or an edit that holds the lock:
    // the next one writes.
    if (hooks_.busy()) return;
    if (!watch_->Quit(hooks_.now())) return;
    // Stopped first: a write may ask the player, and no tick may write
    // inside that question.
    hooks_.timer().Stop();
    watch_.reset();
    const std::size_t waiting = hooks_.writeAll();
    if (waiting > 0) Watch();
    hooks_.shown(waiting);
}

}  // namespace sof2
