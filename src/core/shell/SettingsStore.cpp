#include "shell/SettingsStore.h"

#include "shell/RegularFile.h"
#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nm {
namespace {

SettingsStore *g_store = nullptr;

QString escapeValue(const QString &v)
{
    QString out;
    out.reserve(v.size());
    for (const QChar c : v) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    return out;
}

QString unescapeValue(const QString &v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar n = v[++i];
            out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        } else {
            out += v[i];
        }
    }
    return out;
}

// Names (application, section, key) may hold any character: the ones that
// would end a name or a line ("\\" between application and section, "=",
// "[" and "]", line breaks) are written as "%" and two hex digits, and "%"
// itself as "%25".
QString escapeName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case u'%': case u'\\': case u'=': case u'[': case u']': case u'\n': case u'\r':
            out += u'%' + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
            break;
        default:
            out += c;
        }
    }
    return out;
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}

QString unescapeName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = name[i] == u'%' && i + 2 < n ? hexDigit(name[i + 1]) : -1;
        const int lo = hi >= 0 ? hexDigit(name[i + 2]) : -1;
        if (lo >= 0) {
            out += QChar(static_cast<char16_t>(hi * 16 + lo));
            i += 2;
        } else {
            out += name[i];
        }
    }
    return out;
}

// Reads the settings file whole, or says why not: it is no regular file,
// cannot be opened, or is longer than a settings file can be (then no more
// than one byte past the limit is read).
QString readSettingsFile(const QString &path, QByteArray *bytes)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return QStringLiteral("The settings file %1 could not be read: %2.").arg(shown, why);
    *bytes = file.read(SettingsStore::kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("The settings file %1 could not be read: %2.").arg(shown, file.errorString());
    if (bytes->size() > SettingsStore::kMaxFileBytes) {
        bytes->clear();
        return QStringLiteral("The settings file %1 is %2 bytes long; a settings file may be at most %3 bytes "
                              "(256 KB), so it was not read.")
            .arg(shown)
            .arg(std::max(file.size(), SettingsStore::kMaxFileBytes + 1))
            .arg(SettingsStore::kMaxFileBytes);
    }
    return {};
}

// Takes the group's and others' rights away from a file that has them; why
// that failed, empty when it did not.
QString makeOwnerOnly(const QString &path)
{
    constexpr QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QFile file(path);
    const QFileDevice::Permissions now = file.permissions();
    if (!(now & others) || file.setPermissions(now & ~others))
        return {};
    return file.errorString();
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : m_filePath(std::move(filePath))
{
    const bool regular = QFileInfo(m_filePath).isFile();
    if (!regular && !QFileInfo::exists(m_filePath))
        return; // the first start: the first change makes the file
    QByteArray bytes;
    if (const QString why = readSettingsFile(m_filePath, &bytes); !why.isEmpty()) {
        // Not read, it is left as it is, its rights too.
        m_thisRunOnly = true;
        m_notReadReason = why;
        m_startMessage = why + QStringLiteral(" Numerast starts on its default settings; changes of settings are "
                                              "kept until it closes and are not saved, so the file stays as it is.");
        return;
    }
    parse(bytes);
    // It holds the servers' passwords: one that an older version left
    // readable by others is closed now, not at the first change.
    if (const QString why = makeOwnerOnly(m_filePath); !why.isEmpty())
        m_startMessage = QStringLiteral("The settings file %1 can be read by other users of this computer and could "
                                        "not be made readable by you alone (%2). It holds the servers' passwords: "
                                        "change its rights yourself.")
                             .arg(QDir::toNativeSeparators(m_filePath), why);
}

QString SettingsStore::fold(const QString &app, const QString &section, const QString &key)
{
    // Escaped names hold no "\\" and no "=": the three cannot run into each other.
    return escapeName(app).toLower() + u'\\' + escapeName(section).toLower() + u'=' + escapeName(key).toLower();
}

QString SettingsStore::get(const QString &app, const QString &section, const QString &key,
                           const QString &defaultValue) const
{
    const auto it = m_entries.constFind(fold(app, section, key));
    return it == m_entries.cend() ? defaultValue : it->value;
}

bool SettingsStore::contains(const QString &app, const QString &section, const QString &key) const
{
    return m_entries.contains(fold(app, section, key));
}

bool SettingsStore::set(const QString &app, const QString &section, const QString &key,
                        const QString &value)
{
    const QString folded = fold(app, section, key);
    const auto it = m_entries.constFind(folded);
    // The same value again is written again while the file lags behind memory.
    if (it != m_entries.cend() && it->value == value && m_pending.isEmpty())
        return true;
    put(folded, Entry{app, section, key, value});
    if (!m_pending.contains(folded))
        m_pending << folded;
    return save();
}

void SettingsStore::put(const QString &folded, const Entry &entry)
{
    if (!m_entries.contains(folded))
        m_order << folded;
    m_entries.insert(folded, entry);
}

bool SettingsStore::save()
{
    m_saveFailure.clear();
    if (m_filePath.isEmpty() || m_thisRunOnly) {
        m_pending.clear();
        return true;
    }
    // The keys changed here go over the file as it is now, not over what this
    // store read at its start: another copy's changes since then are kept.
    // The lock keeps that copy from writing between the read and the write.
    const WriteLock lock(m_filePath);
    m_lockRefusal = lock.refusal(QStringLiteral("the settings file"));
    if (!m_lockRefusal.isEmpty())
        return false;
    SettingsStore merged;
    if (QFile::exists(m_filePath)) {
        QByteArray bytes;
        // Written over unread, the other keys would be lost.
        m_saveFailure = readSettingsFile(m_filePath, &bytes);
        if (!m_saveFailure.isEmpty())
            return false;
        merged.parse(bytes);
        for (const QString &folded : std::as_const(m_pending))
            merged.put(folded, m_entries.value(folded));
    } else {
        merged.m_entries = m_entries;
        merged.m_order = m_order;
    }
    // Never a file that the next start would refuse to read.
    const QByteArray bytes = serialize(merged);
    if (bytes.size() > kMaxFileBytes) {
        m_saveFailure = QStringLiteral("The settings would take %1 bytes, more than the %2 bytes a settings file may "
                                       "hold.")
                            .arg(bytes.size())
                            .arg(kMaxFileBytes);
        return false;
    }
    // The file holds the servers' passwords: it is the user's alone.
    m_saveFailure = WriteFileBytes(m_filePath, bytes, FileAccess::OwnerOnly, &lock);
    if (!m_saveFailure.isEmpty())
        return false;
    m_entries = std::move(merged.m_entries);
    m_order = std::move(merged.m_order);
    m_pending.clear();
    return true;
}

QByteArray SettingsStore::serialize(const SettingsStore &store)
{
    // Group by application and section, in first-written order.
    QStringList groups;
    QHash<QString, QStringList> lines;
    QHash<QString, QString> headers;
    for (const QString &folded : store.m_order) {
        const Entry &e = store.m_entries[folded];
        const QString group = escapeName(e.app).toLower() + u'\\' + escapeName(e.section).toLower();
        if (!headers.contains(group)) {
            headers.insert(group, escapeName(e.app) + u'\\' + escapeName(e.section));
            groups << group;
        }
        lines[group] << escapeName(e.key) + u'=' + escapeValue(e.value);
    }
    QString out;
    for (const QString &g : groups) {
        out += u'[' + headers[g] + QStringLiteral("]\n");
        for (const QString &l : lines[g])
            out += l + u'\n';
        out += u'\n';
    }
    return out.toUtf8();
}

void SettingsStore::parse(const QByteArray &bytes)
{
    QString app, section;
    const QStringList rows = QString::fromUtf8(bytes).split(u'\n');
    for (QString row : rows) {
        if (row.endsWith(u'\r'))
            row.chop(1);
        if (row.startsWith(u'[') && row.endsWith(u']')) {
            const QStringView head = QStringView(row).mid(1, row.size() - 2);
            const qsizetype slash = head.indexOf(u'\\');
            app = unescapeName(slash < 0 ? head : head.left(slash));
            section = slash < 0 ? QString() : unescapeName(head.mid(slash + 1));
            continue;
        }
        const qsizetype eq = row.indexOf(u'=');
        if (eq <= 0 || app.isEmpty())
            continue;
        const QString key = unescapeName(QStringView(row).left(eq));
        put(fold(app, section, key), Entry{app, section, key, unescapeValue(row.mid(eq + 1))});
    }
}

SettingsStore &settingsStore()
{
    static SettingsStore fallback;
    return g_store ? *g_store : fallback;
}

void installSettingsStore(SettingsStore *store)
{
    g_store = store;
}

} // namespace nm
