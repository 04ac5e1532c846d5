// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iosfwd>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

// One entry per line of a file, without terminators. Entries are bytes in the
// ANSI code page, exactly as the file holds them. All bytes sit in one block,
// so a long file costs a few allocations instead of one per line.
class LineBuffer {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const LineBuffer* buffer, std::size_t index) : buffer_(buffer), index_(index) {}
        std::string_view operator*() const { return (*buffer_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const LineBuffer* buffer_ = nullptr;
        std::size_t index_ = 0;
    };

    LineBuffer() = default;
    LineBuffer(std::initializer_list<std::string_view> lines);

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::string_view operator[](std::size_t i) const {
        return {bytes_.data() + entries_[i].offset, entries_[i].length};
    }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[size() - 1]; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, entries_.size()}; }

    // Room for that many more lines holding that many bytes in all.
    void reserve(std::size_t lines, std::size_t bytes);
    void clear();
    void push_back(std::string_view line);
    // The old bytes stay in the block, unused, until clear.
    void Replace(std::size_t i, std::string_view line);

    bool operator==(const LineBuffer& other) const;

private:
    struct Entry {
        std::size_t offset;
        std::size_t length;
    };
    Entry Store(std::string_view line);

    std::string bytes_;
    std::vector<Entry> entries_;
};

std::ostream& operator<<(std::ostream& out, const LineBuffer& buffer);

}  // namespace sof2
