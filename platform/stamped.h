// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "platform/file_stamp.h"

namespace sof2 {

// What a file or folder holds, loaded again only when its stamp has changed:
// the launchers' folders and lists are looked at on every tick of the splash.
// A path where nothing is holds an empty value.
template <class Value>
class Stamped {
public:
    using Loader = std::function<Value(const std::filesystem::path&)>;

    Stamped(std::filesystem::path path, Loader load) : path_(std::move(path)), load_(std::move(load)) {}

    // True when the value was loaded again.
    bool Refresh() {
        auto stamp = StampOf(path_);
        if (loaded_ && stamp == stamp_) return false;
        loaded_ = true;
        stamp_ = std::move(stamp);
        value_ = stamp_ ? load_(path_) : Value{};
        return true;
    }

    const Value& value() const { return value_; }

private:
    std::filesystem::path path_;
    Loader load_;
    bool loaded_ = false;
    std::optional<FileStamp> stamp_;
    Value value_{};
};

}  // namespace sof2
