#include "import/ImportText.h"

#include "shell/TextCleaners.h"
#include "shell/TextValue.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QIODevice>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>

namespace nm {

const QString kCannotSplitMessage =
    QStringLiteral("Can not split data from in this file for importing in to Numerast\r\n"
                   "Please alter the file contents to contain only dates and numbers seperated by spaces");
const QString kCannotDecipherMessage =
    QStringLiteral("Sorry Numerast can not decipher the contents of this file, please ensure that in each line of "
                   "the file you are importing has a date on the left followed by the numbers");

bool isRefusedDelimiter(QChar delimiter)
{
    return (delimiter >= u'0' && delimiter <= u'9') || delimiter == u'/' || delimiter == u'.' || delimiter == u'-';
}

QString refusedDelimiterMessage(QChar delimiter)
{
    return QStringLiteral("\"%1\" can not be the delimiter: digits and the characters dates are written with "
                          "(/ . -) belong to the draws, so splitting at it would change them. Nothing was read.\r\n"
                          "Select retry and enter another delimiter (a single space when the file has none)")
        .arg(delimiter);
}

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Reads device in pieces until its end, or until check (given the bytes so
// far and where the new piece starts) says to stop with a refusal.
template <class Check> ImportSource readBounded(QIODevice &device, const QString &shownName, Check check)
{
    ImportSource source;
    constexpr qint64 kPiece = 64 * 1024;
    const std::unique_ptr<char[]> piece(new char[kPiece]);
    for (;;) {
        const qint64 got = device.read(piece.get(), kPiece);
        if (got < 0) {
            source.bytes.clear();
            source.refusal = QStringLiteral("The file %1 could not be read: %2")
                                 .arg(QDir::toNativeSeparators(shownName), device.errorString());
            return source;
        }
        if (got == 0)
            return source;
        const qsizetype start = source.bytes.size();
        source.bytes.append(piece.get(), got);
        if (QString refusal = check(std::as_const(source.bytes), start); !refusal.isEmpty()) {
            source.bytes = QByteArray();
            source.refusal = std::move(refusal);
            return source;
        }
    }
}

// The name hint from the text between the first and the second separator.
QString nameHintFrom(QString hint)
{
    replaceFirst(hint, u"]", u"");
    replaceFirst(hint, u" ", u"- ");
    return hint;
}

// A file whose lines end in CR alone (it holds a CR and no LF), as some
// programs write them: each of its CRs ends a line. In any other file a lone
// CR stays inside its line.
bool endsLinesWithCrOnly(const QByteArray &bytes)
{
    return bytes.contains('\r') && !bytes.contains('\n');
}

bool endsLinesWithCrOnly(const QString &text)
{
    return text.contains(u'\r') && !text.contains(u'\n');
}

// The bytes that end a line wherever they stand: LF, backspace, vertical tab
// and form feed.
bool endsLine(char c)
{
    return c == '\n' || c == '\x08' || c == '\x0b' || c == '\x0c';
}

bool isLineEndCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u == 8 || u == 10 || u == 11 || u == 12 || u == 13;
}

// One cleaned line as its entry: each field followed by one blank, a single
// digit 1..9 zero-filled. Returns false when the line holds no field.
bool appendEntry(QStringView line, QStringList &lines)
{
    QString entry;
    entry.reserve(line.size() + 8);
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (i < n) {
        while (i < n && line[i] == u' ')
            ++i;
        const qsizetype start = i;
        while (i < n && line[i] != u' ')
            ++i;
        if (i == start)
            continue;
        if (i - start == 1 && line[start] >= u'1' && line[start] <= u'9')
            entry.append(u'0');
        entry.append(line.mid(start, i - start));
        entry.append(u' ');
    }
    const bool any = !entry.isEmpty();
    lines.append(std::move(entry));
    return any;
}

bool allAscii(const QByteArray &bytes)
{
    // Eight bytes at a time: any of them at 0x80 or above sets a high bit.
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    std::uint64_t any = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        any |= word;
    }
    for (; i < n; ++i)
        any |= static_cast<unsigned char>(p[i]);
    return (any & 0x8080808080808080ULL) == 0;
}

// Ends the field that starts at `field`: a single digit 1..9 gets a "0" in
// front, and the field a blank after it. Returns the new end of the entry.
char *endAsciiField(char *field, char *end)
{
    if (end - field == 1 && *field >= '1' && *field <= '9') {
        end[0] = field[0];
        field[0] = '0';
        ++end;
    }
    *end++ = ' ';
    return end;
}

struct AsciiOutcome {
    bool anyField = false;   // a character that is not a blank
    bool anyLineEnd = false; // at least one line end
};

// Cleans an ASCII text in one pass and adds one entry per line to `lines`,
// each field followed by one blank, a single digit 1..9 zero-filled (as
// appendEntry does). The lines and fields are those the three cleaners give:
// letters dropped; commas, the characters 2 and 3, tabs, the delimiter and the
// symbols of CleanSymbols made blanks; backspace, vertical tab, form feed and
// LF made line ends (a CR right before a LF belongs to its line end, any other
// CR stays in its field). Only the lengths of blank runs differ, and they
// separate fields all the same. The text after the last line end becomes a
// line when it holds a field.
AsciiOutcome cleanAscii(const QByteArray &bytes, QChar delimiter, QStringList &lines)
{
    constexpr int kDrop = -1;
    constexpr int kBreak = -2; // a line end of its own
    constexpr int kLf = -3;    // a line end, with the CR before it when there is one
    std::array<int, 128> map{};
    for (int c = 0; c < 128; ++c)
        map[static_cast<size_t>(c)] = c;
    for (int c = 'a'; c <= 'z'; ++c) {
        map[static_cast<size_t>(c)] = kDrop;
        map[static_cast<size_t>(c - 'a' + 'A')] = kDrop;
    }
    for (const char c : {',', '\x02', '\x03', '\t', '[', ']', '{', '}', '$', '!', '%', '^', '&', '*', '(', ')', '+',
                         '-', '='})
        map[static_cast<size_t>(c)] = ' ';
    for (const char c : {'\x08', '\x0b', '\x0c'})
        map[static_cast<size_t>(c)] = kBreak;
    map['\n'] = kLf;
    if (!delimiter.isNull() && delimiter.unicode() < 128 && delimiter != u' ' && !isLineEndCharacter(delimiter))
        map[delimiter.unicode()] = ' ';

    // No entry is longer than twice the text plus two characters. The state
    // lives in locals, so that the compiler keeps it in registers.
    const std::unique_ptr<char[]> buffer(new char[static_cast<size_t>(2 * bytes.size() + 2)]);
    char *const begin = buffer.get();
    char *end = begin;      // end of the entry so far
    char *field = nullptr;  // start of the field being read
    bool pendingCr = false; // a CR whose meaning the next kept character decides
    AsciiOutcome outcome;

    for (const char ch : bytes) {
        const int m = map[static_cast<unsigned char>(ch)];
        if (m > ' ' && !pendingCr) {
            // The usual character: part of a field.
            if (!field)
                field = end;
            *end++ = static_cast<char>(m);
            continue;
        }
        if (m == kDrop)
            continue;
        if (pendingCr && m != kLf) {
            if (!field)
                field = end;
            *end++ = '\r';
        }
        pendingCr = false;
        if (m == '\r') {
            pendingCr = true;
            continue;
        }
        if (m >= 0 && m != ' ') {
            if (!field)
                field = end;
            *end++ = static_cast<char>(m);
            continue;
        }
        if (field) {
            end = endAsciiField(field, end);
            field = nullptr;
        }
        if (m == kBreak || m == kLf) {
            lines.append(QString::fromLatin1(begin, end - begin));
            end = begin;
            outcome.anyLineEnd = true;
        }
    }
    if (pendingCr) {
        if (!field)
            field = end;
        *end++ = '\r';
    }
    if (field)
        end = endAsciiField(field, end);
    if (end != begin) {
        // The text after the last line end.
        outcome.anyField = true;
        if (outcome.anyLineEnd)
            lines.append(QString::fromLatin1(begin, end - begin));
    }
    return outcome;
}

} // namespace

ImportSource ReadImportSource(QIODevice &device, const QString &shownName)
{
    // Until the first LF, lines are counted two ways, byte by byte: as
    // ImportTextFile cuts a file without any LF (each lone CR ends a line),
    // and as it cuts any other (a lone CR stays in its line); the first count
    // decides. A LF settles which kind of file it is: from there on only the
    // second count goes on, which also remembers the first of its lines that
    // grew too long meanwhile. In most files that is the first line's end.
    //
    // A line counts once it holds a character or is ended: the empty text
    // after the last line end is no line (the reader adds none for it).
    struct Count {
        qsizetype lines = 1;  // the number of the line being read
        qsizetype length = 0; // its characters so far
        qsizetype firstTooLong = 0;
        bool tooMany = false; // a line past kMaxImportLines holds a character or was ended
        void endLine()
        {
            tooMany = tooMany || lines > kMaxImportLines;
            ++lines;
            length = 0;
        }
        void add()
        {
            tooMany = tooMany || lines > kMaxImportLines;
            if (++length > kMaxImportLineLength && firstTooLong == 0)
                firstTooLong = lines;
        }
    };
    Count crEnds, crInside;
    bool anyLf = false;
    bool pendingCr = false;   // a CR, part of a line end when a LF follows
    qsizetype lineStart = -1; // once a LF came: where the line being read starts
    const QString shown = QDir::toNativeSeparators(shownName);
    const auto tooManyLines = [&] {
        return QStringLiteral("The file %1 has more than %2 lines, more than a database holds "
                              "(%3 draws). Nothing was read: split the file and import each part.")
            .arg(shown)
            .arg(kMaxImportLines)
            .arg(kMaxImportLines - 1);
    };
    const auto tooLong = [&](qsizetype line) {
        return QStringLiteral("Line %1 of the file %2 is longer than %3 characters, longer than a line of "
                              "draw results can be. Nothing was read: is this a file of draw results?")
            .arg(line)
            .arg(shown)
            .arg(kMaxImportLineLength);
    };
    return readBounded(device, shownName, [&](const QByteArray &bytes, qsizetype start) -> QString {
        const char *const data = bytes.constData();
        const qsizetype size = bytes.size();
        qsizetype i = start;
        for (; !anyLf && i < size; ++i) {
            const char c = data[i];
            const bool lineEnd = endsLine(c);
            if (pendingCr && c != '\n') {
                // The CR before stood alone.
                crEnds.endLine();
                if (!lineEnd)
                    crInside.add();
            }
            pendingCr = c == '\r';
            anyLf = c == '\n';
            if (lineEnd) {
                crEnds.endLine();
                crInside.endLine();
            } else if (!pendingCr) {
                crEnds.add();
                crInside.add();
            }
            const Count &count = anyLf ? crInside : crEnds;
            if (count.tooMany)
                return tooManyLines();
            if (count.firstTooLong > 0)
                return tooLong(count.firstTooLong);
            if (anyLf)
                lineStart = i + 1;
        }
        // Past the first LF a line's length is the count of its bytes, less
        // a CR right before its end (any other CR in it counts), and only the
        // line ends need a look.
        const auto lengthUpTo = [&](qsizetype end) {
            return end - lineStart - (end > lineStart && data[end - 1] == '\r');
        };
        for (; i < size; ++i) {
            if (static_cast<unsigned char>(data[i]) > '\x0c' || !endsLine(data[i]))
                continue;
            if (lengthUpTo(i) > kMaxImportLineLength)
                return tooLong(crInside.lines);
            if (crInside.lines > kMaxImportLines)
                return tooManyLines();
            ++crInside.lines;
            lineStart = i + 1;
        }
        // The line the piece ends in, so far.
        if (anyLf && lengthUpTo(size) > kMaxImportLineLength)
            return tooLong(crInside.lines);
        if (anyLf && crInside.lines > kMaxImportLines && lineStart < size)
            return tooManyLines();
        return {};
    });
}

ImportSource ReadResultsSource(QIODevice &device, const QString &shownName)
{
    return readBounded(device, shownName, [&](const QByteArray &bytes, qsizetype) -> QString {
        if (bytes.size() <= kMaxResultsFileBytes)
            return {};
        return QStringLiteral("The file %1 is larger than %2 MB, larger than a results file of draws can be. "
                              "Nothing was read.")
            .arg(QDir::toNativeSeparators(shownName))
            .arg(kMaxResultsFileBytes / (1024 * 1024));
    });
}

ImportTextResult ImportTextFile(const QByteArray &bytes, QChar delimiter)
{
    if (bytes.startsWith(kUtf8Bom)) {
        const QByteArray rest = bytes.mid(kUtf8Bom.size());
        return allAscii(rest) ? ImportTextFile(rest, delimiter) : ImportTextFile(QString::fromUtf8(rest), delimiter);
    }
    if (isRefusedDelimiter(delimiter))
        delimiter = QChar();
    if (!allAscii(bytes))
        return ImportTextFile(fromWin1252(bytes), delimiter);
    if (endsLinesWithCrOnly(bytes))
        return ImportTextFile(QByteArray(bytes).replace('\r', '\n'), delimiter);

    ImportTextResult result;
    static const char *const probes[] = {"=", "\r\n", "\r", "\n", "\x0b", "\x0c"};
    qsizetype first = -1;
    for (const char *probe : probes) {
        first = bytes.indexOf(probe);
        if (first >= 0) {
            const qsizetype start = first + qstrlen(probe);
            const qsizetype second = bytes.indexOf(probe, start);
            const QByteArray between = second < 0 ? bytes.mid(start) : bytes.mid(start, second - start);
            result.nameHint = nameHintFrom(QString::fromLatin1(between));
            break;
        }
    }
    if (first < 0) {
        result.outcome = ImportTextResult::Outcome::CannotSplit;
        return result;
    }

    const AsciiOutcome outcome = cleanAscii(bytes, delimiter, result.lines);
    if (!outcome.anyLineEnd) {
        // One piece only: no line to show, and a text with fields cannot be read.
        result.lines.clear();
        if (outcome.anyField)
            result.outcome = ImportTextResult::Outcome::CannotDecipher;
    }
    return result;
}

ImportTextResult ImportTextFile(const QString &text, QChar delimiter)
{
    if (text.startsWith(QChar(0xFEFF)))
        return ImportTextFile(text.mid(1), delimiter);
    if (isRefusedDelimiter(delimiter))
        delimiter = QChar();
    if (endsLinesWithCrOnly(text))
        return ImportTextFile(QString(text).replace(u'\r', u'\n'), delimiter);
    const QString &source = text;
    ImportTextResult result;
    static const QString probes[] = {QStringLiteral("="), kCrLf,          QStringLiteral("\r"),
                                     QStringLiteral("\n"), QStringLiteral("\x0b"), QStringLiteral("\x0c")};
    qsizetype first = -1;
    for (const QString &probe : probes) {
        first = source.indexOf(probe);
        if (first >= 0) {
            const qsizetype start = first + probe.size();
            const qsizetype second = source.indexOf(probe, start);
            result.nameHint = nameHintFrom(second < 0 ? source.mid(start) : source.mid(start, second - start));
            break;
        }
    }
    if (first < 0) {
        result.outcome = ImportTextResult::Outcome::CannotSplit;
        return result;
    }

    QString split = source;
    // The delimiter the user named separates fields like a blank does.
    if (!delimiter.isNull() && delimiter != u' ' && !isLineEndCharacter(delimiter))
        split.replace(delimiter, QChar(u' '));
    const QString cleaned = NormaliseBreaks(CleanSymbols(CleanLetters(split)));
    if (!cleaned.isEmpty() && !cleaned.contains(kCrLf)) {
        result.outcome = ImportTextResult::Outcome::CannotDecipher;
        return result;
    }

    const QStringView all(cleaned);
    qsizetype start = 0;
    while (start < all.size()) {
        const qsizetype end = all.indexOf(kCrLf, start);
        if (end < 0) {
            // Text after the last line end: a line of its own when it holds a field.
            if (!appendEntry(all.mid(start), result.lines))
                result.lines.removeLast();
            break;
        }
        appendEntry(all.mid(start, end - start), result.lines);
        start = end + kCrLf.size();
    }
    return result;
}

QString importTextMessage(ImportTextResult::Outcome outcome)
{
    switch (outcome) {
    case ImportTextResult::Outcome::CannotSplit:
        return kCannotSplitMessage;
    case ImportTextResult::Outcome::CannotDecipher:
        return kCannotDecipherMessage;
    case ImportTextResult::Outcome::Read:
        break;
    }
    return {};
}

QString visibleFileText(const QString &text)
{
    const auto isControl = [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F);
    };
    if (std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        if (!isControl(c))
            out.append(c);
        else if (c.unicode() == 0)
            out.append(QLatin1String("\\0"));
        else
            out.append(QLatin1String("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0'));
    }
    return out;
}

} // namespace nm
