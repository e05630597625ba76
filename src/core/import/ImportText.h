#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace nm {

// Messages of the text reader (OK box, application title).
extern const QString kCannotSplitMessage;
extern const QString kCannotDecipherMessage;

// A digit, or a character dates are written with ("/", ".", "-"), would cut
// the numbers and the dates of the draws apart: such a delimiter is refused.
bool isRefusedDelimiter(QChar delimiter);
// Why the delimiter is refused.
QString refusedDelimiterMessage(QChar delimiter);

// The longest line a file of draws may hold, and the most lines: one more
// than the draws a database holds, for a heading.
constexpr qsizetype kMaxImportLineLength = 500;
constexpr qsizetype kMaxImportLines = 32768;
// A results file is one list of items, not lines: it is read up to this size.
constexpr qint64 kMaxResultsFileBytes = 4 * 1024 * 1024;

// The bytes of an import file, or why it was refused.
struct ImportSource {
    QByteArray bytes;
    QString refusal; // empty when read
};
// Reads a text file of draw results, refusing it as soon as a line is longer
// than kMaxImportLineLength characters or a line past kMaxImportLines starts:
// reading stops there, so a file of any size costs at most about 16 MB.
// Lines are those ImportTextFile reads (in a file without LF, each CR ends one).
// shownName names the file in the messages.
ImportSource ReadImportSource(QIODevice &device, const QString &shownName);
// The same for a results file: refused beyond kMaxResultsFileBytes.
ImportSource ReadResultsSource(QIODevice &device, const QString &shownName);

// What the text reader made of a file of draw results.
struct ImportTextResult {
    enum class Outcome {
        Read,           // lines holds one entry per line of the file
        CannotSplit,    // no line end of any kind (an empty file too)
        CannotDecipher, // the cleaned text holds no line end
    };
    Outcome outcome = Outcome::Read;
    // One entry per line: the line's fields, each followed by one blank, a
    // single digit 1..9 zero-filled ("5" gives "05"). A blank line gives an
    // empty entry; a last line without a line end of its own is kept.
    QStringList lines;
    // The name offered for the new database; set whenever the text could be
    // split (CannotDecipher included), else left for the caller's earlier one.
    std::optional<QString> nameHint;
};

// Reads the text of a file of draw results (Windows-1252 bytes): a date on
// the left of each line followed by the numbers. Letters and the symbols of
// CleanSymbols are dropped; blanks, tabs, commas and the delimiter the user
// gave separate the fields. A null or blank delimiter adds nothing, nor does
// a refused one. A leading UTF-8 byte-order mark is dropped (the text after
// it is then read as UTF-8). Lines end in CR LF, LF, vertical tab, form feed
// or backspace; a lone CR stays inside its line, except in a file that holds
// no LF at all: its lines end in CR alone, and each CR ends one.
ImportTextResult ImportTextFile(const QByteArray &bytes, QChar delimiter = QChar());
ImportTextResult ImportTextFile(const QString &text, QChar delimiter = QChar());

// The message to show for an outcome, empty for Read.
QString importTextMessage(ImportTextResult::Outcome outcome);

// Text from an import file as a message quotes it: every control character
// but the tab (U+0000 to U+001F, U+007F to U+009F) is written as a visible
// escape, NUL as "\0" and the others as "\x" and two capital hex digits
// ("\x0D" for a CR), so that nothing of the line is hidden or cuts it.
QString visibleFileText(const QString &text);

} // namespace nm
