// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "operations/answers.h"
#include "operations/edit_step.h"
#include "operations/outcome.h"
#include "operations/verb.h"
#include "operations/waiting_store.h"
#include "store/line_buffer.h"

namespace sof2 {

// Every line that binds the key (BindsKey) goes; every other byte stays.
// The change is "F5 unbound" for the history; none when no line binds the
// key: nothing to write.
std::optional<Change> UnbindPass(LineBuffer lines, std::string_view key);

// Whether a line that binds the key gives the viewer an item with this
// message (ANSI bytes, as the viewer lists it).
bool BindsMessage(const LineBuffer& lines, std::string_view key, std::string_view message);
// Whether a line binds the key to run the command, as the game reads it.
bool BindsCommand(const LineBuffer& lines, std::string_view key, std::string_view command);

// The lines that bind a key go: as the command line's unbind (every such
// line), or as the viewer's remove of a message (while the key binds it).
// As changes that wait for the game to quit:
inline constexpr char kUnbindVerb[] = "unbind";
inline constexpr char kRemoveVerb[] = "remove";
inline constexpr char kRemoveKeyVerb[] = "remove-key";
WaitingChange UnbindChange(const std::filesystem::path& configFile, const std::string& key);
WaitingChange RemovalChange(const std::filesystem::path& configFile, const std::string& key,
                            const std::string& message);

// unbind and the viewer's "remove picked": every line that binds key
// (UTF-8, any word a line may bind) goes; with message (the game's bytes, as
// the viewer lists it), only after the player agreed (the answers'
// removal), and only while the key still binds that message, as the game may
// have rebound it since the list was filled. With the game running, it is
// written as answered (WhenTheGameRuns). The unbind is confirmed; a remove
// is seen in the list. A word no line can bind is refused before anything
// is looked for (RequestRefusal).
struct UnbindRequest {
    std::string key{};
    std::optional<std::string> message{};
    // Where the viewer listed a key for what it runs, not for a chat message:
    // the command it runs (the game's bytes), only while it runs it, and the
    // list's words for it (UTF-8), which the question names.
    std::optional<std::string> command{};
    std::string listed{};
};
std::optional<Outcome> RequestRefusal(const UnbindRequest& request);
Outcome Unbind(const UnbindRequest& request, const Answers& answers, const VerbContext& context);

}  // namespace sof2
