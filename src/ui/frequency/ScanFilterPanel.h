#pragma once

#include "frequency/ScanResult.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace nm {

class MainScanController;

// A panel of its own on the page: it owns its widgets and follows the
// page's size.
// The "Scan Filter" page of the main window (PicScanFilter): the weekday
// filter, "Scan Entirety" / "Scan Selected Range" and the range boxes; a
// click on a line of the draw list picks the range start. The range start is
// the session's start draw: the start box shows it and a number typed there
// sets it.
class ScanFilterPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ScanFilterPanel)
public:
    explicit ScanFilterPanel(MainScanController *scan);

    // What the next press of "Scan" counts.
    ScanFilter filter() const;
    // Selects "Scan Selected Range" starting at the draw (after a range
    // change was accepted).
    void setRangeStart(int draw);
    // The start box (TxtStartDrawAt(0)) and the highlighted line of the
    // draw lines show the session's start draw: the box its number, the
    // lines its line (none when there is none). Called after every change
    // of the start draw, whoever made it.
    void showStartDraw();
    // The filtered count beside "Filtered Count".
    void setFilterCount(int count);

    void Combo7_Click();
    void OpScanRange_Click();
    void Option6_Click();
    void List7_Click(int row);
    void TxtStartDrawAt_KeyUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *LabFilterCount = nullptr;
    QComboBox *Combo7 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *OpScanRange = nullptr;
    QFrame *Frame1 = nullptr;
    QFrame *Frame4 = nullptr;
    std::array<QLineEdit *, 2> TxtStartDrawAt{};

    void build();

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
};

} // namespace nm
