#include "transfer/DownloadChecks.h"

#include "drawdb/DrawFile.h"
#include "shell/ReadIni.h"
#include "shell/TextValue.h"

namespace nm {
namespace {

// A number field as the program reads it: empty, or digits from 0 to 99.
bool numberInRange(const QString &field)
{
    return DrawFile::numberFieldValue(field) != DrawFile::kNotANumber;
}

} // namespace

QString CheckDrawFile(const QByteArray &bytes)
{
    const DrawFile::Index index = DrawFile::index(bytes);
    if (index.tooManyRecords)
        return QStringLiteral("it holds more than %1 draws").arg(DrawFile::kMaxRecords);
    if (index.trailingBytes > 0)
        return QStringLiteral("draw %1 runs past the end of the file (%2 bytes left over)")
            .arg(index.positions.size() + 1)
            .arg(index.trailingBytes);
    for (qsizetype k = 0; k < index.positions.size(); ++k) {
        const DrawRecord draw = DrawFile::decodeRecord(bytes, index.positions[k] - 1);
        for (int i = 0; i < 6; ++i) {
            if (!numberInRange(draw.ball(i)))
                return QStringLiteral("draw %1 holds the number %2, outside 0 to 99").arg(k + 1).arg(draw.ball(i));
        }
        if (!numberInRange(draw.BB))
            return QStringLiteral("draw %1 holds the bonus number %2, outside 0 to 99").arg(k + 1).arg(draw.BB);
    }
    return {};
}

QString CheckWheelDefinitions(const QByteArray &bytes)
{
    // Read once: a count of thousands of wheels looks up as many sections.
    const IniDocument ini(bytes);
    const QString countText = ini.value(QStringLiteral("Wheels"), QStringLiteral("wheelcount"));
    const double count = leadingNumber(countText);
    if (count < 1)
        return QStringLiteral("it defines no wheel (section \"Wheels\", key \"wheelcount\")");
    if (count > 32767)
        return QStringLiteral("its wheel count %1 is above 32767").arg(countText);
    const int wheels = static_cast<int>(count);
    for (int i = 1; i <= wheels; ++i) {
        const QString poolText = ini.value(QString::number(i), QStringLiteral("pool"));
        const double pool = leadingNumber(poolText);
        if (pool < 1 || pool > kMaxWheelPool || pool != static_cast<int>(pool))
            return QStringLiteral("wheel %1 has a pool of \"%2\"; a wheel covers 1 to %3 numbers")
                .arg(i)
                .arg(poolText)
                .arg(kMaxWheelPool);
    }
    return {};
}

} // namespace nm
