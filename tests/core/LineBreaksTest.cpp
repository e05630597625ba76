/*
 * Checks the line-break conversions: toDisplayLines turns CRLF, a lone CR and a lone LF each into
 * one LF for a text widget, toCrLfLines turns each LF back into CRLF, and eachLineCrLf ends every
 * line of read text in CRLF. Each table case runs both ways, from the kept text to the shown one
 * and from the shown text back.
 */
#include "shell/LineBreaks.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <ostream>

using namespace nm;

struct LineBreakCase {
    const char *kept;  // as files and reports keep it
    const char *shown; // as a text widget shows it
    const char *back;  // as it comes back from the widget
};

// Names a failing case by its kept text, percent-encoded so the CR and LF it holds print as
// readable escapes.
void PrintTo(const LineBreakCase &c, std::ostream *os)
{
    *os << QByteArray(c.kept).toPercentEncoding().constData();
}

class LineBreaks : public ::testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaks, OnePassEachWay)
{
    const LineBreakCase c = GetParam();
    EXPECT_EQ(toDisplayLines(QString::fromLatin1(c.kept)), QString::fromLatin1(c.shown));
    EXPECT_EQ(toCrLfLines(QString::fromLatin1(c.shown)), QString::fromLatin1(c.back));
}

// In "a\r\r\nb" the lone CR and the CRLF each end a line, so two LFs show and two CRLFs come back;
// a lone CR therefore never round-trips unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    ::testing::Values(LineBreakCase{"", "", ""}, LineBreakCase{"one line", "one line", "one line"},
                      LineBreakCase{"a\r\nb\r\n", "a\nb\n", "a\r\nb\r\n"},
                      LineBreakCase{"lone\rcarriage", "lone\ncarriage", "lone\r\ncarriage"},
                      LineBreakCase{"lone\nfeed", "lone\nfeed", "lone\r\nfeed"},
                      LineBreakCase{"\r\n\r\n\r", "\n\n\n", "\r\n\r\n\r\n"},
                      LineBreakCase{"a\r\r\nb", "a\n\nb", "a\r\n\r\nb"}));

TEST(LineBreaks, EveryLineEndsInCrLfAsAFileIsRead)
{
    // Empty text stays empty with no line added, while "a" gains its missing CRLF; in "a\rb\n\r\n"
    // the CR, the LF and the CRLF each end one line.
    EXPECT_EQ(eachLineCrLf(u""), QString());
    EXPECT_EQ(eachLineCrLf(u"a"), QStringLiteral("a\r\n"));
    EXPECT_EQ(eachLineCrLf(u"a\r\nb"), QStringLiteral("a\r\nb\r\n"));
    EXPECT_EQ(eachLineCrLf(u"a\rb\n\r\n"), QStringLiteral("a\r\nb\r\n\r\n"));
    EXPECT_EQ(eachLineCrLf(u"\n"), QStringLiteral("\r\n"));
}
