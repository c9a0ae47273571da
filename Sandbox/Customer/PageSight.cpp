/*
 * Reads web pages through Qt's accessibility tree. Each visible page is flattened into a list of
 * elements, which `pageTexts` collects and `spotOnPage` searches. The list is built anew for each
 * question, so no element is kept while the page changes. `prepareWebEngine` sets the switch that
 * has the renderer build this tree.
 */
#include "Sandbox/Customer/PageSight.h"

#include "Sandbox/Customer/Sight.h"

#include <QAccessible>

#include <unistd.h>

namespace kivo::sandbox {

namespace {

QList<QWidget*> visiblePages()
{
    auto pages = sight::visibleWidgets();
    // Compares class names as strings, so subclasses match too and no engine header is needed.
    pages.removeIf([](const QWidget* widget) { return !widget->inherits("QWebEngineView"); });
    return pages;
}

struct Element {
    QString name;
    QString value;
    /// On the screen.
    QPoint middle;
};

/// The engine's objects carry no type information for a sanitizer to check.
__attribute__((no_sanitize("vptr"))) void collect(QAccessibleInterface* element, QList<Element>& elements)
{
    if (!element || !element->isValid())
        return;
    // A parent comes before its children, so `spotOnPage` prefers an outer element to an inner one
    // of the same name.
    elements.append({element->text(QAccessible::Name).simplified(), element->text(QAccessible::Value),
                     element->rect().center()});
    for (int index = 0; index < element->childCount(); ++index)
        collect(element->child(index), elements);
}

QList<Element> elementsOf(QWidget* page)
{
    QList<Element> elements;
    collect(QAccessible::queryAccessibleInterface(page), elements);
    return elements;
}

} // namespace

void prepareWebEngine()
{
    auto flags =
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --force-renderer-accessibility --disable-gpu --log-level=3";
    // Chromium refuses to start as root with its sandbox on.
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

QStringList sight::pageTexts()
{
    QStringList texts;
    for (auto* page : visiblePages()) {
        for (const auto& element : elementsOf(page))
            texts << element.name << element.value;
    }
    // An element without a name or value leaves an empty string, which equals a null one and goes
    // here.
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

std::optional<sight::PageSpot> sight::spotOnPage(const QString& name)
{
    for (auto* page : visiblePages()) {
        if (!isReachable(page))
            continue;
        for (const auto& element : elementsOf(page)) {
            const auto point = page->mapFromGlobal(element.middle);
            // Elements scrolled out of view are still in the tree. In a page 300 high, one whose
            // middle maps to y = 800 is passed over.
            if (element.name == name && page->rect().contains(point))
                return PageSpot{page->window(), page->mapTo(page->window(), point)};
        }
    }
    return std::nullopt;
}

} // namespace kivo::sandbox
