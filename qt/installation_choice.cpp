// SPDX-License-Identifier: MIT
#include "qt/installation_choice.h"

#include <QInputDialog>

namespace sof2 {

// Builds a list dialog from the rows, blocks until it is closed and turns the chosen text back
// into a row number.
std::optional<std::size_t> AskForInstallation(const std::vector<std::string>& rows) {
    QStringList items;
    for (const auto& row : rows) items << QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size()));
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("name"));
    dialog.setLabelText(QStringLiteral("SOF2 is installed more than once. Which installation shall be used?"));
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The dialog returns a text, not a position, so equal rows share the index of the first: A, B,
    // B gives 1 for either B.
    const auto index = items.indexOf(dialog.textValue());
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace sof2
