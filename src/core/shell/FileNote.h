#pragma once

#include <QByteArray>
#include <QString>

namespace nm {

// A file as it stood at one moment: whether it was there, its modification
// time and its bytes (and so its size). A writer that replaces the file
// later, after a long wait (a download), compares it with the note first,
// holding the file's WriteLock, and leaves a file that changed meanwhile as
// it is.
class FileNote final {
public:
    // Notes the file at path as it is now; a path that names nothing is
    // noted as absent. Why it could not be read is in error(), and such a
    // note matches nothing.
    static FileNote take(const QString &path);

    bool exists() const { return m_exists; }
    QString error() const { return m_error; }
    // True when the file at path is still as noted: there or absent as it
    // was, of the same size and modification time, and, since a change of
    // the same size within one clock tick keeps both, of the same bytes.
    bool matches(const QString &path) const;

private:
    bool m_exists = false;
    qint64 m_modifiedMs = -1;
    QByteArray m_contents;
    QString m_error;
};

} // namespace nm
