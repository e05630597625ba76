/*
 * Decides whether downloaded bytes may replace a draw database or the wheel definitions, returning
 * the first reason found or an empty string. CheckDrawFile indexes the records with DrawFile,
 * refuses files with too many records or a partial record at the end, then decodes each record and
 * checks its six numbers and bonus. CheckWheelDefinitions caps the size, parses the INI with
 * WheelFile, checks the wheel count and every pool, then reads every wheel as the wheel window
 * would.
 */
#include "transfer/DownloadChecks.h"

#include "drawdb/DrawFile.h"
#include "shell/TextValue.h"
#include "wheelgen/WheelDefinition.h"
#include "wheelgen/WheelFile.h"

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
    // The partial record is numbered after the whole ones. Example: 10 whole draws and 7 bytes
    // left give "draw 11 … (7 bytes left over)".
    if (index.trailingBytes > 0)
        return QStringLiteral("draw %1 runs past the end of the file (%2 bytes left over)")
            .arg(index.positions.size() + 1)
            .arg(index.trailingBytes);
    for (qsizetype k = 0; k < index.positions.size(); ++k) {
        const DrawRecord draw = DrawFile::decodeRecord(bytes, index.positions[k] - 1);
        for (int i = 0; i < 6; ++i) {
            // Draws are numbered from 1 in the messages, so k + 1 is used.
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
    // Read by the wheel window's own reader, once.
    if (bytes.size() > WheelFile::kMaxBytes)
        return QStringLiteral("it holds %1 bytes, and a wheel file may hold at most %2 bytes (4 MB)")
            .arg(bytes.size())
            .arg(WheelFile::kMaxBytes);
    const WheelFile file = WheelFile::fromBytes(bytes);
    const QString countText = file.value(QStringLiteral("Wheels"), QStringLiteral("wheelcount"));
    const double count = leadingNumber(countText);
    if (count < 1)
        return QStringLiteral("it defines no wheel (section \"Wheels\", key \"wheelcount\")");
    if (count > 32767)
        return QStringLiteral("its wheel count %1 is above 32767").arg(countText);
    // A fractional count such as 3.7 is truncated here to 3 wheels.
    const int wheels = static_cast<int>(count);
    for (int i = 1; i <= wheels; ++i) {
        const QString poolText = file.value(i, WheelKey::Pool);
        const double pool = leadingNumber(poolText);
        // The last test refuses a fractional pool such as "12.5". All pools are checked before any
        // wheel is read, so a pool error on wheel 5 is reported ahead of a read error on wheel 2.
        if (pool < 1 || pool > kMaxWheelPool || pool != static_cast<int>(pool))
            return QStringLiteral("wheel %1 has a pool of \"%2\"; a wheel covers 1 to %3 numbers")
                .arg(i)
                .arg(poolText)
                .arg(kMaxWheelPool);
    }
    // Every wheel as the window reads it: a wheel the window would refuse is
    // not installed over the working file.
    for (int i = 1; i <= wheels; ++i) {
        const WheelRead read = readWheel(file, i);
        if (!read.ok())
            return QStringLiteral("wheel %1 is one the wheel window refuses (%2)").arg(i).arg(read.message);
        // The pool in the title is checked only when the wheel has a name.
        if (const PoolSize title = poolSizeFromTitle(read.wheel.name); !read.wheel.name.isEmpty() && !title.ok())
            return QStringLiteral("wheel %1 is one the wheel window refuses (%2)").arg(i).arg(title.message);
    }
    return {};
}

} // namespace nm
