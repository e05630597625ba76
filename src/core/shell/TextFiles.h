#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

namespace nm {

// Small text files of the program (lists, reports): Windows-1252 bytes with
// CR LF line ends. Writers replace the file through a temporary file, so a
// failed write leaves the previous file as it was. Every operation returns an
// error text, empty on success.

// Who may read a file the program writes: anyone the folder lets, or the
// user alone (a file that holds a password).
enum class FileAccess { Shared, OwnerOnly };

// The bytes of a whole file, replaced through a temporary file.
QString WriteFileBytes(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Shared);
// The same, first keeping the file it replaces as "<path>.bak" (a former
// .bak is replaced only by a whole new one). When the copy cannot be made
// nothing is written.
QString WriteFileKeepingBackup(const QString &path, const QByteArray &bytes);
// The bytes of a whole file; a path that is not a regular file (a named
// pipe, a device, a folder) is refused unopened (RegularFile.h).
QString ReadFileBytes(const QString &path, QByteArray *bytes);

// Why a write failed, in plain words: the disk is full, the file would grow
// past the largest file this program may write (a file-size limit), or what
// the system said. size is the length the file was to reach.
QString describeWriteFailure(const QString &path, qint64 size, const QFileDevice &file);

// Removes the temporary copies that a write cut short (the program killed at
// the wrong moment) left in a folder: files named after one of the program's
// own files and a six-character suffix ("UK.dat.a1B2c3", a download's
// "UK.dat.a1B2c3.part") not written to for ten minutes, so that a copy still
// being written (by another copy of the program) is left alone. Every write
// of a file calls it for the file's folder. Returns how many were removed.
int RemoveStaleTemporaryFiles(const QString &folder);
inline constexpr qint64 kStaleTemporarySeconds = 10 * 60;

// One item per line, item 0 first.
QString SaveListToFile(const QString &path, const QStringList &items);
// The file read as comma-delimited fields: a field ends at a comma or at the
// end of a line, blanks around it are dropped, a field that starts with a
// double quote runs to the next double quote and loses its quotes; an empty
// line gives an empty field.
QString LoadListFromFile(const QString &path, QStringList *items);
QStringList splitDelimitedFields(const QString &text);

// The whole text followed by CR LF.
QString SaveTextToFile(const QString &path, const QString &text);
// Each line of the file as it stands (a line ends at CR LF), each followed by
// CR LF; a file of 0 bytes gives the empty text.
QString LoadTextFromFile(const QString &path, QString *text);

// True when the path names a normal file (not a folder, not hidden); "*" and
// "?" in the file name match as wildcards.
bool FileExists(const QString &path);

} // namespace nm
