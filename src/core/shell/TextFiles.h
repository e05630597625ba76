#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace nm {

class WriteLock;

// Small text files of the program (lists, reports): Windows-1252 bytes with
// CR LF line ends. Writers replace the file through a temporary file, so a
// failed write leaves the previous file as it was. Every operation returns an
// error text, empty on success.

// Who may read a file the program writes: anyone the folder lets, or the
// user alone (a file that holds a password).
enum class FileAccess { Shared, OwnerOnly };

// The bytes of a whole file, replaced through a temporary file. Written
// holding the file's lock, it is put in place only while the lock holds
// (WriteLock::lost()): otherwise the file stays as it is and the answer is
// the lock's own words.
QString WriteFileBytes(const QString &path, const QByteArray &bytes, FileAccess access = FileAccess::Shared,
                       const WriteLock *lock = nullptr);
// The same, first keeping the file it replaces as "<path>.bak" (a former
// .bak is replaced only by a whole new one), with that file's permissions.
// When the copy cannot be made nothing is written.
QString WriteFileKeepingBackup(const QString &path, const QByteArray &bytes, const WriteLock *lock = nullptr);
// The bytes of a whole file; a path that is not a regular file (a named
// pipe, a device, a folder) is refused unopened (RegularFile.h).
QString ReadFileBytes(const QString &path, QByteArray *bytes);

// Why a write failed, in plain words: the disk is full, the file would grow
// past the largest file this program may write (a file-size limit), or what
// the system said. size is the length the file was to reach, added the bytes
// the write puts on the disk (the whole of a new copy, the end of an append),
// onDisk those of them already there when it failed: they were free space
// when the write began, and are counted as such.
QString describeWriteFailure(const QString &path, qint64 size, const QFileDevice &file, qint64 added, qint64 onDisk);

// A temporary copy of a file being written, beside it in its folder, named
// after it with a marker of the program's own and six letters or digits
// ("UK.dat.numerast-tmp-a1B2c3"): a name no file of the user's has, so that
// the clean-up below can tell the program's leftovers from the user's files.
// From the moment it is made, before a byte goes in, until it is put in place
// or removed, the copy is locked (flock() on its own descriptor), which tells
// the clean-up that a living process is writing it; the system lets the lock
// go when the process ends, however it ends. The copy is signed as the
// program's own (see RemoveStaleTemporaryFiles) while it is a copy; the sign
// comes off before it takes the file's name, so the finished file carries
// none. The copy is removed when the object goes, unless it was put in place.
class TemporaryCopy final {
public:
    // Opens a new, empty copy for reading and writing; isOpen() tells whether
    // it could be made, errorString() why not.
    explicit TemporaryCopy(const QString &path, FileAccess access = FileAccess::Shared);
    ~TemporaryCopy();
    TemporaryCopy(const TemporaryCopy &) = delete;
    TemporaryCopy &operator=(const TemporaryCopy &) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QString errorString() const { return m_error.isEmpty() ? m_file.errorString() : m_error; }
    QFile &file() { return m_file; }

    // Puts the copy, flushed to the disk, in place of the file it was made
    // for. Replace puts it over a file already there; IfAbsent leaves such a
    // file as it is (*alreadyThere tells so) and drops the copy. Returns
    // why it could not, empty on success: a copy that another program
    // removed or replaced while it was written, or whose folder went, is
    // named as such, and so is one whose sign would not come off; nothing
    // is put in place then. Given the lock held for the write, the copy is
    // put in place only while that lock holds (WriteLock::lost()), checked
    // at the last moment before it takes the file's name.
    enum class Placing { Replace, IfAbsent };
    QString putInPlace(Placing placing = Placing::Replace, bool *alreadyThere = nullptr,
                       const WriteLock *lock = nullptr);

    // The marker in every temporary copy's name.
    static QString marker();

private:
    // Why the copy can no longer be put in place (its name or its folder
    // gone, another file under its name); empty while it can.
    QString whyNotInPlace() const;

    QString m_target;
    QFile m_file;
    QString m_error;
    // The folder the copy was made in, as the system knew it then, a link
    // followed to the folder it names (device and file number): the folder
    // is still there when the same folder is found under its path.
    std::optional<std::pair<quint64, quint64>> m_folder;
    bool m_signed = false; // the copy carries the program's sign
    bool m_placed = false;
};

// Removes the temporary copies that a write cut short (the program killed at
// the wrong moment) left in one of the program's own folders (the program
// folder, DataBases, Reports, wheels, Plugins, the settings folder): plain
// files named with the program's own marker ("UK.dat.numerast-tmp-a1B2c3"),
// signed by the program when it made them (an extended attribute of the
// file system, so a user's file of the same name is never taken for one),
// that no living process holds locked. A copy still being written, by
// another copy of the program stopped or slow for however long, is locked
// and left alone; how old a copy is means nothing. Any other folder, one the
// user picked for a PDF say, is left as it is. Every write of a file calls it
// for the file's folder. Returns how many were removed.
int RemoveStaleTemporaryFiles(const QString &folder);

// Writes bytes as a new file at path unless a file is there already (another
// copy of the program may have put it there a moment before: that is no
// failure, and that file is left as it is). Returns an error text, empty on
// success.
QString WriteNewFile(const QString &path, const QByteArray &bytes);

// Writes bytes as a new file named path + suffix ("UK.dat.damaged") or,
// when a file of that name is there (the user's own, or one written before),
// the first free name after it ("UK.dat.damaged-2", "-3", ...): no file
// already there is touched. The new file is written whole and checked, and
// gets the permissions of the file at path. *keptAs gets the name used.
// Returns an error text, empty on success.
QString WriteNewFileUnderFreeName(const QString &path, const QString &suffix, const QByteArray &bytes,
                                  QString *keptAs);
// The name WriteNewFileUnderFreeName would use now.
QString FreeNameBeside(const QString &path, const QString &suffix);

// The text read as comma-delimited fields: a field ends at a comma or at the
// end of a line, blanks around it are dropped, a field that starts with a
// double quote runs to the next double quote and loses its quotes; an empty
// line gives an empty field.
QStringList splitDelimitedFields(const QString &text);

// The whole text followed by CR LF.
QString SaveTextToFile(const QString &path, const QString &text);

// True when the path names a normal file (not a folder, not hidden); "*" and
// "?" in the file name match as wildcards.
bool FileExists(const QString &path);

} // namespace nm
