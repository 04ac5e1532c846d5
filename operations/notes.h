// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sof2 {

// What the player is told along the way, in order (UTF-8): the windows show
// each in a box, the command line prints each on standard error.
struct Notes {
    std::vector<std::string> said{};
    // The folder takes new files only from administrators, and starting
    // again as one would help: the question that offers it.
    std::optional<std::string> elevation{};

    void Say(std::string text) { said.push_back(std::move(text)); }
    // Appends what other told, after what this told.
    void Add(Notes other) {
        for (auto& text : other.said) said.push_back(std::move(text));
        if (other.elevation) elevation = std::move(other.elevation);
    }
};

}  // namespace sof2
