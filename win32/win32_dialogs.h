// SPDX-License-Identifier: MIT
#pragma once

#include "operations/dialogs.h"

namespace sof2 {

// Message boxes and the prompt dialog, titled as every box of the program
// is. Each is modal to all of the program's windows, so no other operation
// can start while one is up.
class Win32Dialogs : public Dialogs {
public:
    void Message(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::string Prompt(const std::string& text, const std::string& defaultAnswer) override;
    std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& answers,
                                      std::size_t preferred) override;
    std::optional<std::filesystem::path> ChooseFolder(const std::string& text) override;
};

}  // namespace sof2
