#pragma once

#include "drawdb/DrawFile.h"
#include "drawdb/DrawRecord.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>

namespace nm {

class WriteLock;

// The open database: the file's whole records in memory as their bytes, with
// the 1-based byte position of each record. Every window reads draws from
// here; writers append to it or rewrite the file from it. Draw numbers are
// 1-based. Records are decoded when asked for, so opening costs little more
// than reading the file; only the numbers and the weekday are decoded once,
// at open, into eight bytes per draw that every scan reads.
class DrawModel final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawModel)
public:
    explicit DrawModel(QObject *parent = nullptr);

    // Opens an existing database for reading and reads every whole record.
    // A file the program may not write is opened read-only: its draws can be
    // read, every change is refused. Returns an error text, empty on success;
    // on failure (no such file, too long for the format, unreadable) the
    // model stays closed.
    QString open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    bool isReadOnly() const { return m_readOnly; }
    // Creates an empty database file where none exists. Returns an error text.
    static QString createEmpty(const QString &path);

    QString path() const { return m_path; }         // DataBasePath
    QString fileName() const;                       // the file name of the open database
    int count() const { return static_cast<int>(m_positions.size()); }
    // Draw k, decoded.
    DrawRecord draw(int k) const;
    // The values of draw k's main numbers and bonus, decoded at open: 0 =
    // absent, DrawFile::kNotANumber for a field that is not a number from 0
    // to 99.
    struct Numbers {
        std::array<int, 6> main{};
        int bonus = 0;
    };
    Numbers numbers(int k) const;
    // The same as seven bytes, B1..B6 then BB, without a copy.
    using NumberBytes = DrawFile::NumberValues;
    const NumberBytes &numberBytes(int k) const { return m_numbers[k - 1]; }
    // The first two characters of draw k's weekday ("Sa" for "Sat"), read
    // straight from the bytes: what a weekday filter compares.
    QString dayPrefix(int k) const;
    // The weekday those two characters name (0 Saturday .. 6 Friday), or
    // kNoWeekday, decoded at open: a weekday filter's test without a look
    // at the record.
    int weekday(int k) const { return m_weekdays[k - 1]; }
    // The bytes of draw k's weekday field as the file holds them (Windows-1252),
    // without a copy.
    QByteArrayView dayBytes(int k) const;
    // Byte position of record k (RecordPositions(k)); equals its place in the
    // file whenever the model holds no unsaved change.
    qint32 recordPosition(int k) const { return m_positions[k - 1]; }
    qint64 fileLength() const { return m_fileLength; }                 // DbFileLength
    // The whole records as held now and each one's 1-based position in them,
    // for readers that keep a snapshot: copies share the memory until the
    // model next changes.
    const QByteArray &recordBytes() const { return m_image; }
    const QVector<qint32> &recordPositions() const { return m_positions; }
    // Bytes at the end of the file that do not make a whole record (kept in
    // the .bak when the file is next rewritten).
    qint64 trailingBytes() const { return m_trailingBytes; }
    // True when the file holds more whole records than the program reads.
    bool truncatedAtLimit() const { return m_truncated; }
    // True when no draw can be added: the database holds the most draws the
    // program can index (or more).
    bool isFull() const;

    // Writes one new last record to the file, then adds it here. When the
    // write fails nothing is added anywhere. Returns an error text.
    QString append(const DrawRecord &record);

    // Changes in memory only; the file follows at save() or rewrite().
    // Both return an error text when the change is refused (a read-only
    // database, a draw that cannot be written).
    QString replace(int k, const DrawRecord &record);
    QString remove(int k);
    // Draws changed in memory since the last successful write (DataChanged).
    bool isChanged() const { return m_changed; }

    // Rewrites the whole file from the model when it changed. Returns an error text.
    QString save();
    // Every write (append, save, rewrite) first checks that the file is still
    // what this model read or last wrote: its size, modification time and
    // contents. When another program (another copy of this one, say)
    // changed or removed it since, nothing is written, the write returns why,
    // and this is true until the next write or open; reload() then reads the
    // file as it is now. The check and the write are made holding the file's
    // WriteLock, so that another copy cannot write between them; when that
    // copy keeps it beyond the lock's wait, nothing is written and the write
    // says so.
    bool fileChangedElsewhere() const { return m_changedElsewhere; }
    // The check itself, for a writer that replaces the file by other means
    // (the import, which makes it holding the lock): why the file may not be
    // written now because it is not what this model read or wrote last, empty
    // when it is as it was.
    QString checkFileAsRead();
    // Reads the open database again from its file, dropping the changes held
    // in memory only. Returns an error text; on failure the model is closed.
    QString reload();
    // Rewrites the whole file from the model (every draw in it was checked
    // when it came in). The file as it stands is first kept as "<name>.bak",
    // then the new content is written to a temporary file and renamed over
    // the database. Each of the two is written whole or not at all, so there
    // is a backup at every moment; on failure the database is left as it was.
    QString rewrite();

Q_SIGNALS:
    void modelReset();             // opened, closed or reloaded
    void drawAppended(int k);
    void drawChanged(int k);
    void drawRemoved(int k);
    void changedFlagChanged(bool changed);

private:
    // Forgets the open database without a word to the views; true when one was open.
    bool clear();
    // Reads the file into the cleared model; an error text, empty on success.
    QString load(const QString &path);
    void setChanged(bool changed);
    qint64 recordLength(int k) const;
    NumberBytes decodeNumbers(int k) const;
    qint8 decodeWeekday(int k) const;
    // Appends the decoded values of the last draw, or takes them back.
    void decodeLast();
    void dropLast();

    QString refusal() const; // why the file may not be changed now, empty when it may
    // Why a write may not go ahead under the lock taken for it: the file was
    // changed elsewhere, or another copy holds the lock.
    QString checkUnderLock(const WriteLock &lock);
    // Notes the file as this model now knows it: contents are its bytes.
    void noteFileAsWritten(const QByteArray &contents);

    // What the file held when this model last read or wrote it.
    struct FileStamp {
        qint64 modifiedMs = 0;
        QByteArray contents;
    };
    FileStamp m_onDisk;
    bool m_changedElsewhere = false;

    bool m_open = false;
    bool m_readOnly = false;
    bool m_changed = false;
    bool m_truncated = false;
    QString m_path;
    QByteArray m_image; // the whole records, as the file holds them after a save
    QVector<qint32> m_positions;
    QVector<NumberBytes> m_numbers; // per draw, kept in step with m_positions
    QVector<qint8> m_weekdays;      // the same
    qint64 m_fileLength = 0;
    qint64 m_trailingBytes = 0;
};

// The program's one open database.
DrawModel &drawModel();

} // namespace nm
