// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace sof2::test {

// A model of how the game runs text, as its engine's command buffer does
// (the game's facts as we know them, not any engine's code): text splits into
// commands at CR, LF and ';' outside double quotes, the quotes counted anew
// for each command; a command is at most 1,023 bytes, the next byte dropped
// and the rest run as the next command. A command's words split at blanks,
// a quoted word whole, "//" ending the words. It knows set, seta, vstr,
// exec (a file of the folder that holds sof2mp.cfg, ".cfg" added where the
// name has none), bind, unbind, unbindall, say and say_team, and a key press
// running what the key binds; every command it runs is noted, known or not,
// so that a test sees whatever a line makes the game do.
class GameConsole {
public:
    GameConsole(FileSystem& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {}

    // The game's start: its config file, as it runs it.
    void Start() { Run("exec sof2mp.cfg"); }
    // Text typed in the console, or a line of a file.
    void Run(std::string_view text) {
        queue_.insert(queue_.begin(), text.begin(), text.end());
        Execute();
    }
    // A press of the key (its name in any letter case) runs what it binds.
    void Press(std::string_view key) {
        const auto bound = binds_.find(KeyOf(key));
        if (bound == binds_.end()) return;
        queue_.insert(queue_.end(), bound->second.begin(), bound->second.end());
        queue_.push_back('\n');
        Execute();
    }

    // What the game would have as the setting, if it has it.
    std::optional<std::string> Setting(const std::string& name) const {
        const auto found = settings_.find(Lower(name));
        if (found == settings_.end()) return std::nullopt;
        return found->second.value;
    }
    std::string Name() const { return Setting("name").value_or(""); }
    // What the key runs, if it binds anything.
    std::optional<std::string> Bound(std::string_view key) const {
        const auto found = binds_.find(KeyOf(key));
        if (found == binds_.end()) return std::nullopt;
        return found->second;
    }

    // sof2mp.cfg as the game writes it again: unbindall, its bind lines, its
    // archived settings.
    std::string Rewritten() const {
        std::string text = "unbindall\n";
        for (const auto& [key, command] : binds_) text += "bind " + key + " \"" + command + "\"\n";
        for (const auto& [name, setting] : settings_)
            if (setting.archived) text += "seta " + name + " \"" + setting.value + "\"\n";
        return text;
    }

    // Every command run, its first word in lower case, in order.
    std::vector<std::string> ran;
    // What say and say_team sent.
    std::vector<std::string> said;
    // What the console printed of what it could not do.
    std::vector<std::string> printed;

private:
    static constexpr std::size_t kLongestCommand = 1023;

    struct Setting_ {
        std::string value;
        bool archived = false;
    };

    static std::string Lower(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }

    // The engine's key names, and one printable character.
    static std::string KeyOf(std::string_view key) {
        static const std::vector<std::string> kNames = [] {
            std::vector<std::string> names = {
                "tab",        "enter",        "escape",     "space",    "backspace",    "uparrow", "downarrow",
                "leftarrow",  "rightarrow",   "alt",        "ctrl",     "shift",        "command", "capslock",
                "ins",        "del",          "pgdn",       "pgup",     "home",         "end",     "mwheelup",
                "mwheeldown", "kp_home",      "kp_uparrow", "kp_pgup",  "kp_leftarrow", "kp_5",    "kp_rightarrow",
                "kp_end",     "kp_downarrow", "kp_pgdn",    "kp_enter", "kp_ins",       "kp_del",  "kp_slash",
                "kp_minus",   "kp_plus",      "kp_numlock", "kp_star",  "kp_equals",    "pause",   "semicolon"};
            for (int i = 1; i <= 15; ++i) names.push_back("f" + std::to_string(i));
            for (int i = 1; i <= 5; ++i) names.push_back("mouse" + std::to_string(i));
            for (int i = 1; i <= 32; ++i) names.push_back("joy" + std::to_string(i));
            for (int i = 1; i <= 16; ++i) names.push_back("aux" + std::to_string(i));
            return names;
        }();
        if (key.size() == 1 && key[0] > ' ' && key[0] < 127 && key[0] != '"' && key[0] != ';') return Lower(key);
        const std::string lower = Lower(key);
        if (std::find(kNames.begin(), kNames.end(), lower) != kNames.end()) return lower;
        if (lower.size() == 4 && lower.starts_with("0x") && std::isxdigit(static_cast<unsigned char>(lower[2])) &&
            std::isxdigit(static_cast<unsigned char>(lower[3])))
            return lower;
        return {};
    }

    // The next command of the queue, cut as the engine cuts it.
    std::string NextCommand() {
        std::size_t quotes = 0;
        std::size_t i = 0;
        for (; i < queue_.size(); ++i) {
            if (queue_[i] == '"') ++quotes;
            if (quotes % 2 == 0 && queue_[i] == ';') break;
            if (queue_[i] == '\n' || queue_[i] == '\r') break;
        }
        if (i > kLongestCommand) i = kLongestCommand;
        std::string command(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(i));
        // The byte that ended it goes, or the one past the cut.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, queue_.size())));
        return command;
    }

    static std::vector<std::string> Words(std::string_view command) {
        std::vector<std::string> words;
        std::size_t i = 0;
        while (i < command.size()) {
            while (i < command.size() && static_cast<unsigned char>(command[i]) <= ' ') ++i;
            if (i >= command.size() || command.substr(i).starts_with("//")) break;
            std::string word;
            if (command[i] == '"') {
                ++i;
                while (i < command.size() && command[i] != '"') word += command[i++];
                if (i < command.size()) ++i;
            } else {
                while (i < command.size() && static_cast<unsigned char>(command[i]) > ' ' && command[i] != '"' &&
                       !command.substr(i).starts_with("//"))
                    word += command[i++];
            }
            words.push_back(std::move(word));
        }
        return words;
    }

    static std::string Joined(const std::vector<std::string>& words, std::size_t from) {
        std::string joined;
        for (std::size_t i = from; i < words.size(); ++i) joined += (i == from ? "" : " ") + words[i];
        return joined;
    }

    void Execute() {
        // A file that runs itself is not run for ever.
        for (int guard = 0; !queue_.empty() && guard < 100000; ++guard) Do(Words(NextCommand()));
    }

    void Insert(std::string_view text) {
        queue_.insert(queue_.begin(), '\n');
        queue_.insert(queue_.begin(), text.begin(), text.end());
    }

    void Do(const std::vector<std::string>& words) {
        if (words.empty()) return;
        const std::string command = Lower(words[0]);
        ran.push_back(command);
        if ((command == "set" || command == "seta") && words.size() >= 3) {
            auto& setting = settings_[Lower(words[1])];
            setting.value = Joined(words, 2);
            setting.archived = setting.archived || command == "seta";
        } else if (command == "vstr" && words.size() == 2) {
            if (const auto value = Setting(words[1])) Insert(*value);
        } else if (command == "exec" && words.size() == 2) {
            std::filesystem::path file = words[1];
            if (!file.has_extension()) file += ".cfg";
            const auto read = files_.Read(folder_ / file);
            if (!read.ok) return printed.push_back("couldn't exec " + words[1]);
            Insert(read.bytes);
        } else if (command == "bind" && words.size() >= 3) {
            const std::string key = KeyOf(words[1]);
            if (key.empty()) return printed.push_back("\"" + words[1] + "\" isn't a valid key");
            binds_[key] = Joined(words, 2);
        } else if (command == "unbind" && words.size() == 2) {
            binds_.erase(KeyOf(words[1]));
        } else if (command == "unbindall") {
            binds_.clear();
        } else if (command == "say" || command == "say_team") {
            said.push_back(Joined(words, 1));
        }
    }

    FileSystem& files_;
    std::filesystem::path folder_;
    std::deque<char> queue_;
    std::map<std::string, Setting_> settings_;
    std::map<std::string, std::string> binds_;
};

}  // namespace sof2::test
