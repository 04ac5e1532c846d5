// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

namespace sof2 {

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

}  // namespace sof2
