// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessibleInterface>

namespace sof2 {

// Gives screen readers a form window's drawn controls, beside the boxes
// that Qt already serves: installed once with QAccessible::installFactory.
QAccessibleInterface* FormAccessibleFactory(const QString& className, QObject* object);

}  // namespace sof2
