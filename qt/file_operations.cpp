// SPDX-License-Identifier: MIT
#include "qt/file_operations.h"

#include <optional>

#include "binds/bind_message.h"
#include "binds/viewer_scan.h"
#include "name/set_name.h"
#include "platform/native_path.h"
#include "qt/ansi_text.h"
#include "startup/game_location.h"
#include "text/code_page.h"

namespace sof2 {
namespace {

// ConfigFile formed afresh from sli. A folder that is not on this system is
// said plainly rather than written to some other place.
std::optional<std::filesystem::path> ConfigFile(const AppWindows& windows, Dialogs& dialogs) {
    // The path stays in ANSI bytes and becomes UTF-8 only for the message.
    const std::string text = ConfigFileIn(ToAnsi(windows.sli));
    auto path = ToNativePath(text);
    // The user is told here, so callers just skip their work when they get none.
    if (!path) dialogs.Message("error: the game's folder is not on this system\r\n\r\n" + AnsiToUtf8(text));
    return path;
}

void ViewBinds(AppWindows& windows, Dialogs& dialogs) {
    // Shown before the scan, so the window opens even when no path is found; found then stays
    // empty and no rows are added.
    windows.ShowViewBinds();
    BoundMessages found;
    if (const auto path = ConfigFile(windows, dialogs)) ViewBoundMessages(*path, dialogs, found);
    for (const auto& item : found.global) windows.mes()->addItem(FromAnsi(item));
    for (const auto& item : found.team) windows.tmes()->addItem(FromAnsi(item));
    // Counted from the list boxes after filling rather than from found, so the captions agree with
    // the rows on show.
    windows.SetCounts(FromAnsi(GlobalCountCaption(static_cast<std::size_t>(windows.mes()->count()))),
                      FromAnsi(TeamCountCaption(static_cast<std::size_t>(windows.tmes()->count()))));
}

}  // namespace

// The hooks keep references to both arguments, which must outlive the last click. The path and the
// name box are read at each click, so a later change of sli or of the text takes effect without
// wiring again.
void WireFileOperations(AppWindows& windows, Dialogs& dialogs) {
    windows.setMpNameClicked = [&windows, &dialogs] {
        if (const auto path = ConfigFile(windows, dialogs))
            SetMpName(*path, ToAnsi(windows.mpname()->text()), dialogs, GameIsRunning);
    };
    windows.bindMessageClicked = [&windows, &dialogs] {
        if (const auto path = ConfigFile(windows, dialogs))
            BindMessage(*path, ToAnsi(windows.mpname()->text()), dialogs, GameIsRunning);
    };
    windows.viewBindsClicked = [&windows, &dialogs] { ViewBinds(windows, dialogs); };
}

}  // namespace sof2
