// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "operations/running_game.h"

namespace sof2::test {

// Keeps what it is given, or refuses with why.
class KeptChanges : public LaterWrites {
public:
    std::optional<std::string> Add(WaitingChange change) override {
        if (refusal) return refusal;
        kept.push_back(std::move(change));
        return std::nullopt;
    }
    std::vector<WaitingChange> kept;
    std::optional<std::string> refusal;
};

}  // namespace sof2::test
