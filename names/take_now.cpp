// SPDX-License-Identifier: MIT
#include "names/take_now.h"

#include "binds/bind_line.h"
#include "name/set_name.h"
#include "names/own_file.h"
#include "text/code_page.h"

namespace sof2 {

// Keeps a file beside the config file with the name as its line, and words the ways to run it.
// WriteTakeNow fills it through WriteOwnFile; TakeNowKeys gathers the keys bound to
// kTakeNowCommand, and HowToTakeNow makes a sentence of them. The file name here has to match the
// one in that command.
std::filesystem::path TakeNowFile(const std::filesystem::path& configFile) {
    return configFile.parent_path() / "sof2name.cfg";
}

std::optional<Notes> WriteTakeNow(const std::filesystem::path& configFile, const std::string& name,
                                  const FileAccess& access) {
    return WriteOwnFile(TakeNowFile(configFile), LineBuffer{NameLine(name)}, "name " + AnsiToUtf8(name), access);
}

std::vector<std::string> TakeNowKeys(const LineBuffer& lines) {
    std::vector<std::string> keys;
    lines.ForEachLineHolding(PatternSearch(kTakeNowCommand), [&](std::string_view line) {
        // A line may hold the text without binding a key to exactly this command, so the parsed
        // command is compared whole.
        if (const auto bind = BindOf(line); bind && bind->command == kTakeNowCommand) keys.push_back(bind->key);
    });
    return keys;
}

std::string HowToTakeNow(const std::vector<std::string>& keys) {
    std::string how = "The name can be taken into the running game now: ";
    if (keys.empty()) return how + "type " + kTakeNowCommand + " in its console, or choose a key that takes it.";
    std::string pressed;
    // F5 and F6 give "F5 or F6".
    for (std::size_t i = 0; i < keys.size(); ++i) pressed += (i == 0 ? "" : " or ") + AnsiToUtf8(keys[i]);
    return how + "press " + pressed + " there, or type " + kTakeNowCommand + " in its console.";
}

}  // namespace sof2
