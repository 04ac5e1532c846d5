// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace sof2 {

// Files read one after another into one block of memory, kept and grown from
// file to file and never cleared before a read fills it: searching a hundred
// registry files of a few megabytes costs what reading them costs, not a
// fresh block (zeroed, faulted in page by page, freed) for each.
class ReadBuffer {
public:
    // What one read call asks the system for. A search that runs after each
    // read finds the bytes still in the processor's cache.
    static constexpr std::size_t kReadSize = std::size_t{1} << 18;

    // Called after each read: the bytes read so far, and where this read's
    // bytes begin among them.
    using Seen = std::function<void(std::string_view read, std::size_t from)>;

    // The whole file, read kReadSize bytes at a time; none when it cannot be
    // opened or read. The bytes stay valid until the next Read.
    std::optional<std::string_view> Read(const std::filesystem::path& path, const Seen& seen = {});

private:
    void Reserve(std::size_t size, std::size_t kept);

    std::unique_ptr<char[]> block_;
    std::size_t capacity_ = 0;
};

}  // namespace sof2
