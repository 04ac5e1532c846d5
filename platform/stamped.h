// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/file_stamp.h"

namespace sof2 {

// What a file or folder holds, loaded again only when its stamp (size,
// modification time, identity) has changed: the game and the launchers'
// folders and lists are looked at on every tick of the splash. A path where
// nothing is holds an empty value.
template <class Value>
class Stamped {
public:
    // None when what is there cannot be read now: the value is empty and the
    // load is tried again on the next refresh.
    using Loader = std::function<std::optional<Value>(const std::filesystem::path&)>;

    Stamped(std::filesystem::path path, Loader load) : path_(std::move(path)), load_(std::move(load)) {}

    // True when the value was loaded again.
    bool Refresh() {
        auto stamp = StampOf(path_);
        if (loaded_ && stamp == stamp_) return false;
        loaded_ = true;
        auto loaded = stamp ? load_(path_) : std::optional<Value>(Value{});
        stamp_ = loaded ? std::move(stamp) : std::nullopt;
        value_ = loaded ? std::move(*loaded) : Value{};
        return true;
    }

    const Value& value() const { return value_; }

    // The value as the path holds it now.
    const Value& Current() {
        Refresh();
        return value_;
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Loader load_;
    bool loaded_ = false;
    std::optional<FileStamp> stamp_;
    Value value_{};
};

}  // namespace sof2
