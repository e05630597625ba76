// The checks a downloaded file passes before it replaces a file of the
// program (Live Update: a draw database, the wheel definitions). Any bytes
// are checked as both; what a check lets through must read as the program
// reads the installed file, without a number it cannot count.

#include "FuzzCheck.h"

#include "drawdb/DrawFile.h"
#include "shell/ReadIni.h"
#include "shell/TextValue.h"
#include "transfer/DownloadChecks.h"

using namespace nm;

namespace {

void checkAsDatabase(const QByteArray &bytes)
{
    if (!CheckDrawFile(bytes).isEmpty())
        return;
    // Accepted: every record whole, within the count the index holds, and every
    // number field empty or digits from 0 to 99.
    const DrawFile::ParseResult parsed = DrawFile::parse(bytes);
    NM_FUZZ_CHECK(parsed.trailingBytes == 0);
    NM_FUZZ_CHECK(parsed.wholeLength == bytes.size());
    NM_FUZZ_CHECK(parsed.positions.size() <= DrawFile::kMaxRecords);
    NM_FUZZ_CHECK(DrawFile::checkFileSize(QStringLiteral("download"), bytes.size()).isEmpty());
    for (const DrawRecord &r : parsed.records) {
        for (int i = 0; i < 6; ++i)
            NM_FUZZ_CHECK(DrawFile::numberFieldValue(r.ball(i)) != DrawFile::kNotANumber);
        NM_FUZZ_CHECK(DrawFile::numberFieldValue(r.BB) != DrawFile::kNotANumber);
    }
}

void checkAsWheels(const QByteArray &bytes)
{
    if (!CheckWheelDefinitions(bytes).isEmpty())
        return;
    // Accepted: at least one wheel, and each wheel's pool a whole number the
    // wheel window can lay out.
    const double count = leadingNumber(ReadIniBytes(QStringLiteral("Wheels"), QStringLiteral("wheelcount"), bytes));
    NM_FUZZ_CHECK(count >= 1 && count <= 32767);
    for (int i = 1; i <= static_cast<int>(count) && i <= 50; ++i) {
        const double pool = leadingNumber(ReadIniBytes(QString::number(i), QStringLiteral("pool"), bytes));
        NM_FUZZ_CHECK(pool >= 1 && pool <= kMaxWheelPool && pool == static_cast<int>(pool));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    checkAsDatabase(bytes);
    checkAsWheels(bytes);
    return 0;
}
