#pragma once

#include "drawdb/DrawFile.h"
#include "drawdb/DrawRecord.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"

#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QVector>

#include <array>
#include <optional>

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
    // model stays closed. Opening the database already open reads it again
    // (see reload()).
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
    // The same as seven bytes, B1..B6 then BB.
    using NumberBytes = DrawFile::NumberValues;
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
    // The whole records as held now and each one's 1-based position in them
    // (RecordPositions; a position equals the record's place in the file
    // whenever the model holds no unsaved change), for readers that keep a
    // snapshot: copies share the memory until the model next changes.
    const QByteArray &recordBytes() const { return m_image; }
    const QVector<qint32> &recordPositions() const { return m_positions; }
    // Bytes at the end of the file that do not make a whole record (kept in
    // the .bak when the file is next rewritten).
    qint64 trailingBytes() const { return m_trailingBytes; }
    // Why the file as last read (opened, or read again with nothing held) is
    // damaged, for the user: which file, what could not be read, how many
    // draws were, and where the file will be kept. Empty when it was read
    // whole. The first write over such a file first keeps it whole beside it
    // as "<name>.damaged" (or, when that name is taken, the first free one of
    // "<name>.damaged-2", "-3", ...), so that what could not be read is
    // never lost with a later .bak; when it cannot be kept, nothing is written.
    const QString &readDamage() const { return m_readDamage; }
    // Where that write kept the file read as damaged; empty until one did.
    const QString &damagedCopy() const { return m_damagedCopy; }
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
    // Changes the stored draw k to record and writes the file with it and
    // every other change held here, in one step: when the write fails
    // nothing changes, in memory or in the file. Returns an error text.
    // When another writer changed or removed draw k since this copy read it,
    // its change is kept and draw k's is not written (written is false, and
    // conflicts() names it); the rest is written all the same.
    QString saveDraw(int k, const DrawRecord &record, bool *written = nullptr);

    // Rewrites the whole file from the model when it changed. Returns an error text.
    QString save();
    // Every write (append, save, saveDraw, rewrite) takes the file's
    // WriteLock and, holding it, checks that the file is still what this
    // model read or last wrote (size, modification time, contents). When
    // another program changed it since, this copy's changes are applied to
    // the file as it is now (RecordMerge), keeping the other program's, and
    // the views hear of it as of a reading (modelReset), formerDraw()
    // following each draw through the merge's own mapping. A file that is
    // no database as a copy of the program leaves it, or that keeps too few
    // of the draws read to be another copy's edit (emptied or replaced:
    // RecordMerge::looksReplaced), is not written over.

    // The conflicts of the last write or reading: each a change made here
    // that was not written because another writer touched the same draw, or
    // a draw both added that was written once.
    const QVector<MergeConflict> &conflicts() const { return m_conflicts; }
    // The same as one text for the user, empty when there were none.
    QString conflictReport() const;
    // Who made the file as the last write or reading took it in, as the
    // messages name it: kAnotherWriter, unless the reading was told.
    const QString &otherWriter() const { return m_writer; }
    // True while the last check found the file changed by another program
    // (until the next write or open).
    bool fileChangedElsewhere() const { return m_changedElsewhere; }
    // The check itself, for a writer that replaces the file by other means
    // (the import, which makes it holding the lock): why the file may not be
    // written now because it is not what this model read or wrote last, empty
    // when it is as it was.
    QString checkFileAsRead();
    // Reads the open database again from its file (the import or a download
    // replaced it, say). The changes held in memory only are applied to it
    // as a write would apply them, and stay to be written; those that meet
    // another writer's change of the same draw are dropped and named in
    // conflicts(). Returns an error text; on failure to read the file the
    // model is closed, while a file that is no database as a copy of the
    // program leaves it is not read over changes held here: they stay.
    // writer: who made the file as it is now, when it is known (the import
    // of this copy, which replaced it); the conflicts name it. A file of an
    // unknown writer that keeps too few of the draws read (emptied or
    // replaced) is not read over changes held here either; one the named
    // writer made is the user's choice, and is read.
    QString reload(const QString &writer = kAnotherWriter);
    // Lets the changes held in memory only go: the draws are again as the
    // file held them when this model last read or wrote it.
    void dropChanges();
    // Rewrites the whole file from the model (every draw in it was checked
    // when it came in). The file as it stands is first kept as "<name>.bak",
    // then the new content is written to a temporary file and renamed over
    // the database. Each of the two is written whole or not at all, so there
    // is a backup at every moment; on failure the database is left as it was.
    QString rewrite();

    // After a reading (modelReset: the file read again, a write that took
    // in another writer's changes, changes dropped): where the draw that was
    // draw k just before it stands now, by its stored record. A draw changed
    // by the other writer is the same draw, changed. Draw 0: gone; draw -1:
    // the draws read are another database's (or none), so nothing follows.
    // Unknown: the draw could not be told apart among the other writer's
    // many changes (draw 0 then too), which is not to say it is gone.
    struct Whereabouts {
        int draw = 0;
        bool changed = false;
        bool unknown = false;
    };
    Whereabouts formerDraw(int k) const;
    // How many draws there were just before the last reading.
    int formerCount() const { return m_follow ? m_follow->firstCount() : 0; }

Q_SIGNALS:
    void modelReset();             // opened, closed or reloaded
    void drawAppended(int k);
    void drawChanged(int k);
    void drawRemoved(int k);

private:
    // What a reading of the file gives.
    struct FileRead {
        QString error;
        QByteArray bytes;
        bool readOnly = false;
        qint64 modifiedMs = 0;
    };
    // buffer: memory the bytes read may go into (unless shared).
    FileRead readFile(const QString &path, QByteArray buffer = {}) const;
    // Forgets the open database without a word to the views; true when one was open.
    bool clear();
    // Takes what was read as the open database, the draws this model holds
    // put in its place; an error text, empty on success.
    QString take(const QString &path, FileRead read);
    // Notes, after a reading, why the file read is damaged (readDamage()).
    void noteReadDamage();
    // The draws become these records (the file's whole records, or a merge),
    // with their numbers and weekdays decoded.
    // origin: per record, the record of the file as last read or written it
    // stands for (-1: added here); empty: each stands for itself.
    // held: where each of these records stood among the draws held until
    // now (its from()); none: at the same place. A record found there with
    // the same bytes takes its decoded values instead of being decoded again.
    void setImage(QByteArray image, QVector<qint32> positions, QVector<qint32> origin,
                  const RecordAlignment *held = nullptr);
    // Keeps the memory of the records a reading replaced for the next
    // reading, where nothing else reads it.
    void keepSpare(RecordRun old);
    qint64 recordLength(int k) const;
    NumberBytes decodeNumbers(int k) const;
    qint8 decodeWeekday(int k) const;
    // Appends the decoded values of the last draw.
    void decodeLast();

    QString refusal() const; // why the file may not be changed now, empty when it may
    // Why draw k may not become record, empty when it may.
    QString changeRefusal(int k, const DrawRecord &record) const;
    // Record k of the records in image (at positions) becomes these bytes.
    static void putRecord(QByteArray &image, QVector<qint32> &positions, int k, const QByteArray &record);
    // Why a write may not go ahead under the lock taken for it: another copy
    // holds the lock.
    QString checkLock(const WriteLock &lock) const;
    // Writes ours (the draws with this copy's changes) under the lock:
    // merged with the file as it is now when another writer changed it.
    struct Written {
        QString error;
        bool merged = false; // another writer's changes were taken in
    };
    Written writeMerged(const RecordRun &ours);
    // The same, the file read as damaged first kept beside it (see readDamage()).
    Written writeKeepingDamaged(const RecordRun &ours);
    // Keeps the file read as damaged beside it, once; an error text.
    QString keepDamagedFile();
    // The draws held, each with the draw of m_base it stands for.
    RecordRun current() const;
    int originOf(int j) const { return m_origin.isEmpty() ? j : m_origin[j]; }
    // m_origin listed in full, before a change that moves the draws.
    void ownOrigin();
    // Why a file another writer left is not written over or read.
    QString damageError(const QString &damage, const QString &outcome) const;
    // Why a file another writer left keeping too few of the draws read
    // (RecordMerge::replaced) is not written over or read.
    QString replacedError(const RecordMerge &merge, const QString &outcome) const;
    // Notes the file as this model now knows it: contents are its bytes.
    void noteFileAsWritten(const QByteArray &contents);

    // What the file held when this model last read or wrote it.
    struct FileStamp {
        qint64 modifiedMs = 0;
        QByteArray contents;
    };
    FileStamp m_onDisk;
    RecordRun m_base; // its whole records: the draws before the changes held here
    bool m_changedElsewhere = false;
    QVector<MergeConflict> m_conflicts;
    QString m_writer = kAnotherWriter; // who made the file the last write or reading took in
    // Where each draw held just before the last reading stands now.
    std::optional<RecordAlignment> m_follow;

    bool m_open = false;
    bool m_readOnly = false;
    bool m_changed = false;
    bool m_truncated = false;
    QString m_path;
    QByteArray m_image; // the whole records, as the file holds them after a save
    QVector<qint32> m_positions;
    QVector<qint32> m_origin; // per draw, the draw of m_base it stands for (-1: added here); empty: itself
    QVector<NumberBytes> m_numbers; // per draw, kept in step with m_positions
    QVector<qint8> m_weekdays;      // the same
    // The memory of the records and positions the last reading replaced,
    // kept for the next: reading the file again then reads it into memory
    // already at hand instead of asking the system for more each time.
    QByteArray m_spareBytes;
    QVector<qint32> m_sparePositions;
    qint64 m_fileLength = 0;
    qint64 m_trailingBytes = 0;
    QString m_readDamage;  // why the file as last read is damaged, for the user
    QString m_damagedCopy; // where the first write over it kept it
};

// The program's one open database.
DrawModel &drawModel();

} // namespace nm
