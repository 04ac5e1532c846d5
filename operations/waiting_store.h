// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/file_system.h"

namespace sof2 {

// A change the player chose to write once the game has quit: the file, what
// to do (a verb and its words: the game's bytes where they are a name, a key
// or a message) and what the caller answered beforehand.
struct WaitingChange {
    std::uint64_t number = 0;  // given by the store, never reused
    std::int64_t time = 0;     // when it was kept, seconds since 1970
    std::filesystem::path configFile;
    std::string verb;
    std::vector<std::string> words;
    std::string shown;            // what the player reads of it, UTF-8: "name ^1New"
    bool withoutHistory = false;  // written even where the history cannot keep the file
    bool operator==(const WaitingChange&) const = default;
};

// The changes that wait, kept on disk in the program's own folder until
// they are written, so that they outlive the program: a session's end, a
// kill, a start again as administrator. Our programs reach them one at a
// time, under a lock of their own; the file is the user's alone.
class WaitingStore {
public:
    using Clock = std::function<std::int64_t()>;

    WaitingStore(FileSystem& files, std::filesystem::path ownFolder, Clock now);
    // A store that keeps nothing, and says why.
    static WaitingStore Unavailable(FileSystem& files, std::string why);

    // Oldest first.
    std::vector<WaitingChange> List();
    // Keeps the change; its number, or why it could not be kept.
    std::variant<std::uint64_t, std::string> Add(WaitingChange change);
    // False where it no longer waits, or could not be taken out.
    bool Drop(std::uint64_t number);

    enum class Claim {
        Done,     // write ran, and the change no longer waits
        Kept,     // write ran and wants it kept
        Gone,     // it no longer waits: written or dropped by another
        Refused,  // the store could not be had: another of ours kept it past the wait
    };
    // Runs write on the change while it waits, holding the store's lock, so
    // that it is written once whoever finds it; write says whether it is
    // done with it.
    Claim WriteIfWaiting(std::uint64_t number, const std::function<bool(const WaitingChange&)>& write);

private:
    struct Kept {
        std::uint64_t next = 1;
        std::vector<WaitingChange> changes;
    };
    Kept Read();
    std::optional<std::string> Write(const Kept& kept);
    std::filesystem::path File() const { return folder_ / "waiting"; }

    FileSystem& files_;
    std::filesystem::path folder_;
    Clock now_;
    std::optional<std::string> unavailable_;
};

}  // namespace sof2
