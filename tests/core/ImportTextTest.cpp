#include "import/ImportRows.h"
#include "import/ImportText.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace nm;

namespace {

QString q(const char *s)
{
    return QString::fromLatin1(s);
}

struct LinesCase {
    const char *name;
    const char *text;
    QChar delimiter;
    std::vector<const char *> lines;
};

class ImportTextLines : public testing::TestWithParam<LinesCase> {};

TEST_P(ImportTextLines, GivesOneEntryPerLine)
{
    const LinesCase &c = GetParam();
    const ImportTextResult r = ImportTextFile(QByteArray(c.text), c.delimiter);
    ASSERT_EQ(r.outcome, ImportTextResult::Outcome::Read);
    QStringList expected;
    for (const char *line : c.lines)
        expected << q(line);
    EXPECT_EQ(r.lines, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportTextLines,
    testing::Values(
        LinesCase{"LettersGoCommasSplitDigitsPadded", "Sat 03/01/04, 1, 12, 23, 34, 41, 45, 7\r\nSat 10/01/04,2,3,4,5,6,7,8\r\n",
                  QChar(u','), {"03/01/04 01 12 23 34 41 45 07 ", "10/01/04 02 03 04 05 06 07 08 "}},
        // A file whose last line has no line end keeps that line.
        LinesCase{"LastLineWithoutLineEnd", "03/01/04 1 2 3 4 5 6\r\n10/01/04 7 8 9 10 11 12", QChar(),
                  {"03/01/04 01 02 03 04 05 06 ", "10/01/04 07 08 09 10 11 12 "}},
        LinesCase{"FinalLineEndAddsNothing", "03/01/04 1\n10/01/04 2\n", QChar(), {"03/01/04 01 ", "10/01/04 02 "}},
        LinesCase{"BlankLineGivesEmptyEntry", "03/01/04 1\r\n\r\n10/01/04 2\r\n", QChar(),
                  {"03/01/04 01 ", "", "10/01/04 02 "}},
        LinesCase{"ZeroStaysSlashStays", "0 5 / 10\r\nx\r\n", QChar(), {"0 05 / 10 ", ""}},
        LinesCase{"TabsFormFeedsAndBackspaces", "1\t2\x0c" "3\x0b" "4\x08" "5\r\n", QChar(), {"01 02 ", "03 ", "04 ", "05 "}},
        // The delimiter the user typed separates fields; without it a pipe stays inside a field.
        LinesCase{"TypedPipeDelimiter", "01/02/2004|5|12|23\r\n01/03/2004|6|13|24\r\n", QChar(u'|'),
                  {"01/02/2004 05 12 23 ", "01/03/2004 06 13 24 "}},
        LinesCase{"PipeWithoutDelimiter", "01/02/2004|5|12\r\n01/03/2004|6\r\n", QChar(u' '),
                  {"01/02/2004|5|12 ", "01/03/2004|6 "}},
        LinesCase{"PoundAndSymbolsDropped", "\xa3" "5 [6] {7} $8\r\n", QChar(), {"05 06 07 08 "}},
        // A file without LF ends its lines in CR alone; beside a LF a lone CR stays in its line.
        LinesCase{"CrOnlyLineEnds", "Results\r03/01/04 1 2\r10/01/04 3 4\r", QChar(), {"", "03/01/04 01 02 ", "10/01/04 03 04 "}},
        LinesCase{"LoneCrBesideLfStaysInItsLine", "1\r2\n3\n", QChar(), {"1\r2 ", "03 "}}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

// Text from the file as a message quotes it: control characters but the tab
// become visible escapes, everything else stays as it is.
struct VisibleCase {
    const char *name;
    QString text;
    const char *shown;
};

class VisibleFileText : public testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleFileText, ShowsControlCharactersAsEscapes)
{
    EXPECT_EQ(visibleFileText(GetParam().text), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleFileText,
    testing::Values(VisibleCase{"Plain", QStringLiteral("3/1/2004 01 02 \u00a3 \\x00"), "3/1/2004 01 02 \u00a3 \\x00"},
                    VisibleCase{"Nul", QString::fromLatin1("3\0 04", 5), "3\\0 04"},
                    VisibleCase{"NulsOnly", QString(2, QChar(0)), "\\0\\0"},
                    VisibleCase{"TabStays", QStringLiteral("1\t2"), "1\t2"},
                    VisibleCase{"CrLfAndOtherC0", QStringLiteral("\x01" "a\rb\nc\x1b\x1f "),
                                "\\x01a\\x0Db\\x0Ac\\x1B\\x1F "},
                    VisibleCase{"DelAndC1", QStringLiteral("6\x7f 7\u0081\u009f\u00a0"), "6\\x7F 7\\x81\\x9F\u00a0"},
                    VisibleCase{"Empty", QString(), ""}),
    [](const testing::TestParamInfo<VisibleCase> &info) { return std::string(info.param.name); });

TEST(ImportText, EmptyFileCannotBeSplit)
{
    const ImportTextResult r = ImportTextFile(QByteArray());
    EXPECT_EQ(r.outcome, ImportTextResult::Outcome::CannotSplit);
    EXPECT_FALSE(r.nameHint.has_value());
    EXPECT_EQ(importTextMessage(r.outcome),
              q("Can not split data from in this file for importing in to Numerast\r\nPlease alter the file contents "
                "to contain only dates and numbers seperated by spaces"));
}

TEST(ImportText, OneLineWithoutLineEndCannotBeSplit)
{
    EXPECT_EQ(ImportTextFile(QByteArray("03/01/04 1 2 3 4 5 6")).outcome, ImportTextResult::Outcome::CannotSplit);
}

TEST(ImportText, CrOnlyLineEndsGiveTheSecondLineAsHint)
{
    EXPECT_EQ(ImportTextFile(QByteArray("Results\r03/01/04 1 2\r10/01/04 3 4\r")).nameHint, q("03/01/04- 1- 2"));
}

TEST(ImportText, TextWithoutAnyLineEndCannotBeDeciphered)
{
    const ImportTextResult r = ImportTextFile(QByteArray("Results=03/01/04 1 2"));
    EXPECT_EQ(r.outcome, ImportTextResult::Outcome::CannotDecipher);
    EXPECT_TRUE(r.lines.isEmpty());
    EXPECT_TRUE(importTextMessage(r.outcome).startsWith(q("Sorry Numerast can not decipher the contents")));
}

TEST(ImportText, HintIsTheSecondLine)
{
    const ImportTextResult r = ImportTextFile(QByteArray("Date,N1,N2\r\n03/01/04 1 2\r\n10/01/04 3 4\r\n"));
    EXPECT_EQ(r.nameHint, q("03/01/04- 1- 2"));
}

TEST(ImportText, HintAfterTheEqualsSign)
{
    // 31 "]" and 31 blanks: the first 30 of each are handled, the last stays.
    const QByteArray brackets(31, ']');
    const QByteArray blanks(31, ' ');
    const ImportTextResult r = ImportTextFile("Name=UK" + brackets + "x" + blanks + "y\r\n1 2\r\n");
    const QString expected = q("UK]x") + QString(q("- ")).repeated(30) + q(" y\r\n1 2\r\n");
    EXPECT_EQ(r.nameHint, expected);
}

} // namespace

namespace {

// Plain ASCII files take a one-pass cleaning; it must give what the three
// cleaners give, for any mix of the characters they treat specially.
TEST(ImportText, OnePassCleaningMatchesTheCleaners)
{
    static const char alphabet[] = "aZq 0123456789,/.:|;\t\r\n\x01\x02\x03\x08\x0b\x0c[]{}$!%^&*()+-=";
    const QChar delimiters[] = {QChar(), QChar(u' '), QChar(u','), QChar(u'|'), QChar(u'q'), QChar(u'\t'), QChar(u'\r')};
    quint32 seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int round = 0; round < 4000; ++round) {
        QByteArray bytes;
        const int length = static_cast<int>(next() % 40);
        for (int i = 0; i < length; ++i)
            bytes += alphabet[next() % (sizeof(alphabet) - 1)];
        if (next() % 5 == 0)
            bytes += '\0';
        const QChar delimiter = delimiters[next() % std::size(delimiters)];
        const ImportTextResult fast = ImportTextFile(bytes, delimiter);
        const ImportTextResult full = ImportTextFile(QString::fromLatin1(bytes), delimiter);
        ASSERT_EQ(fast.outcome, full.outcome) << bytes.toHex().toStdString();
        ASSERT_EQ(fast.lines, full.lines) << bytes.toHex().toStdString();
        ASSERT_EQ(fast.nameHint, full.nameHint) << bytes.toHex().toStdString();
    }
}

} // namespace

class RefusedDelimiters : public testing::TestWithParam<char> {};

TEST_P(RefusedDelimiters, AreRefusedAndChangeNoDraw)
{
    const QChar delimiter = QLatin1Char(GetParam());
    EXPECT_TRUE(isRefusedDelimiter(delimiter));
    EXPECT_TRUE(refusedDelimiterMessage(delimiter).startsWith(QStringLiteral("\"%1\" can not be").arg(delimiter)));
    // Even handed to the reader, a refused delimiter splits nothing.
    const QByteArray text = "16/3/2005 12 41 1 5 7 9 10\r\n";
    EXPECT_EQ(ImportTextFile(text, delimiter).lines, ImportTextFile(text).lines);
    EXPECT_EQ(ImportTextFile(text).lines, QStringList{q("16/3/2005 12 41 01 05 07 09 10 ")});
}

INSTANTIATE_TEST_SUITE_P(DigitsAndDateCharacters, RefusedDelimiters,
                         testing::Values('0', '1', '5', '9', '/', '.', '-'));

TEST(ImportText, OtherDelimitersAreTaken)
{
    for (const char c : {'|', ' ', ';', '#', 'x'})
        EXPECT_FALSE(isRefusedDelimiter(QLatin1Char(c))) << c;
}

TEST(ImportText, ALeadingByteOrderMarkIsDropped)
{
    const QStringList expected{q("5/3/2005 01 02 03 04 05 06 07 "), q("12/3/2005 08 09 10 11 12 13 14 ")};
    const QByteArray lines = "5/3/2005,1,2,3,4,5,6,7\r\n12/3/2005,8,9,10,11,12,13,14\r\n";
    EXPECT_EQ(ImportTextFile("\xEF\xBB\xBF" + lines, u',').lines, expected);
    // The rest of such a file is UTF-8: a pound sign in it is dropped as a symbol.
    EXPECT_EQ(ImportTextFile("\xEF\xBB\xBF\xC2\xA3" + lines, u',').lines, expected);
    EXPECT_EQ(ImportTextFile(QChar(0xFEFF) + QString::fromLatin1(lines), u',').lines, expected);
}

struct SourceCase {
    const char *name;
    QByteArray bytes;
    const char *refusal; // a part of the message, empty when read
};

class ImportSourceLimits : public testing::TestWithParam<SourceCase> {};

TEST_P(ImportSourceLimits, RefuseBeyondALineOrADatabase)
{
    const SourceCase &c = GetParam();
    QByteArray bytes = c.bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const ImportSource source = ReadImportSource(buffer, q("/x/draws.txt"));
    if (*c.refusal == 0) {
        EXPECT_EQ(source.refusal, QString());
        EXPECT_EQ(source.bytes, c.bytes);
    } else {
        EXPECT_TRUE(source.refusal.contains(q(c.refusal))) << source.refusal.toStdString();
        EXPECT_TRUE(source.bytes.isEmpty());
    }
}

QByteArray repeated(const QByteArray &line, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportSourceLimits,
    testing::Values(SourceCase{"Usual", "01/02/2004 5 12 23 34 41 45 7\r\n", ""},
                    SourceCase{"LongestLine", QByteArray(500, '1') + "\r\n", ""},
                    SourceCase{"LineTooLong", QByteArray(501, '1') + "\r\n", "Line 1 of the file"},
                    SourceCase{"SecondLineTooLongWithoutEnd", "1\n" + QByteArray(501, ' '), "Line 2 of the file"},
                    SourceCase{"MostLines", repeated("1 2\r\n", 32767) + "1 2", ""},
                    SourceCase{"TooManyLines", repeated("1 2\r\n", 32768) + "1 2", "more than 32768 lines"},
                    SourceCase{"TooManyEmptyLines", repeated("\n", 40000), "more than 32768 lines"},
                    // The empty text after the last line end is no line.
                    SourceCase{"HeadingAndMostDrawsEachEnded",
                               "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\r\n"
                                   + repeated("03/01/2004,1,2,3,4,5,6,7\r\n", 32767),
                               ""},
                    SourceCase{"MostLinesEndedByLf", repeated("1 2\n", 32768), ""},
                    SourceCase{"MostEmptyLines", repeated("\n", 32768), ""},
                    SourceCase{"OneEmptyLineTooMany", repeated("1 2\r\n", 32768) + "\r\n", "more than 32768 lines"},
                    SourceCase{"OneBlankTooMany", repeated("1 2\r\n", 32768) + " ", "more than 32768 lines"},
                    SourceCase{"CrOnlyMostLinesEachEnded", repeated("1\r", 32768), ""},
                    // Without a LF each CR ends a line; once a LF comes, the lone CRs before it did not.
                    SourceCase{"CrOnlyLines", repeated("01/02/2004 5 12 23 34 41 45 7\r", 1000), ""},
                    SourceCase{"CrOnlyLineTooLong", "1\r" + QByteArray(501, '1') + "\r", "Line 2 of the file"},
                    SourceCase{"CrOnlyTooManyLines", repeated("1\r", 32768) + "1", "more than 32768 lines"},
                    SourceCase{"LoneCrsJoinTheirLineOnceALfComes", "1\r" + QByteArray(499, '2') + "\r3\n",
                               "Line 1 of the file"},
                    // The file is read in pieces of 64 KB: here the first ends between the CR and the LF
                    // of a line of 500 characters, then inside a line of 600.
                    SourceCase{"CrLfAcrossPieces", repeated("1 2\r\n", 13007) + QByteArray(500, '1') + "\r\n1 2\r\n",
                               ""},
                    SourceCase{"LineTooLongAcrossPieces", repeated("1 2\r\n", 13007) + QByteArray(600, '1') + "\r\n",
                               "Line 13008 of the file"}),
    [](const testing::TestParamInfo<SourceCase> &info) { return std::string(info.param.name); });

// A file of a heading and as many draws as a database holds, each line
// ended, as other programs export them: read whole, and the draws under the
// heading pass the check.
TEST(ImportText, AHeadingAndAFullDatabaseOfDrawsAreRead)
{
    QByteArray bytes = "Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus\r\n";
    const QDate first(1935, 1, 5); // the last in 2024: two-digit years read 1930 to 2029
    for (int i = 0; i < 32767; ++i)
        bytes += first.addDays(i).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ",1,12,23,34,41,45,7\r\n";
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const ImportSource source = ReadImportSource(buffer, q("/x/draws.csv"));
    ASSERT_EQ(source.refusal, QString());
    const ImportTextResult read = ImportTextFile(source.bytes, u',');
    ASSERT_EQ(read.lines.size(), 32768);
    QVector<ImportRow> rows = SplitThemUp(read.lines.mid(1), DateOrder::DayFirst);
    ASSERT_EQ(rows.size(), 32767);
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::Verified);
}

namespace {

// A memory figure of this process in kB ("VmHWM" or "VmRSS"), or -1.
long statusKb(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = field + ':';
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

// This process's peak resident memory in kB since the last reset.
long peakKb()
{
    return statusKb("VmHWM");
}

long residentKb()
{
    return statusKb("VmRSS");
}

} // namespace

TEST(ImportText, AFileOf200MbIsRefusedBeforeItCosts100Mb)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(q("huge.txt"));
    {
        // 200 MB of draw lines, written piece by piece.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QByteArray piece = repeated("01/02/2004 05 12 23 34 41 45 07\r\n", 32768);
        while (f.size() < 200 * 1000 * 1000)
            ASSERT_EQ(f.write(piece), piece.size());
    }
    {
        // Peak memory counts from here ("5" resets it, Linux 4.0 and later).
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const long before = residentKb();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const ImportSource source = ReadImportSource(f, path);
    EXPECT_TRUE(source.refusal.contains(q("more than 32768 lines")));
    EXPECT_LT(f.pos(), 2 * 1000 * 1000); // it stopped reading at the limit
    const long peak = peakKb();
    ASSERT_GT(peak, 0);
    ASSERT_GT(before, 0);
    EXPECT_LT(peak - before, 100 * 1024) << "peak " << peak << " kB, before " << before << " kB";
}
