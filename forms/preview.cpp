// SPDX-License-Identifier: MIT
#include "forms/preview.h"

#include "binds/message_rules.h"
#include "name/name_hints.h"
#include "text/code_page.h"

namespace sof2 {

// Checks the same text as a name and as a message and joins the hints in ANSI, converting the
// whole to UTF-8 once at the end.
std::string PreviewHints(std::string_view text) {
    const NameCheck name = CheckName(text);
    std::string lines = "as a name: " + name.countLine;
    for (const auto& hint : name.hints) lines += "\n - " + hint.text;
    const auto message = CheckMessage(text);
    // The heading appears only with hints below it.
    if (!message.empty()) lines += "\nas a message:";
    for (const auto& hint : message) lines += "\n - " + hint.text;
    return AnsiToUtf8(lines);
}

}  // namespace sof2
