#pragma once

#include "Platform/View/View.h"

#include <QBoxLayout>

#include <initializer_list>

namespace kivo {

/// A row or a column whose measures owe nothing to the host's style. A hidden widget gives up its place.
class StackView : public View {
    Q_OBJECT

public:
    explicit StackView(Qt::Orientation orientation, int spacing = 0,
                       std::initializer_list<QWidget*> widgets = {});

    /// Without an alignment the widget fills the stack's breadth.
    void add(QWidget* widget, Qt::Alignment alignment = {});

    /// Empties the stack. Its widgets are deleted later, so one of them may be the caller.
    void clear();

    /// For stretches, extra spacing and insertion.
    QBoxLayout* box() const { return m_box; }

private:
    QBoxLayout* m_box;
};

} // namespace kivo
