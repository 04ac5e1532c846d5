// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "binds/bind_message.h"
#include "binds/unbind.h"
#include "name/set_name.h"
#include "names/set_mp_name.h"
#include "operations/conversation.h"
#include "operations/restore_version.h"

namespace sof2::test {

// The verbs as the windows run them: what they tell is shown through dialogs,
// each question asked there, and the verb run again with the answer.
inline VerbContext WindowsContext(const std::filesystem::path& file, const GameRunningCheck& running,
                                  const FileAccess& access, ChangeHistory* history, LaterWrites* later) {
    // Both pointers go in as they are, so a null history or later reaches the verb as null.
    return {.configFile = file, .access = access, .history = history, .gameRunning = running, .later = later};
}

// Leaving out history and later runs the verb with neither; a test that looks at either has to
// pass its own.
inline Outcome SetMpName(const std::filesystem::path& file, const std::string& name, Dialogs& dialogs,
                         const GameRunningCheck& running, const FileAccess& access, ChangeHistory* history = nullptr,
                         LaterWrites* later = nullptr) {
    // Built once, before the conversation, so that each run of the verb works on the same file,
    // access and history, and only the answers differ.
    const auto context = WindowsContext(file, running, access, history, later);
    // The lambda holds name and context by reference; both last until Converse returns its
    // outcome, so it must not be kept beyond that.
    return Converse([&](const Answers& answers) { return SetName({.name = name}, answers, context); }, dialogs,
                    access.elevation);
}

inline Outcome BindMessage(const std::filesystem::path& file, const std::string& message, Dialogs& dialogs,
                           const GameRunningCheck& running, const FileAccess& access, ChangeHistory* history = nullptr,
                           LaterWrites* later = nullptr) {
    const auto context = WindowsContext(file, running, access, history, later);
    // Qualified with sof2:: to name the verb itself, since this wrapper has the same name in the
    // inner namespace.
    return Converse([&](const Answers& answers) { return sof2::BindMessage({.message = message}, answers, context); },
                    dialogs, access.elevation);
}

// The viewer's "remove picked", on an item's key and message (the game's bytes).
inline Outcome RemoveBoundMessage(const std::filesystem::path& file, const std::string& key, const std::string& message,
                                  Dialogs& dialogs, const GameRunningCheck& running, const FileAccess& access,
                                  ChangeHistory* history = nullptr, LaterWrites* later = nullptr) {
    const auto context = WindowsContext(file, running, access, history, later);
    // Key and message go into one request, as the picked item has both.
    return Converse([&](const Answers& answers) { return Unbind({.key = key, .message = message}, answers, context); },
                    dialogs, access.elevation);
}

// History is a reference without a default here, unlike in the wrappers above: the caller must
// have one, and the context's pointer to it is never null.
inline Outcome RestoreVersion(const std::filesystem::path& file, std::uint64_t number, Dialogs& dialogs,
                              const GameRunningCheck& running, const FileAccess& access, ChangeHistory& history,
                              LaterWrites* later = nullptr) {
    const auto context = WindowsContext(file, running, access, &history, later);
    // The number goes to the verb unchecked, so one that the history lacks is the verb's to
    // answer.
    return Converse([&](const Answers& answers) { return sof2::RestoreVersion({.number = number}, answers, context); },
                    dialogs, access.elevation);
}

}  // namespace sof2::test
