#pragma once

#include <QWidget>

namespace kivo {

enum class FocusDirection { forward, backward };

/// Moves the keyboard focus to the next control inside `root`, going round at the end. Controls come in the
/// order of the widget tree, so the rows of a list that was filled late are reached where the list stands.
/// False when there is no control to go to.
bool moveFocusWithin(QWidget* root, FocusDirection direction);

} // namespace kivo
