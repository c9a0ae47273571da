/*
 * Builds a fixed window from stock widgets alone, as the baseline for the benchmarks. The layout
 * hands each widget to the window, which deletes them.
 */
#include "Benchmarks/Support/PlainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kivo::bench {

PlainWindow::PlainWindow()
{
    setWindowTitle("Тёплый свет");
    resize(430, 820);

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QWidget;
    picture->setMinimumHeight(320);
    // A bare QWidget paints no background of its own, so without this the picture would stay
    // blank.
    picture->setAutoFillBackground(true);
    picture->setPalette(QPalette(QColor(0xE8, 0x9A, 0x52)));
    layout->addWidget(picture);
    for (const auto* text : {"Заказ 1001", "Настольная лампа «Тёплый свет»", "1 500,00 ₽"}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
    }
    layout->addStretch();
    layout->addWidget(new QPushButton("Оплатить"));
}

} // namespace kivo::bench
