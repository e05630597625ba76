/*
 * Checks the texts built when an error is reported: the prompt shown to the user, the mail body,
 * the mail subject and the mailto link, and also the numbered tip texts. sample() fills every
 * ErrorReport field, and kDetails holds the lines that the prompt and the body both wrap. The link
 * tests percent-decode the link through QUrl to confirm the body comes back unchanged. They also
 * confirm that characters in the address cannot add query items of their own.
 */
#include "shell/ErrorReport.h"

#include <QLocale>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Every field gets a distinct value, so each bracketed value in the output can be traced back to
// the field it came from.
ErrorReport sample()
{
    ErrorReport r;
    r.window = QStringLiteral("MainWindow");
    r.procedure = QStringLiteral("SaveNewRecord");
    r.description = QStringLiteral("Disk full");
    r.source = QStringLiteral("Numerast");
    r.number = QStringLiteral("61");
    // lastError is an int and appears as its decimal text, "[28]".
    r.lastError = 28;
    return r;
}

// The lines the prompt and the mail share, each ended by CR LF.
const QString kDetails = QStringLiteral("MainWindow has preformed an illigal operation at SaveNewRecord\r\n"
                                        "\r\n"
                                        "Error Details: \r\n"
                                        "\r\n"
                                        "Error Number [61] \r\n"
                                        "Error Source [Numerast] \r\n"
                                        "Error Description [Disk full] \r\n"
                                        "Error LastDllError [28] \r\n");

TEST(ErrorReport, PromptIsExact)
{
    // The prompt is the details, then a blank line, then the question, with no CR LF after it.
    EXPECT_EQ(errorReportPrompt(sample()), kDetails + QStringLiteral("\r\nDo you wish to report the error to us"));
}

TEST(ErrorReport, BodyEndsWithTheDatabaseOrNotFound)
{
    // The body starts with a title line, then the details, then a Version line taken from the
    // second argument.
    const QString head = QStringLiteral("Numerast Error report \r\n") + kDetails + QStringLiteral("Version [390] \r\n");
    EXPECT_EQ(errorReportBody(sample(), QStringLiteral("390"), QStringLiteral("UK-National-Lottery.dat")),
              head + QStringLiteral("Current Database [UK-National-Lottery.dat] "));
    // An empty database name is written as "Not Found!" inside the brackets.
    EXPECT_EQ(errorReportBody(sample(), QStringLiteral("390"), QString()),
              head + QStringLiteral("Current Database [Not Found!] "));
}

TEST(ErrorReport, SubjectCarriesTheDescriptionAndTheDate)
{
    const QDate day(2005, 3, 5);
    // The date is formatted with the system locale's short format, so the expected text is built
    // the same way and the test passes under any locale.
    EXPECT_EQ(errorReportSubject(sample(), day),
              QStringLiteral("Numerast ERROR - Disk full - Date ") + QLocale::system().toString(day, QLocale::ShortFormat));
}

TEST(ErrorReport, MailLinkIsPercentEncoded)
{
    // Reserved characters in the subject and body are encoded: space becomes %20, & becomes %26, =
    // becomes %3D, ? becomes %3F, CR LF becomes %0D%0A, [ ] become %5B %5D and % becomes %25.
    const QString link = errorReportMailLink(QStringLiteral("help@example.org"), QStringLiteral("A & B = C?"),
                                             QStringLiteral("line 1\r\nline [2] 50%"));
    EXPECT_EQ(link, QStringLiteral("mailto:help@example.org?subject=A%20%26%20B%20%3D%20C%3F"
                                   "&body=line%201%0D%0Aline%20%5B2%5D%2050%25"));
    const QUrl url(link);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("help@example.org"));
    const QUrlQuery query(url);
    // Decoding the body with QUrlQuery gives back the original text exactly.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("line 1\r\nline [2] 50%"));
}

TEST(ErrorReport, AddressCannotAddHeaders)
{
    // The address is trimmed of its outer spaces, and its ?, = and & are encoded while @ stays as
    // it is. As a result, only subject and body are read back as query items.
    const QString link = errorReportMailLink(QStringLiteral(" a@b.org?bcc=x@y.org&body=hi "), QStringLiteral("s"),
                                             QStringLiteral("b"));
    EXPECT_EQ(link, QStringLiteral("mailto:a@b.org%3Fbcc%3Dx@y.org%26body%3Dhi?subject=s&body=b"));
    EXPECT_EQ(QUrlQuery(QUrl(link)).queryItems().size(), 2);
}

TEST(ErrorReport, Tips)
{
    // Only tips 5, 6 and 7 have text. Tip 6 ends with CR LF, while tips 5 and 7 end without one.
    EXPECT_EQ(TipText(5), QStringLiteral("Tip: You may paste one line of numbers including the date into field B1\r\n"
                                         "You may use the reset button to cancel the Add action at any time"));
    EXPECT_EQ(TipText(6), QStringLiteral("Tip: You can right click the graph for additional options\r\n"));
    EXPECT_EQ(TipText(7), QStringLiteral("Tip: Click scan to begin analysing the lottery results\r\n"
                                         "When the scan completes click the Make Wheel button to use the results in a wheel"));
    for (int other : {0, 4, 8, -1})
        EXPECT_TRUE(TipText(other).isEmpty()) << other;
    EXPECT_EQ(kTipTitle, QStringLiteral("Numerast Tips are on, use the menu Settings/options to turn these Tips off"));
}

} // namespace
