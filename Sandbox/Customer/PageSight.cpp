#include "Sandbox/Customer/PageSight.h"

#include "Sandbox/Customer/Sight.h"

#include <QAccessible>

#include <unistd.h>

namespace kivo::sandbox {

namespace {

QList<QWidget*> visiblePages()
{
    auto pages = sight::visibleWidgets();
    pages.removeIf([](const QWidget* widget) { return !widget->inherits("QWebEngineView"); });
    return pages;
}

void collect(QAccessibleInterface* element, QList<QAccessibleInterface*>& elements)
{
    if (!element || !element->isValid())
        return;
    elements.append(element);
    for (int index = 0; index < element->childCount(); ++index)
        collect(element->child(index), elements);
}

QList<QAccessibleInterface*> elementsOf(QWidget* page)
{
    QList<QAccessibleInterface*> elements;
    collect(QAccessible::queryAccessibleInterface(page), elements);
    return elements;
}

} // namespace

void prepareWebEngine()
{
    auto flags =
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --force-renderer-accessibility --disable-gpu --log-level=3";
    if (geteuid() == 0)
        flags += " --no-sandbox";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
}

QStringList sight::pageTexts()
{
    QStringList texts;
    for (auto* page : visiblePages()) {
        for (const auto* element : elementsOf(page))
            texts << element->text(QAccessible::Name).simplified() << element->text(QAccessible::Value);
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

std::optional<sight::PageSpot> sight::spotOnPage(const QString& name)
{
    for (auto* page : visiblePages()) {
        if (!isReachable(page))
            continue;
        for (const auto* element : elementsOf(page)) {
            const auto point = page->mapFromGlobal(element->rect().center());
            if (element->text(QAccessible::Name).simplified() == name && page->rect().contains(point))
                return PageSpot{page->window(), page->mapTo(page->window(), point)};
        }
    }
    return std::nullopt;
}

} // namespace kivo::sandbox
