// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "platform/registry.h"

namespace sof2 {

// A registry held in memory, as Windows keeps it: values of any type, names
// matched without regard to case.
class MemoryRegistry : public Registry {
public:
    enum class Type { String = 1, ExpandString = 2, Binary = 3, Dword = 4, MultiString = 7 };

    struct Value {
        Type type;
        std::string data;  // the bytes as stored, a string's NUL included
        bool operator==(const Value&) const = default;
    };

    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override;
    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override;

    void SetValue(const std::string& subKey, const std::string& valueName, Value value);
    void DeleteValue(const std::string& subKey, const std::string& valueName);
    // Null when there is no such value.
    const Value* FindValue(const std::string& subKey, const std::string& valueName) const;

private:
    static std::string Where(const std::string& subKey, const std::string& valueName);

    std::map<std::string, Value> values_;
};

}  // namespace sof2
