// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "forms/shell.h"
#include "forms/window_tables.h"
#include "names/favourite_names.h"
#include "operations/dialogs.h"
#include "platform/file_system.h"

namespace sof2 {

// The favourite names' window: the list, a row for each in the player's
// order with the keys that switch to it, and the row picked drawn as the
// game draws it.
class FavouritesList {
public:
    // The config file whose keys are listed, asked for afresh each time;
    // none where there is none.
    using ConfigFile = std::function<std::optional<std::filesystem::path>()>;

    FavouritesList(Shell& shell, WindowTables& tables, FavouriteNames& favourites, Dialogs& dialogs, FileAccess access,
                   ConfigFile configFile)
        : shell_(shell),
          tables_(tables),
          favourites_(favourites),
          dialogs_(dialogs),
          access_(access),
          configFile_(std::move(configFile)) {}

    // The list as kept now; the row of pick picked, where it is listed.
    void List(std::optional<std::uint64_t> pick = std::nullopt);
    // The favourite of the row picked, and its place, counted from 1.
    struct Picked {
        Favourite favourite;
        std::size_t place = 0;
    };
    std::optional<Picked> Pick() const;
    // The row picked changed: the strip draws it as the game does.
    void ShowPicked();
    std::size_t size() const { return listed_.size(); }

private:
    Shell& shell_;
    WindowTables& tables_;
    FavouriteNames& favourites_;
    Dialogs& dialogs_;
    FileAccess access_;
    ConfigFile configFile_;
    std::vector<Favourite> listed_;
};

}  // namespace sof2
