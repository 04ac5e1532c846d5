// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "operations/dialogs.h"

namespace sof2 {

// Modal boxes titled "name", as every box of the program is.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    void Message(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    std::string Prompt(const std::string& text, const std::string& defaultAnswer) override;
    std::optional<std::size_t> Choose(const std::string& text, const std::vector<std::string>& answers,
                                      std::size_t preferred) override;
    std::optional<std::filesystem::path> ChooseFolder(const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace sof2
