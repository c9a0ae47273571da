#pragma once

#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <optional>

/// What a person can see on web pages. It is read as a screen reader reads it, so nothing here links the web
/// engine.
namespace kivo::sandbox {

/// Sets the web engine's switches for a scripted customer and for a machine on which all runs as root. Call
/// it before the first page; it loads nothing.
void prepareWebEngine();

namespace sight {

struct PageSpot {
    QWidget* window = nullptr;
    QPoint point;

    bool operator==(const PageSpot&) const = default;
};

/// The names and values of all that the visible pages hold.
QStringList pageTexts();

/// Where a click would reach the element of exactly this name.
std::optional<PageSpot> spotOnPage(const QString& name);

} // namespace sight

} // namespace kivo::sandbox
