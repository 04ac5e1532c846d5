// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

inline constexpr std::size_t kServerMessageBytes = 150;

// What becomes of a message bound as `bind KEY "say MESSAGE"`, in the order
// shown.
enum class MessageHint { DoubleQuote, Semicolon, Comment, Cut };

struct MessageHintLine {
    MessageHint kind;
    std::string text;  // one short English line
    bool operator==(const MessageHintLine&) const = default;
};

// The hints that apply to message (ANSI bytes); none for a message that the
// server shows as it is.
std::vector<MessageHintLine> CheckMessage(std::string_view message);

}  // namespace sof2
