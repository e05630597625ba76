#pragma once

#include <QHash>
#include <QString>

namespace nm {

// The per-user settings store: text values addressed by application, section
// and key. Names match without regard to case ("Quorvale" and "quorvale" are
// one application). When given a file, every change is written to it at once
// through an atomic replace, so a crash never leaves half a store. Another
// copy of the program may write the same file: a change is merged into the
// file as it is on disk (its other keys are kept as that copy wrote them),
// holding the file's WriteLock from the read to the write, and this store then
// holds what was written.
//
// A settings file is a few kilobytes; one longer than kMaxFileBytes, or one
// that cannot be read (a named pipe, a folder, a file not the user's), is
// not read: the store starts on the defaults, keeps every change in memory
// for this run only and never writes over the file (startMessage says so).
// A file that others could read is made the user's alone when the store is
// made and has read it; one not read is left as it is, its rights too.
class SettingsStore final {
public:
    static constexpr qint64 kMaxFileBytes = 256 * 1024;

    SettingsStore() = default;                 // in memory only
    explicit SettingsStore(QString filePath);  // loads the file when it exists

    QString get(const QString &app, const QString &section, const QString &key,
                const QString &defaultValue = {}) const;
    // False when the backing file could not be written (the value is kept in
    // memory, and storing it again tries the file again).
    bool set(const QString &app, const QString &section, const QString &key, const QString &value);
    bool contains(const QString &app, const QString &section, const QString &key) const;

    QString filePath() const { return m_filePath; }
    // When the last write failed because another copy of the program was
    // writing the file (it held its WriteLock), why; empty otherwise.
    QString lockRefusal() const { return m_lockRefusal; }
    // Why the last write failed when that was not for the lock (the file on
    // disk could not be read first, the settings outgrew kMaxFileBytes, or
    // the write itself failed); empty otherwise.
    QString saveFailure() const { return m_saveFailure; }
    // What the program says once at its start about the file: that it was
    // not read and is left as it is, or that it could not be made the
    // user's alone. Empty when all went well.
    QString startMessage() const { return m_startMessage; }
    // True while the file is not read nor written: changes last this run only.
    bool keptForThisRunOnly() const { return m_thisRunOnly; }
    // Why the file was not read at the start (it names the file), while
    // keptForThisRunOnly; empty otherwise.
    QString notReadReason() const { return m_notReadReason; }

    // The file format: "[app\section]" headers and "key=value" lines, UTF-8,
    // with "\\", "\n" and "\r" escaped in values, and "%", "\\", "=", "[",
    // "]" and line breaks written as "%" and two hex digits in names.
    static QByteArray serialize(const SettingsStore &store);
    void parse(const QByteArray &bytes);

private:
    struct Entry {
        QString app, section, key, value;
    };
    static QString fold(const QString &app, const QString &section, const QString &key);
    void put(const QString &folded, const Entry &entry);
    bool save();

    QString m_filePath;
    QHash<QString, Entry> m_entries;
    QStringList m_order; // folded names in first-written order, for a stable file
    QStringList m_pending; // folded names changed here and not yet in the file
    QString m_lockRefusal;
    QString m_saveFailure;
    QString m_startMessage;
    QString m_notReadReason;
    bool m_thisRunOnly = false;
};

// The store the program uses. main() and test fixtures install one.
SettingsStore &settingsStore();
void installSettingsStore(SettingsStore *store);

} // namespace nm
