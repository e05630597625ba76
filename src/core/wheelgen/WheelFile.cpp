#include "wheelgen/WheelFile.h"

#include "shell/ProgramFolder.h"
#include "shell/ReadIni.h"
#include "shell/SettingsKeys.h"
#include "shell/TextValue.h"
#include "shell/Win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <optional>

namespace nm {
namespace {

// The name of a section header line ("[name]"), nothing for any other
// line; the same reading of a header as ReadIni's.
std::optional<QString> headerName(const QByteArray &lineBytes)
{
    const QString line = fromWin1252(lineBytes).trimmed();
    if (!line.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = line.indexOf(u']');
    return line.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

} // namespace

WheelFile WheelFile::fromBytes(const QByteArray &bytes)
{
    WheelFile file;
    // Walk the lines (ended by CR LF, LF or CR), cutting at every header.
    QString current;
    qsizetype sectionStart = -1;
    auto close = [&](qsizetype end) {
        if (sectionStart < 0)
            return;
        const QString folded = current.toLower();
        if (!file.m_sections.contains(folded))
            file.m_sections.insert(folded, IniDocument(bytes.mid(sectionStart, end - sectionStart)));
    };
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        if (const std::optional<QString> name = headerName(bytes.mid(i, end - i))) {
            close(i);
            current = *name;
            sectionStart = i;
        }
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    close(n);
    return file;
}

WheelFile WheelFile::fromDevice(QIODevice &device)
{
    return fromBytes(device.readAll());
}

WheelFile WheelFile::load(const QString &path)
{
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromDevice(file);
}

QString WheelFile::value(const QString &section, const QString &key) const
{
    const auto it = m_sections.constFind(section.trimmed().toLower());
    if (it == m_sections.cend())
        return {};
    return it->value(section, key);
}

QString WheelFile::value(int section, const QString &key) const
{
    return value(QString::number(section), key);
}

int WheelFile::wheelCount() const
{
    const double count = leadingNumber(value(QStringLiteral("Wheels"), QStringLiteral("wheelcount")));
    if (!(count >= 0.5))
        return 0;
    return static_cast<int>(roundHalfEven(std::min(count, 32767.0)));
}

QString WheelPath()
{
    if (readSetting(keys::WheelPath, {}).isEmpty())
        writeSetting(keys::WheelPath, ProgramFolder::root() + QStringLiteral("/wheels/wheels.ini"));
    return readSetting(keys::WheelPath, {});
}

QString resolveWheelFile(const QString &wheelPath)
{
    if (wheelPath.isEmpty() || QFileInfo::exists(wheelPath))
        return wheelPath;
    const QFileInfo file(wheelPath);
    const QFileInfo folder(file.absolutePath());
    const QString dir = ProgramFolder::fileIn(folder.absolutePath(), folder.fileName());
    return ProgramFolder::fileIn(dir, file.fileName());
}

} // namespace nm
