#pragma once

#include <QWidget>

namespace kivo::bench {

/// The window of a shop that has no payment library: a title, a price, a picture and a button, at the size
/// of the example shop.
class PlainWindow final : public QWidget {
public:
    PlainWindow();
};

} // namespace kivo::bench
