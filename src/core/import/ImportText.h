#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

namespace nm {

// Messages of the text reader (OK box, application title).
extern const QString kCannotSplitMessage;
extern const QString kCannotDecipherMessage;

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
// gave separate the fields. A null or blank delimiter adds nothing.
ImportTextResult ImportTextFile(const QByteArray &bytes, QChar delimiter = QChar());
ImportTextResult ImportTextFile(const QString &text, QChar delimiter = QChar());

// The message to show for an outcome, empty for Read.
QString importTextMessage(ImportTextResult::Outcome outcome);

} // namespace nm
