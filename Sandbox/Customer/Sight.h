#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

/// What a person can see and reach in the application's windows.
namespace kivo::sandbox::sight {

/// All that is shown and not fully transparent.
QList<QWidget*> visibleWidgets();

/// A widget's text, accessible name and placeholder, each with its white space simplified.
QStringList namesOf(const QWidget* widget);

/// The controls that bear exactly this name, or hold a label that does. Without any, the other widgets of
/// that name.
QList<QWidget*> named(const QString& name);

/// The middle of the widget's visible part, in its window.
QPoint pointOn(const QWidget* widget);

/// Whether a click at `pointOn` would arrive: the widget is enabled, done fading, and under nothing else.
bool isReachable(const QWidget* widget);

void scrollIntoView(QWidget* widget);

} // namespace kivo::sandbox::sight
