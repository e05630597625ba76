#pragma once

#include "wheelgen/HtmlReports.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace nm {

// "Check for wins": the user's winning numbers against every wheel line, as
// an HTML report.

// At most this many different winning numbers are checked.
inline constexpr int kWinCheckMaxNumbers = 20;

// The texts of the questions and messages.
inline const QString kWinCheckTitle = QStringLiteral("Check for win");
// The first question, for the numbers drawn as shown in the numbers-drawn box.
QString winCheckPrompt(const QString &pickText);
inline const QString kWinCheckRetryPrompt = QStringLiteral("please paste or type your numbers in to the text box below");
inline const QString kWinCheckTooShortMessage =
    QStringLiteral("Sorry you did not supply not enough information to check for wins with");
inline const QString kWinCheckTooManyMessage =
    QStringLiteral("Please type no more than 20 different numbers to check for wins with.");
inline const QString kWinCheckNotNumbersMessage =
    QStringLiteral("Please type only whole numbers, separated by blanks or commas, to check for wins with.");

// Cleans a typed answer in place and returns it: symbols, letters, line
// feeds and tabs become blanks (each kind at most 30 times, from the left;
// letters are lowered first, so the result is lower case), then pairs of
// blanks become one blank, three times over.
QString ReplCrap(QString &text);
// ReplCrap, then blanks trimmed from both ends.
QString cleanWinCheck(const QString &answer);

// The numbers of a cleaned answer, each once, in typed order; a message
// instead when a part is not a whole number or more than 20 different
// numbers were typed.
struct WinNumbers {
    QList<int> numbers;
    QString message; // empty when the numbers may be checked
    bool ok() const { return message.isEmpty(); }
};
WinNumbers parseWinNumbers(const QString &cleaned);

// The result of one wheel line.
struct LineHits {
    int totalHits = 0;          // TotalHits
    QString hitPositionText;    // six counts joined by blanks: "1 0 1 0 0 0"
    QString numbersHitText;     // the numbers hit, each followed by a blank
    bool operator==(const LineHits &) const = default;
};
// Compares the first (line length) winning numbers with the line's numbers
// (row cells as the wheel-lines list holds them; an empty cell holds none).
LineHits GetHits(const QStringList &row, const QList<int> &winning);
// The row's numbers as one text: cells joined by a blank ("03  11 ").
QString GetCurrentLine(const QStringList &row);
// A line number of at least three digits: 1 gives "001", 137 "137".
QString dolenth(int n);
// The text followed by a blank; the empty text stays empty.
QString doSl(const QString &text);

// The lines of the win-check report of the rows (in their shown order).
QStringList winReportLines(const QString &checkedText, const QList<int> &winning, const QList<QStringList> &rows,
                           const ReportLinks &links);
QString writeWinReport(QIODevice &device, const QString &checkedText, const QList<int> &winning,
                       const QList<QStringList> &rows, const ReportLinks &links);

// The questions the check asks: an input box (title, prompt, default answer;
// a cancelled box answers the empty text) and a message box.
struct WinCheckPrompts {
    std::function<QString(const QString &title, const QString &prompt, const QString &defaultAnswer)> ask;
    std::function<void(const QString &message)> tell;
};

// The whole check: asks for the numbers (offering the setting
// "lastwincheck"), asks once more after an answer shorter than three
// characters, stops without a file on an empty answer, refuses parts that
// are not numbers and more than 20 different numbers with a message, stores
// an accepted answer, cleaned, in "lastwincheck", then writes the report as a new dated
// file of the "Reports" folder. No rows: nothing is asked or written.
// Returns the file written (empty path when none), or the write error.
SavedReport MakeReport(const QList<QStringList> &rows, const QString &pickText, const ReportLinks &links,
                       const QDateTime &now, const WinCheckPrompts &prompts, const Settings &settings);

} // namespace nm
