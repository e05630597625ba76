// What the program reads from files it did not write itself: number fields
// of a draw file, names and figures in the settings store, report names.

#include "DrawFileBuilder.h"
#include "FrequencyFixtures.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawFile.h"
#include "frequency/CombinationChecker.h"
#include "reporting/ReportFiles.h"
#include "shell/ReadIni.h"
#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/TextValue.h"
#include "statistics/PositionScanner.h"
#include "transfer/DownloadChecks.h"

#include <cmath>
#include <numeric>
#include <limits>

#include <gtest/gtest.h>

using namespace nm;

namespace {

// A raw field and the value numberFieldValue should give for it, kNotANumber where the field is
// rejected.
struct FieldCase {
    const char *text;
    int value;
};

class NumberField : public ::testing::TestWithParam<FieldCase> {};

// The byte view and QString overloads must agree on each case.
TEST_P(NumberField, IsDigitsFrom0To99OrNotANumber)
{
    const QByteArray bytes(GetParam().text);
    EXPECT_EQ(DrawFile::numberFieldValue(QByteArrayView(bytes)), GetParam().value);
    EXPECT_EQ(DrawFile::numberFieldValue(QString::fromLatin1(bytes)), GetParam().value);
}

// Empty and blank fields read 0, and surrounding spaces and any number of leading zeros are
// allowed. Anything above 99, a sign, a point, an exponent, a letter or a byte outside ASCII is
// rejected. 4294967301 and 18446744073709551621 are 2^32 + 5 and 2^64 + 5, so a reader that let
// them wrap would return 5 instead of rejecting them.
INSTANTIATE_TEST_SUITE_P(
    Fields, NumberField,
    ::testing::Values(FieldCase{"", 0}, FieldCase{"00", 0}, FieldCase{"05", 5}, FieldCase{"5", 5}, FieldCase{" 7 ", 7},
                      FieldCase{"99", 99}, FieldCase{"0000000000000000000049", 49}, FieldCase{"  ", 0},
                      FieldCase{"100", DrawFile::kNotANumber}, FieldCase{"4294967301", DrawFile::kNotANumber},
                      FieldCase{"18446744073709551621", DrawFile::kNotANumber}, FieldCase{"5a", DrawFile::kNotANumber},
                      FieldCase{"-3", DrawFile::kNotANumber}, FieldCase{"1.5", DrawFile::kNotANumber},
                      FieldCase{"1e2", DrawFile::kNotANumber}, FieldCase{"\xb3", DrawFile::kNotANumber}));

TEST(DrawNumbers, HugeFieldIsNotCountedAsTheNumberItWrapsTo)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    draws[3].B1 = QStringLiteral("4294967301"); // 2^32 + 5; draw 4 holds no 5
    test::ModelOnDisk db(draws);
    ASSERT_EQ(db.model.count(), 5);
    // Both the stored numbers and the draw's own main numbers hold kNotANumber for that field, not
    // 5.
    EXPECT_EQ(db.model.numbers(4).main[0], DrawFile::kNotANumber);
    EXPECT_EQ(db.model.draw(4).mainNumbers()[0], DrawFile::kNotANumber);

    FrequencyScanner scanner(db.model);
    scanner.start({});
    // step(INT_MAX) runs the whole scan in one call. It fails at draw 4 with three draws counted,
    // so no count includes draw 4.
    EXPECT_EQ(scanner.step(INT_MAX), FrequencyScanner::Status::Failed);
    EXPECT_EQ(scanner.errorText(),
              QStringLiteral("The scan stopped: draw 4 could not be read, its number 4294967301 is outside 1 to 99."));
    EXPECT_EQ(scanner.result().drawsCounted, 3);
    EXPECT_EQ(scanner.result().counts[5], 2); // draws 1 and 3

    // The checker finds no 5 in that draw either.
    const CheckerTally tally = checkCombination(db.model, std::array<int, 7>{5, 0, 0, 0, 0, 0, 0}, 4);
    // The check starts at draw 4, and because that draw's field is rejected, the tallies sum to
    // zero.
    EXPECT_EQ(tally.firstDraw, 4);
    EXPECT_EQ(std::accumulate(tally.draws.begin(), tally.draws.end(), 0), 0);
}

TEST(DrawNumbers, TextThatIsNoNumberStopsTheScanNamingTheDraw)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    // The bonus field gets text with a letter, which the error quotes as it stands.
    draws[3].BB = QStringLiteral("7x");
    test::ModelOnDisk db(draws);
    FrequencyScanner scanner(db.model);
    scanner.start({});
    EXPECT_EQ(scanner.step(INT_MAX), FrequencyScanner::Status::Failed);
    EXPECT_EQ(scanner.errorText(),
              QStringLiteral("The scan stopped: draw 4 could not be read, its number field \"7x\" is not a number."));
}

// The position scanner and the download check read the same fields by the same rule. Their
// messages give the range as 0 to 99, where the frequency scanner gives 1 to 99.
TEST(DrawNumbers, EveryReaderOfDrawsReadsNumberFieldsAlike)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    draws[3].B2 = QStringLiteral("4294967301");
    test::ModelOnDisk db(draws);
    PositionScanner positions(db.model);
    positions.start(QStringLiteral("All Days"));
    EXPECT_EQ(positions.step(INT_MAX), PositionScanner::Status::Failed);
    EXPECT_EQ(positions.errorText(),
              QStringLiteral("The scan stopped: draw 4 could not be read, its number 4294967301 is outside 0 to 99."));

    // A downloaded database is checked by the same rule before it is installed.
    EXPECT_EQ(CheckDrawFile(DrawFile::encodeAll(draws)),
              QStringLiteral("draw 4 holds the number 4294967301, outside 0 to 99"));
    draws[3].B2 = QStringLiteral("5a");
    EXPECT_EQ(CheckDrawFile(DrawFile::encodeAll(draws)), QStringLiteral("draw 4 holds the number 5a, outside 0 to 99"));
    // An empty field reads as 0 and is accepted, so the check returns a null QString.
    draws[3].B2 = QString();
    EXPECT_EQ(CheckDrawFile(DrawFile::encodeAll(draws)), QString());
}

// leadingInt and roundHalfEven clamp to the limits of their result type instead of overflowing,
// and roundHalfEven maps NaN to 0.
TEST(TextValue, ConversionsStayDefinedForAnyText)
{
    EXPECT_EQ(leadingInt(QStringLiteral("4294967301")), std::numeric_limits<int>::max());
    EXPECT_EQ(leadingInt(QStringLiteral("-99999999999999999999999")), std::numeric_limits<int>::min());
    EXPECT_EQ(leadingInt(QStringLiteral("1000000000000000000000000000000")), std::numeric_limits<int>::max());
    EXPECT_EQ(roundHalfEven(1e300), std::numeric_limits<long long>::max());
    EXPECT_EQ(roundHalfEven(-1e300), std::numeric_limits<long long>::min());
    EXPECT_EQ(roundHalfEven(std::nan("")), 0);

    // digitsValue accepts spaces around the digits. It rejects empty text, a value past the upper
    // bound, trailing letters, a sign and digits too long for any bound. The bound can reach the
    // qint64 maximum exactly, and one more is refused.
    qint64 v = -1;
    EXPECT_TRUE(digitsValue(u" 42 ", 0, 99, &v));
    EXPECT_EQ(v, 42);
    for (const char16_t *text : {u"", u"100", u"4x", u"-1", u"99999999999999999999999999"})
        EXPECT_FALSE(digitsValue(QStringView(text), 0, 99, &v)) << QString::fromUtf16(text).toStdString();
    EXPECT_TRUE(digitsValue(u"9223372036854775807", 0, std::numeric_limits<qint64>::max(), &v));
    EXPECT_EQ(v, std::numeric_limits<qint64>::max());
    EXPECT_FALSE(digitsValue(u"9223372036854775808", 0, std::numeric_limits<qint64>::max(), &v));
}

TEST(SettingsStore, NamesHoldingFileSyntaxComeBackAsTheyWere)
{
    // The app and section names and the keys hold '=', line breaks, brackets, '%', a carriage
    // return and a backslash. After restartSettings each must read back unchanged.
    test::TempProgramFolder folder;
    const QString app = QStringLiteral("App\\With]Slash");
    const QStringList names{QStringLiteral("a=b"),    QStringLiteral("line\nbreak"), QStringLiteral("[x]"),
                            QStringLiteral("close]"), QStringLiteral("100%25"),      QStringLiteral("cr\rlf"),
                            QStringLiteral("Hd1")};
    for (const QString &name : names) {
        ASSERT_TRUE(folder.settings().set(app, name, name, QStringLiteral("v:") + name));
        ASSERT_TRUE(folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("S]\n[x"), name, name));
    }
    ASSERT_TRUE(folder.settings().set(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName"),
                                      QStringLiteral("UK-National-Lottery.dat")));
    folder.restartSettings();
    for (const QString &name : names) {
        EXPECT_EQ(folder.settings().get(app, name, name), QStringLiteral("v:") + name) << name.toStdString();
        // Lookups with quorvale and s]\n[X find the entries written as Quorvale and S]\n[x, so app
        // and section names match without regard to case.
        EXPECT_EQ(folder.settings().get(QStringLiteral("quorvale"), QStringLiteral("s]\n[X"), name), name);
    }
    // Nothing else appeared and the ordinary keys read as before.
    EXPECT_FALSE(folder.settings().contains(QStringLiteral("Quorvale"), QStringLiteral("S]\n[x"), QStringLiteral("a")));
    EXPECT_EQ(folder.settings().get(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName")),
              QStringLiteral("UK-National-Lottery.dat"));
    // Hand-written text with a backslash between app and section reads as that app and section.
    SettingsStore plain;
    plain.parse("[Quorvale\\Data]\nDataBaseName=UK-National-Lottery.dat\n");
    EXPECT_EQ(plain.get(QStringLiteral("Quorvale"), QStringLiteral("Data"), QStringLiteral("DataBaseName")),
              QStringLiteral("UK-National-Lottery.dat"));
}

// Each stored text for MainLeft, with what readNumberInRange is expected to return. Text is read
// by its leading digits, so 1e400 gives 1, and abc or empty text gives 0. A value outside the
// range, including digits too long for an int, gives 1000, and a width of -1 gives 12000.
TEST(SettingsStore, WindowFiguresOutOfRangeAreTakenAsAbsent)
{
    test::TempProgramFolder folder;
    const std::pair<const char *, double> cases[] = {
        {"5000", 5000}, {"-200", -200}, {"1e400", 1}, {"99999999999999999999", 1000},
        {"4294967301", 1000}, {"abc", 0}, {"", 0}};
    for (const auto &[stored, expected] : cases) {
        writeSetting(keys::MainLeft, QString::fromLatin1(stored));
        EXPECT_EQ(readNumberInRange(keys::MainLeft, -kMaxWindowTwips, kMaxWindowTwips), expected) << stored;
    }
    writeSetting(keys::MainWidth, QStringLiteral("-1"));
    EXPECT_EQ(readNumberInRange(keys::MainWidth, 0, kMaxWindowTwips), 12000);
}

TEST(ReportFiles, NameNeedsAVisibleCharacterAndMayNotBeHidden)
{
    // Names that are empty, hold only whitespace, start with a dot or contain a slash or backslash
    // are refused. A leading space and inner dots are allowed.
    for (const char *bad : {"", "  ", "\t", ".hidden", ".", "a/b", "..x", "a\\b"})
        EXPECT_FALSE(isSafeReportName(QString::fromLatin1(bad))) << bad;
    for (const char *good : {"Weekly", " x", "Report 1.2", "a.b"})
        EXPECT_TRUE(isSafeReportName(QString::fromLatin1(good))) << good;
    test::TempProgramFolder folder;
    // A refused name returns kBadReportNameMessage and writes no file, so the report list stays
    // empty.
    EXPECT_EQ(saveReportFile(QStringLiteral(".hidden"), QStringLiteral("x")), kBadReportNameMessage);
    EXPECT_TRUE(listReportFiles().isEmpty());
}

// IniDocument, built once from the text, must answer each lookup as ReadIniBytes does on the raw
// bytes.
TEST(ReadIni, OneReadingAnswersEveryLookupAsASingleLookupDoes)
{
    const QByteArray ini = "junk=1\r\n[Plugins]\r\ncount = 3 \r\ncount=4\r\n[1]\r\nName=Calc\r\n[ 1 ]\r\nName=Second\r\n"
                           "[2\r\nname='q'\r\n;[3]\r\n[3]\r\n=empty\r\nLocation = a=b \r\n";
    const IniDocument doc(ini);
    // The lookups include a key before any section, an empty key and an absent section, for which
    // only agreement between the two readers is checked.
    const struct {
        const char *section, *key;
    } lookups[] = {{"plugins", "count"}, {"1", "name"}, {"2", "NAME"}, {"3", "location"}, {"3", ""},
                   {"", "junk"},         {"4", "name"}};
    for (const auto &l : lookups) {
        const QString s = QString::fromLatin1(l.section), k = QString::fromLatin1(l.key);
        EXPECT_EQ(doc.value(s, k), ReadIniBytes(s, k, ini)) << l.section << "/" << l.key;
    }
    // Section and key names match without regard to case, and the first of the two count keys
    // wins, trimmed. An unclosed [2 still opens section 2, and the quotes around q are removed.
    // Location keeps a=b because the line splits on its first '='.
    EXPECT_EQ(doc.value(QStringLiteral("plugins"), QStringLiteral("count")), QStringLiteral("3"));
    EXPECT_EQ(doc.value(QStringLiteral("1"), QStringLiteral("name")), QStringLiteral("Calc"));
    EXPECT_EQ(doc.value(QStringLiteral("2"), QStringLiteral("name")), QStringLiteral("q"));
    EXPECT_EQ(doc.value(QStringLiteral("3"), QStringLiteral("location")), QStringLiteral("a=b"));
}

} // namespace
