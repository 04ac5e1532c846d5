// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "operations/notes.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// The viewer's items, ANSI bytes: "global: <message> bind: <key>" and
// "team: <message> bind: <key>". Held as lines in one block each: a long
// file's tens of thousands of items cost a few allocations, not one apiece.
struct BoundMessages {
    LineBuffer global;
    LineBuffer team;
};

// An item taken apart: the key and the message it was joined from. A key is
// cut at a space, so the last " bind: " is the one the item was joined at.
struct ItemParts {
    std::string_view message;
    std::string_view key;
};
ItemParts SplitItem(std::string_view item);

// Every "say" in a line yields an item cut at fixed places, as the program's
// own bind lines are laid out; other lines yield whatever the cuts give.
BoundMessages ScanBoundMessages(const LineBuffer& lines);

// Appends the items of configFile to lists, which grow on every call. An
// existing file that cannot be read is reported, nothing is added, and the
// result is false.
bool AppendBoundMessagesFrom(const std::filesystem::path& configFile, Notes& notes, BoundMessages& lists,
                             FileSystem& files);

// The key and the message an item names: the key after the item's last
// " bind: " (a key cut there holds no blank), the message before it.
struct ItemBind {
    std::string_view key;
    std::string_view message;
};
ItemBind BindOfItem(std::string_view item);

// Texts above the two lists.
std::string GlobalCountCaption(std::size_t count);
std::string TeamCountCaption(std::size_t count);

}  // namespace sof2
