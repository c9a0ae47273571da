#pragma once

#include <KivoSdk/Export.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace kivo {

/// A ready-made pay button for your own screens: 56 high, at least 150 wide, and the same in light and dark.
/// It pays nothing by itself. Start one of `Kivo`'s pay calls from its tap action.
///
/// Made or called on a thread other than the GUI thread, it does nothing and logs why: such a button stays
/// empty, `tapAction` answers none there, and `setTapAction` keeps the action that was set.
class KIVOSDK_EXPORT KWPButton : public QWidget {
    Q_OBJECT

public:
    explicit KWPButton(QWidget* parent = nullptr);
    ~KWPButton() override;

    std::function<void()> tapAction() const;

    /// Runs at a click, or at Space or Enter. Further taps are ignored until it has returned.
    void setTapAction(std::function<void()> action);

private:
    struct Private;
    std::unique_ptr<Private> m_private;
};

} // namespace kivo
