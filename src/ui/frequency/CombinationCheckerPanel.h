#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace nm {

class ClickLabel;
class MainScanController;

// A panel of its own on the page: it owns its widgets and follows the
// page's size.
// The "Combinations" page of the main window (Picture3): how often up to
// seven chosen numbers matched past draws.
class CombinationCheckerPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CombinationCheckerPanel)
public:
    explicit CombinationCheckerPanel(MainScanController *scan);

    void Labscanwinners_Click();
    void Txtb1_LostFocus(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::array<QLineEdit *, 7> Txtb1{};
    std::array<QLabel *, 7> boxCaptions{}; // Label7(3), (4), (6), (16) to (19): "B1".."B6", "XB"
    ClickLabel *Labscanwinners = nullptr;
    QPlainTextEdit *txtpermcheck = nullptr;

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
};

} // namespace nm
