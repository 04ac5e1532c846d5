// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "launchers/game_keys.h"
#include "startup/startup_routine.h"
#include "support/fixed_places.h"
#include "support/memory_registry.h"
#include "support/recording_view.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "wine/native_path_wine.h"

namespace sof2::test {

// The game in a Wine prefix of its own: C:\Games\SOF2 on drive_c.
class StartupInAPrefix : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path prefix = folder / "prefix";
    std::filesystem::path mp = prefix / "drive_c" / "Games" / "SOF2" / "base" / "mp";
    std::filesystem::path configFile = mp / "sof2mp.cfg";
    std::filesystem::path backupFile = mp / "sof2mp.cfg_old";
    MemoryRegistry registry;
    MemoryRegistry user;
    ScriptedDialogs dialogs;
    RecordingView view;
    FixedPlaces places{{PlaceOf(registry)}};
    StartupRoutine routine{places, user, dialogs, view};

    // The prefix, its keys and its backup record in keys.
    GamePlace PlaceOf(Registry& keys) {
        return {"Wine", prefix, Lent(keys), [this](const std::string& text) { return ToNativePathIn(prefix, text); }};
    }

    // A start of the program, to its first tick, on the game in keys.
    void StartOn(Registry& keys, RecordingView& startView) {
        FixedPlaces one({PlaceOf(keys)});
        StartupRoutine(one, user, dialogs, startView).Tick();
    }

    void SetUp() override {
        std::filesystem::create_directories(mp);
        std::filesystem::create_directories(prefix / "drive_c" / "Games" / "SOF2" / "demo" / "mp");
        registry.WriteRegString(kFullGameKey, kInstallPathValue, "C:\\Games\\SOF2");
    }
};

}  // namespace sof2::test
