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
#include "operations/dialogs.h"
#include "platform/file_system.h"
#include "store/line_buffer.h"

namespace sof2 {

// The viewer's two lists of the messages bound in the config file, and
// their counts above them.
class BindViewer {
public:
    // The file to list, asked for afresh each time; none where there is
    // none to list, which the asking has said.
    using ConfigFile = std::function<std::optional<std::filesystem::path>()>;

    BindViewer(Shell& shell, WindowTables& tables, Dialogs& dialogs, FileSystem& files, ConfigFile configFile)
        : shell_(shell), tables_(tables), dialogs_(dialogs), files_(files), configFile_(std::move(configFile)) {}

    // The lists show the file as it is now, however often they are asked for.
    void List();
    // What a list shows, as listed last.
    const LineBuffer& Listed(MessageList list) const {
        return list == MessageList::Global ? listed_.global : listed_.team;
    }

private:
    Shell& shell_;
    WindowTables& tables_;
    Dialogs& dialogs_;
    FileSystem& files_;
    ConfigFile configFile_;
    BoundMessages listed_;
};

}  // namespace sof2
