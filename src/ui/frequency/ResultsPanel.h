#pragma once

#include "frequency/FrequencyReports.h"

#include <QObject>

#include <array>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace nm {

class ClickLabel;
class MainScanController;

// The main window's results: the results box with its view list, the seven
// most and least common numbers, and the "Print" and "Make Wheel" buttons.
class ResultsPanel final : public QObject {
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
    ResultsView view() const;
    // The results box's text, lines ending in CR LF.
    QString resultsText() const { return m_text; }

private:
    QPlainTextEdit *TxtResultsBox = nullptr;
    QLabel *TxtResultsBox2 = nullptr;
    QComboBox *Combo11 = nullptr;
    std::array<ClickLabel *, 3> lblbuttons{}; // elements 0 "Print" and 2 "Make Wheel"

    void setResultsText(const QString &text);

    MainScanController *m_scan;
    QString m_text; // the results box's text with its CR LF line ends
};

} // namespace nm
