// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "platform/registry.h"
#include "text/fold_case.h"
#include "wine/wine_reg_text.h"

namespace sof2::test {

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

    std::string ReadRegString(const std::string& subKey, const std::string& valueName) override {
        const Value* value = FindValue(subKey, valueName);
        if (!value || value->type != Type::String) return {};
        return value->data.substr(0, value->data.find('\0'));
    }
    void WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) override {
        SetValue(subKey, valueName, {Type::String, text + '\0'});
    }

    void SetValue(const std::string& subKey, const std::string& valueName, Value value) {
        values_[Where(subKey, valueName)] = std::move(value);
    }
    void DeleteValue(const std::string& subKey, const std::string& valueName) {
        values_.erase(Where(subKey, valueName));
    }
    // Null when there is no such value.
    const Value* FindValue(const std::string& subKey, const std::string& valueName) const {
        const auto found = values_.find(Where(subKey, valueName));
        return found == values_.end() ? nullptr : &found->second;
    }

private:
    // A NUL cannot occur in a key path, so it parts the path from the name.
    static std::string Where(const std::string& subKey, const std::string& valueName) {
        return FoldCase(NormalKeyPath(subKey)) + '\0' + FoldCase(valueName);
    }

    std::map<std::string, Value> values_;
};

}  // namespace sof2::test
