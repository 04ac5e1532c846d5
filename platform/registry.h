// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace sof2 {

// The program's own key and its backup record. Where the machine's hive is
// closed to the program, this key alone moves to the user's.
inline constexpr char kOwnKey[] = "SOFTWARE\\Quorvane";
inline constexpr char kBackupRecordValue[] = "MadeBackUp";

// The program's view of HKEY_LOCAL_MACHINE, the only root key it uses.
// Key paths, value names and texts are registry text: UTF-8 on Windows, so
// that a folder of any name comes through whole; Windows-1252 bytes in a
// Wine prefix, as the Linux program keeps them.
class Registry {
public:
    virtual ~Registry() = default;

    // The value's text up to its first NUL, or empty text whenever there is
    // none: a missing key or value, or a value that is not a string (REG_SZ).
    virtual std::string ReadRegString(const std::string& subKey, const std::string& valueName) = 0;

    // Stores text as a string value, creating missing keys; reports nothing.
    virtual void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) = 0;
};

// The player's own values, kept beside the backup record: under
// HKEY_CURRENT_USER on Windows, in the program's own file apart from any
// prefix on Linux. Only the program's own key is used there.
std::unique_ptr<Registry> MakeUserRegistry();

}  // namespace sof2
