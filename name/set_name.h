// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "operations/quoted_value.h"
#include "operations/waiting_store.h"
#include "store/line_buffer.h"

namespace sof2 {

// Where the name line went.
enum class NameLinePlace {
    Replaced,  // every line that set the name holds it now
    Added,     // no line set the name: one was added at the end
    NewFile,   // there was no file: it holds the name line alone
};

struct NamePassOutcome {
    LineBuffer lines{};
    NameLinePlace place = NameLinePlace::Replaced;
    std::string oldName{};  // as the last line replaced held it, ANSI bytes; empty where none was
    // The change for the history, UTF-8: "name ^1Old → ^2New".
    std::string Words(const std::string& name) const;
};

// The name (UTF-8) as the game's bytes of its line, or why the line cannot
// hold it: what a quoted value cannot hold, or a line the game would cut.
QuotedValue NameForTheFile(std::string_view typed);

// Every line holding "seta name " becomes `seta name "<name>"`, except a line
// where it stands only inside double quotes (a bind or alias that changes
// names); where no line sets the name, one is added. name is ANSI bytes that
// the line can hold (NameForTheFile).
NamePassOutcome SetNamePass(LineBuffer lines, const std::string& name);

// The confirmation of a name written, UTF-8; name is ANSI bytes.
std::string NameSetMessage(const std::string& name, NameLinePlace place);

// The name (ANSI bytes) as a change that waits for the game to quit.
inline constexpr char kSetNameVerb[] = "set-name";
WaitingChange NameChange(const std::filesystem::path& configFile, const std::string& name);

// The name line that sets name (ANSI bytes that the line can hold).
std::string NameLine(std::string_view name);

}  // namespace sof2
