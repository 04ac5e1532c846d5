// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

#include "platform/registry.h"

namespace sof2 {

// HKEY_LOCAL_MACHINE in its 32-bit view, where the game's 32-bit installer
// writes. The program's own key (its backup record) goes to
// HKEY_CURRENT_USER when HKEY_LOCAL_MACHINE refuses it, as it does for a
// standard user, and is read from either.
class WindowsRegistry : public Registry {
public:
    explicit WindowsRegistry(std::string ownKey);
    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override;
    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override;

protected:
    // Creates or opens a key for setting values; the one place where the
    // system may refuse a write.
    virtual LSTATUS CreateKeyForWriting(HKEY root, const std::wstring& subKey, REGSAM view, HKEY& key);

private:
    bool MovesToTheUser(const std::string& subKey) const;

    std::string ownKey_;  // folded
};

// HKEY_CURRENT_USER alone: what each player keeps for themselves.
class WindowsUserRegistry : public Registry {
public:
    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override;
    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override;
};

}  // namespace sof2
