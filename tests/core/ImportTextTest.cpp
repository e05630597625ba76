#include "import/ImportText.h"

#include <gtest/gtest.h>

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
        LinesCase{"PoundAndSymbolsDropped", "\xa3" "5 [6] {7} $8\r\n", QChar(), {"05 06 07 08 "}}),
    [](const testing::TestParamInfo<LinesCase> &info) { return std::string(info.param.name); });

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

TEST(ImportText, CarriageReturnsAloneCannotBeDeciphered)
{
    const ImportTextResult r = ImportTextFile(QByteArray("Results\r03/01/04 1 2\r10/01/04 3 4\r"));
    EXPECT_EQ(r.outcome, ImportTextResult::Outcome::CannotDecipher);
    EXPECT_EQ(r.nameHint, q("03/01/04- 1- 2"));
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
