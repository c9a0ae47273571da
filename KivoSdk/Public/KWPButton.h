#pragma once

#include <KivoSdk/Export.h>

#include <QWidget>

#include <functional>
#include <memory>

namespace kivo {

/// A ready-made pay button for your own screens: 56 high, at least 150 wide, and the same in light and dark.
/// It pays nothing by itself. Start one of `Kivo`'s pay calls from its tap action.
///
/// Make it on the GUI thread, like every widget: Qt cannot make one on another thread, and may end the
/// process there. Made elsewhere, the button logs why before Qt builds it. Called on another thread,
/// `tapAction` answers none and `setTapAction` keeps the action that was set, and each logs why.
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
