// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace sof2 {

// The system's dialog for choosing a folder (the common item dialog),
// titled title, its name field labelled label; none when it is cancelled,
// closed, or cannot be shown.
std::optional<std::filesystem::path> ShowFolderDialog(HWND owner, const std::wstring& title, const std::wstring& label);

}  // namespace sof2
