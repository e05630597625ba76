#pragma once

#include "frequency/FrequencyReports.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace nm {

class ClickLabel;
class MainScanController;

// A panel of its own below the lower panel: it owns its widgets, all inside
// its own region of the window.
// The main window's results: the detail rows of the draw shown, the results
// box with its view list, the seven most and least common numbers, and the
// "Print" and "Make Wheel" buttons.
class ResultsPanel final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResultsPanel)
public:
    explicit ResultsPanel(MainScanController *scan);

    // The frequency report into the results box.
    void BallFrequancysMainWindow();
    // The due report into the results box.
    void DueToAppearMainWindow();
    // Shows the chosen view and saves it as the view's results file.
    void Combo11_Click();
    // "Print" (0) and "Make Wheel" (2).
    void lblbuttons_MouseDown(int index);
    void setSevenText(const QString &text);
    void setMakeWheelEnabled(bool enabled);
    // The detail rows of the draw shown: each main number with its count and
    // its average gap in draws.
    void FillTheDetailsMainWindow();
    ResultsView view() const;
    // The results box's text, lines ending in CR LF.
    QString resultsText() const { return m_text; }

private:
    std::array<QLabel *, 6> Label16{}; // detail row: the number
    std::array<QLabel *, 6> Label9{};  // its count
    std::array<QLabel *, 6> Label10{}; // its average gap in draws
    QPlainTextEdit *TxtResultsBox = nullptr;
    QLabel *TxtResultsBox2 = nullptr;
    QComboBox *Combo11 = nullptr;
    std::array<ClickLabel *, 3> lblbuttons{}; // elements 0 "Print" and 2 "Make Wheel"

    // Places a widget of the panel at a window position given in twips.
    void place(QWidget *widget, double left, double top, double width, double height) const;
    void setResultsText(const QString &text);

    QPointer<MainScanController> m_scan; // the scan goes first when the window closes
    QString m_text; // the results box's text with its CR LF line ends
};

} // namespace nm
