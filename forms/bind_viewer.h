// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "binds/viewer_scan.h"
#include "forms/control_names.h"
#include "forms/shell.h"
#include "forms/window_tables.h"
#include "names/name_keys.h"
#include "operations/dialogs.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// The viewer's lists of what the config file binds to keys: the global and
// the team messages, and the keys that change the name; their counts above.
class BindViewer {
public:
    // The file to list, asked for afresh each time; none where there is
    // none to list, which the asking has said.
    using ConfigFile = std::function<std::optional<std::filesystem::path>()>;

    BindViewer(Shell& shell, WindowTables& tables, Dialogs& dialogs, FileAccess access, ConfigFile configFile)
        : shell_(shell), tables_(tables), dialogs_(dialogs), access_(access), configFile_(std::move(configFile)) {}

    // The lists show the file as it is now, however often they are asked for.
    void List();
    // What a list of messages shows, as listed last.
    const LineBuffer& Listed(MessageList list) const {
        return list == MessageList::Global ? listed_.global : listed_.team;
    }
    // The keys that change the name, as listed last, and the words of each.
    const std::vector<NameKey>& NameKeys() const { return nameKeys_; }
    const std::vector<std::string>& NameKeyWords() const { return nameKeyWords_; }

private:
    Shell& shell_;
    WindowTables& tables_;
    Dialogs& dialogs_;
    FileAccess access_;
    ConfigFile configFile_;
    BoundMessages listed_;
    std::vector<NameKey> nameKeys_;
    std::vector<std::string> nameKeyWords_;
};

}  // namespace sof2
