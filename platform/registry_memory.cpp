// SPDX-License-Identifier: MIT
#include "platform/registry_memory.h"

#include "platform/wine_reg_text.h"
#include "text/fold_case.h"

namespace sof2 {

// Keeps registry values in one map, keyed by the folded key path and value name together, so that
// reading, storing and deleting find the same entry whatever the letter case. The string calls are
// a thin layer over the typed ones: a write adds the closing NUL to the stored data, and a read
// cuts the text at its first NUL.
std::string MemoryRegistry::Where(const std::string& subKey, const std::string& valueName) {
    // A NUL cannot occur in a key path, so it parts the path from the name.
    return FoldCase(NormalKeyPath(subKey)) + '\0' + FoldCase(valueName);
}

std::string MemoryRegistry::ReadRegString(const std::string& subKey, const std::string& valueName) {
    const Value* value = FindValue(subKey, valueName);
    if (!value || value->type != Type::String) return {};
    // Data without a NUL comes back whole, as find then gives npos.
    return value->data.substr(0, value->data.find('\0'));
}

void MemoryRegistry::WriteRegString(const std::string& subKey, const std::string& valueName, const std::string& text) {
    SetValue(subKey, valueName, {Type::String, text + '\0'});
}

void MemoryRegistry::SetValue(const std::string& subKey, const std::string& valueName, Value value) {
    values_[Where(subKey, valueName)] = std::move(value);
}

void MemoryRegistry::DeleteValue(const std::string& subKey, const std::string& valueName) {
    values_.erase(Where(subKey, valueName));
}

const MemoryRegistry::Value* MemoryRegistry::FindValue(const std::string& subKey, const std::string& valueName) const {
    const auto found = values_.find(Where(subKey, valueName));
    return found == values_.end() ? nullptr : &found->second;
}

}  // namespace sof2
