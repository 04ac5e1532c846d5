// SPDX-License-Identifier: MIT
#include "binds/message_rules.h"

#include <algorithm>

// The bind line holds the message inside its double quotes, so when the
// game reads the file a ';' or "//" in it does no harm. A press of the key
// runs the bound text as a command line of its own, though, where the
// message stands outside any quotes: there ';' ends the say command and
// starts another, and "//" ends the line. Both therefore always bite. The
// server sees only what stands before the first of them, so that is what it
// cuts at 150 bytes. A double quote would end the line's quotes early, so a
// message that holds one is never bound.
namespace sof2 {

std::vector<MessageHintLine> CheckMessage(std::string_view message) {
    std::vector<MessageHintLine> hints;
    if (message.find('"') != std::string_view::npos)
        hints.push_back(
            {MessageHint::DoubleQuote, "a double quote: the message cannot be bound, sof2mp.cfg cannot hold it"});
    const std::size_t semicolon = message.find(';');
    const std::size_t comment = message.find("//");
    if (semicolon != std::string_view::npos)
        hints.push_back(
            {MessageHint::Semicolon, "a semicolon ends the message: what follows runs as a console command"});
    if (comment != std::string_view::npos)
        hints.push_back({MessageHint::Comment, "// ends the message: what follows is a comment"});
    const std::size_t sent = std::min({message.size(), semicolon, comment});
    if (sent > kServerMessageBytes)
        hints.push_back({MessageHint::Cut, std::to_string(sent) + " bytes: the server cuts messages at 150"});
    return hints;
}

}  // namespace sof2
