/*
 * Parses an INI-style wheel file held as bytes into a sorted index of section, key, offset and
 * length entries that point into the kept bytes. fromBytes keeps only the wheels section's
 * wheelcount and, in numbered sections, six named keys and numbered line keys; every other line is
 * dropped. load checks the path and size before reading through fromDevice. Lookups go through
 * find, and the text values are decoded from Windows-1252 only when asked for. WheelFileCache
 * reloads only when the file's stamp changes, and WheelPath with resolveWheelFile choose where the
 * file lives.
 */
#include "wheelgen/WheelFile.h"

#include "shell/ProgramFolder.h"
#include "shell/ReadIni.h"
#include "shell/RegularFile.h"
#include "shell/Settings.h"
#include "shell/TextValue.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace nm {
namespace {

// Ids used in the index. The wheels section is 0 and its one key is 0. In a numbered section the
// six named keys are ids 1 to 6 and line k is id 6 + k, so named keys sort before lines.
constexpr int kWheelsSection = 0;
constexpr int kWheelCountKey = 0;
constexpr int kFirstNamedKey = 1; // WheelKey::Wheelname
constexpr int kFirstLineKey = 7;  // line key 1
constexpr int kNotKept = -1;

// keyOf(section, name) gives name k of kNames the id 1 + k, and this gives WheelKey value v the id
// 1 + v. WheelKey must therefore list the names in kNames order.
int keyOf(WheelKey key)
{
    return kFirstNamedKey + static_cast<int>(key);
}

// The blanks that the INI rules drop around names and values: the ASCII
// white space and the no-break space (0xA0 in Windows-1252).
bool isBlank(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // 0x09 to 0x0D are tab, line feed, vertical tab, form feed and carriage return.
    return b == ' ' || (b >= 0x09 && b <= 0x0D) || b == 0xA0;
}

QByteArrayView trimmed(QByteArrayView v)
{
    qsizetype begin = 0;
    qsizetype end = v.size();
    while (begin < end && isBlank(v[begin]))
        ++begin;
    while (end > begin && isBlank(v[end - 1]))
        --end;
    return v.sliced(begin, end - begin);
}

char lower(char c)
{
    // Folds ASCII letters only; bytes above 0x7F stay as they are.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only v is folded, so lowerName must already be lower case.
bool equalsFolded(QByteArrayView v, QByteArrayView lowerName)
{
    if (v.size() != lowerName.size())
        return false;
    for (qsizetype i = 0; i < v.size(); ++i)
        if (lower(v[i]) != lowerName[i])
            return false;
    return true;
}

// A decimal number as QString::number writes it (no sign, no leading zero),
// from 1 to max; 0 for anything else.
int canonicalNumber(QByteArrayView v, int max)
{
    // "0", "012" and "+5" give 0. At most five digits keeps n from overflowing, so "123456" is
    // refused by length.
    if (v.isEmpty() || v.size() > 5 || v[0] == '0')
        return 0;
    int n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n <= max ? n : 0;
}

int sectionOf(QByteArrayView name)
{
    if (equalsFolded(name, "wheels"))
        return kWheelsSection;
    // Any other name, "01" included, is not kept.
    const int n = canonicalNumber(name, kWheelMaxSections);
    return n > 0 ? n : kNotKept;
}

int keyOf(int section, QByteArrayView name)
{
    if (section == kWheelsSection)
        return equalsFolded(name, "wheelcount") ? kWheelCountKey : kNotKept;
    static constexpr QByteArrayView kNames[] = {"wheelname", "pick", "match", "pool", "combos", "tickets"};
    for (int k = 0; k < 6; ++k)
        if (equalsFolded(name, kNames[k]))
            return kFirstNamedKey + k;
    const int line = canonicalNumber(name, kWheelMaxTickets);
    // Line key "1" becomes id 7.
    return line > 0 ? kFirstLineKey + line - 1 : kNotKept;
}

} // namespace

WheelFile WheelFile::fromBytes(const QByteArray &bytes)
{
    WheelFile file;
    // The size is checked before the bytes are kept, so a refused file has an error and no
    // entries.
    if (bytes.size() > kMaxBytes) {
        file.m_error = QStringLiteral("The wheel file holds %1 bytes; a wheel file may hold at most %2 bytes (4 MB), "
                                      "so it was not read.")
                           .arg(bytes.size())
                           .arg(kMaxBytes);
        return file;
    }
    // Entries hold offsets into m_bytes, and find returns views into it.
    file.m_bytes = bytes;
    const QByteArrayView all(file.m_bytes);
    std::vector<bool> seen(kWheelMaxSections + 1, false);
    int current = kNotKept;
    qsizetype i = 0;
    const qsizetype n = all.size();
    while (i < n) {
        qsizetype end = i;
        while (end < n && all[end] != '\r' && all[end] != '\n')
            ++end;
        const QByteArrayView line = trimmed(all.sliced(i, end - i));
        if (end < n && all[end] == '\r' && end + 1 < n && all[end + 1] == '\n')
            ++end;
        i = end + 1;
        // Blank lines and lines starting with ';' are skipped.
        if (line.isEmpty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const qsizetype close = line.indexOf(']');
            // Without a "]" the name runs to the end of the line, and text after the "]" is
            // ignored: "[ 3 ]x" and "[3" both name section 3.
            const int section = sectionOf(trimmed(line.sliced(1, (close < 0 ? line.size() : close) - 1)));
            // Only the first section of a name counts.
            current = section != kNotKept && !seen[static_cast<size_t>(section)] ? section : kNotKept;
            if (section != kNotKept)
                seen[static_cast<size_t>(section)] = true;
            continue;
        }
        // Keys before the first kept header, or under an unknown or repeated one, are dropped.
        if (current == kNotKept)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const int key = keyOf(current, trimmed(line.first(eq)));
        if (key == kNotKept)
            continue;
        QByteArrayView value = trimmed(line.sliced(eq + 1));
        // One pair of matching outer quotes is removed: 'abc' becomes abc, while "a' keeps both
        // characters.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.sliced(1, value.size() - 2);
        value = value.first(std::min<qsizetype>(value.size(), kIniValueLimit));
        file.m_entries.push_back({static_cast<quint16>(current), static_cast<quint16>(key),
                                  static_cast<quint32>(value.data() - all.data()), static_cast<quint32>(value.size())});
    }
    // The first key of a name counts: a stable sort keeps the file's order
    // among equal pairs, and the first of each is kept.
    const auto before = [](const Entry &a, const Entry &b) {
        return a.section != b.section ? a.section < b.section : a.key < b.key;
    };
    // A file already in order skips the sort.
    if (!std::is_sorted(file.m_entries.begin(), file.m_entries.end(), before))
        std::stable_sort(file.m_entries.begin(), file.m_entries.end(), before);
    // unique keeps the first of each run of equal pairs, which after the stable sort is the one
    // written first in the file.
    const auto last = std::unique(file.m_entries.begin(), file.m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.section == b.section && a.key == b.key;
    });
    file.m_entries.erase(last, file.m_entries.end());
    file.m_entries.shrink_to_fit();
    // Where each section's entries begin, so a lookup searches one section.
    const int sections = file.m_entries.empty() ? 0 : file.m_entries.back().section + 1;
    file.m_sectionStart.assign(static_cast<size_t>(sections) + 1, 0);
    size_t e = 0;
    for (int sec = 0; sec <= sections; ++sec) {
        while (e < file.m_entries.size() && file.m_entries[e].section < sec)
            ++e;
        file.m_sectionStart[static_cast<size_t>(sec)] = static_cast<quint32>(e);
    }
    return file;
}

WheelFile WheelFile::fromDevice(QIODevice &device)
{
    // One byte more than the limit tells a file that is too large.
    return fromBytes(device.read(kMaxBytes + 1));
}

WheelFile WheelFile::load(const QString &path)
{
    // An empty path gives an empty file with no error.
    if (path.isEmpty())
        return {};
    auto refused = [](const QString &why) {
        WheelFile file;
        file.m_error = why;
        return file;
    };
    const QString shown = QDir::toNativeSeparators(path);
    if (const QString why = notRegularFile(path); !why.isEmpty())
        return refused(QStringLiteral("The wheel file %1 could not be read: %2.").arg(shown, why));
    const qint64 size = QFileInfo(path).size();
    if (size > kMaxBytes)
        return refused(QStringLiteral("The wheel file %1 holds %2 bytes; a wheel file may hold at most %3 bytes "
                                      "(4 MB), so it was not read.")
                           .arg(shown)
                           .arg(size)
                           .arg(kMaxBytes));
    // A file that is not there (or cannot be opened) holds no wheels.
    QFile file;
    if (!openRegularFile(path, file).isEmpty())
        return {};
    return fromDevice(file);
}

QByteArrayView WheelFile::find(int section, int key) const
{
    // A section past the last one stored gives an empty view.
    if (section < 0 || static_cast<size_t>(section) + 1 >= m_sectionStart.size())
        return {};
    const auto begin = m_entries.begin() + m_sectionStart[static_cast<size_t>(section)];
    const auto end = m_entries.begin() + m_sectionStart[static_cast<size_t>(section) + 1];
    // Keys are sorted within the section; a wheel section mostly holds every
    // key from 1 on, so the place the key would then have is tried first.
    auto it = begin + std::min<qsizetype>(std::max(key - 1, 0), end - begin);
    if (it == end || it->key != key)
        it = std::lower_bound(begin, end, key, [](const Entry &e, int k) { return e.key < k; });
    if (it == end || it->key != key)
        return {};
    // The view stays valid only as long as this WheelFile is alive.
    return QByteArrayView(m_bytes).sliced(it->offset, it->length);
}

QByteArrayView WheelFile::bytes(int section, WheelKey key) const
{
    // Only numbered sections are reached here; the wheels section is read through wheelCount or
    // the text form of value.
    return section >= 1 && section <= kWheelMaxSections ? find(section, keyOf(key)) : QByteArrayView();
}

QByteArrayView WheelFile::lineBytes(int section, int line) const
{
    if (section < 1 || section > kWheelMaxSections || line < 1 || line > kWheelMaxTickets)
        return {};
    return find(section, kFirstLineKey + line - 1);
}

QString WheelFile::value(int section, WheelKey key) const
{
    return fromWin1252(bytes(section, key).toByteArray());
}

QString WheelFile::value(const QString &section, const QString &key) const
{
    // Names are digits and letters of ASCII; any other name is not kept.
    const QByteArray s = section.trimmed().toLatin1();
    const QByteArray k = key.trimmed().toLatin1();
    const int sec = sectionOf(s);
    if (sec == kNotKept)
        return {};
    const int id = keyOf(sec, k);
    if (id == kNotKept)
        return {};
    return fromWin1252(find(sec, id).toByteArray());
}

QString WheelFile::value(int section, const QString &key) const
{
    // The number goes through the text name rules, so section 0 gives "0", which is not kept.
    return value(QString::number(section), key);
}

int WheelFile::wheelCount() const
{
    const double count = leadingNumber(fromWin1252(find(kWheelsSection, kWheelCountKey).toByteArray()));
    // This also catches a NaN; 0.4 gives 0.
    if (!(count >= 0.5))
        return 0;
    // Capped at 32767 and rounded half to even: 2.5 gives 2, 3.5 gives 4.
    return static_cast<int>(roundHalfEven(std::min(count, 32767.0)));
}

const WheelFile &WheelFileCache::file(const QString &path)
{
    const QFileInfo info(path);
    Stamp stamp{path, info.exists(), info.size(), info.lastModified(), info.metadataChangeTime()};
    // The file is reloaded on the first call or when the path, existence, size, modification or
    // metadata time differ. A reload replaces the file that earlier references point to.
    if (!m_read || !(stamp == m_stamp)) {
        m_file = WheelFile::load(path);
        m_stamp = std::move(stamp);
        m_read = true;
    }
    return m_file;
}

QString WheelPath(const Settings &settings)
{
    // An empty setting is given the default file under the program folder, then read back.
    if (settings.read(keys::WheelPath, {}).isEmpty())
        settings.write(keys::WheelPath, ProgramFolder::root() + QStringLiteral("/wheels/wheels.ini"));
    return settings.read(keys::WheelPath, {});
}

QString resolveWheelFile(const QString &wheelPath)
{
    // An empty or existing path is returned as it is. Otherwise the folder is looked up by name in
    // its parent, and the file name in that folder, through ProgramFolder::fileIn.
    if (wheelPath.isEmpty() || QFileInfo::exists(wheelPath))
        return wheelPath;
    const QFileInfo file(wheelPath);
    const QFileInfo folder(file.absolutePath());
    const QString dir = ProgramFolder::fileIn(folder.absolutePath(), folder.fileName());
    return ProgramFolder::fileIn(dir, file.fileName());
}

} // namespace nm
