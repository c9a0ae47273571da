/*
 * Lets assistive technology read the role that each View stores, by way of an accessibility
 * factory that the first View installs for the whole process.
 */
#include "Platform/View/View.h"

#include <QAccessibleWidget>

#include <mutex>

namespace kivo {

namespace {

class AccessibleView final : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QAccessible::Role role() const override
    {
        const auto* view = qobject_cast<const View*>(object());
        return view ? view->accessibleRole() : QAccessible::NoRole;
    }
};

QAccessibleInterface* makeAccessibleView(const QString&, QObject* object)
{
    auto* view = qobject_cast<View*>(object);
    // Null tells Qt that this factory does not serve the object, so that it goes on looking
    // elsewhere.
    return view ? new AccessibleView(view) : nullptr;
}

} // namespace

View::View(QWidget* parent)
    : QWidget(parent)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(makeAccessibleView); });
}

} // namespace kivo
