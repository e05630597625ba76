#include "drawdb/DrawModel.h"

#include "drawdb/DrawFile.h"
#include "shell/RegularFile.h"
#include "shell/TextFiles.h"
#include "shell/Weekdays.h"
#include "shell/Win1252.h"
#include "shell/WriteLock.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>
#include <utility>

namespace nm {
namespace {

const QString kDamagedSuffix = QStringLiteral(".damaged");

constexpr int kDayField = 6;
constexpr int kBonusField = 7;

qint64 modifiedMs(const QString &path)
{
    const QFileInfo info(path); // a fresh look, not a cached one
    return info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
}

QString limitError()
{
    return QStringLiteral("The database holds more than %1 draws; the program cannot change it.").arg(DrawFile::kMaxRecords);
}

} // namespace

DrawModel::DrawModel(QObject *parent) : QObject(parent) {}

DrawModel &drawModel()
{
    static DrawModel model;
    return model;
}

QString DrawModel::fileName() const
{
    return QFileInfo(m_path).fileName();
}

QString DrawModel::open(const QString &path)
{
    // The database already open is read again, its draws followed.
    if (m_open && path == m_path)
        return reload();
    // The views hear of it once, when the new draws are in (or the old ones
    // gone), so that a file read again keeps their place in it.
    const bool wasOpen = clear();
    m_conflicts.clear();
    const QString error = take(path, readFile(path));
    if (wasOpen || m_open)
        Q_EMIT modelReset();
    return error;
}

DrawModel::FileRead DrawModel::readFile(const QString &path, QByteArray buffer) const
{
    FileRead read;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.error = QStringLiteral("The database %1 could not be found.").arg(path);
        return read;
    }
    if (const QString tooLong = DrawFile::checkFileSize(path, info.size()); !tooLong.isEmpty()) {
        read.error = tooLong;
        return read;
    }
    QFile f;
    if (const QString why = openRegularFile(path, f); !why.isEmpty()) {
        read.error = QStringLiteral("The database %1 could not be opened: %2.").arg(path, why);
        return read;
    }
    // Checked again on the open file: it may have grown since.
    if (const QString tooLong = DrawFile::checkFileSize(path, f.size()); !tooLong.isEmpty()) {
        read.error = tooLong;
        return read;
    }
    // Into the memory given, when it is large enough: a reading of the file
    // again then takes no block the system must hand out afresh. What is
    // there past the size found (the file grew meanwhile) is read too.
    read.bytes = std::move(buffer);
    if (!read.bytes.isDetached())
        read.bytes = QByteArray();
    const qint64 size = f.size();
    // With room for a few more draws: the file read next is often this one
    // with a draw added.
    if (read.bytes.capacity() < size)
        read.bytes.reserve(size + size / 32 + 4096);
    read.bytes.resize(size);
    qint64 got = 0;
    while (got < size) {
        const qint64 n = f.read(read.bytes.data() + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    read.bytes.truncate(got);
    if (f.error() == QFileDevice::NoError && got == size)
        read.bytes.append(f.readAll());
    if (f.error() != QFileDevice::NoError) {
        read.error = QStringLiteral("The database %1 could not be read: %2").arg(path, f.errorString());
        return read;
    }
    f.close();
    read.modifiedMs = modifiedMs(path);
    // Read-only when it is marked so (even for a user who could write it
    // anyway) or cannot be opened for writing.
    QFile probe(path);
    read.readOnly = !(info.permissions() & QFileDevice::WriteOwner)
                    || !probe.open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
    return read;
}

QString DrawModel::take(const QString &path, FileRead read)
{
    if (!read.error.isEmpty())
        return read.error;
    QByteArray bytes = std::move(read.bytes);
    // The numbers and weekdays of the draws held are decoded again in
    // place; the positions take the spare list's memory.
    QVector<NumberBytes> numbers = std::move(m_numbers);
    QVector<qint8> weekdays = std::move(m_weekdays);
    DrawFile::Index idx = DrawFile::index(bytes, &numbers, &weekdays, std::exchange(m_sparePositions, {}));
    // The bytes read are kept (shared with the image, not copied) to tell a
    // later change on disk; a digest of them would cost more at every open.
    m_onDisk = FileStamp{read.modifiedMs, bytes};
    m_changedElsewhere = false;
    m_readOnly = read.readOnly;
    m_fileLength = bytes.size();
    bytes.truncate(idx.wholeLength);
    m_base = RecordRun{bytes, idx.positions, {}};
    m_trailingBytes = idx.trailingBytes;
    m_truncated = idx.tooManyRecords;
    m_path = path;
    m_open = true;
    m_changed = false;
    m_image = std::move(bytes);
    m_positions = std::move(idx.positions);
    m_origin.clear(); // each draw stands for itself
    m_numbers = std::move(numbers);
    m_weekdays = std::move(weekdays);
    noteReadDamage();
    return {};
}

void DrawModel::noteReadDamage()
{
    m_readDamage.clear();
    m_damagedCopy.clear();
    if (m_trailingBytes == 0)
        return;
    m_readDamage = QStringLiteral("The database %1 is damaged: its last %2 bytes are no whole draw record, so they "
                                  "were not read; %3 before them %4.")
                       .arg(fileName())
                       .arg(m_trailingBytes)
                       .arg(count() == 1 ? QStringLiteral("the 1 draw") : QStringLiteral("the %1 draws").arg(count()))
                       .arg(count() == 1 ? QStringLiteral("was") : QStringLiteral("were"));
    // A database the program may not change is never written over.
    if (!refusal().isEmpty())
        return;
    if (const QString free = FreeNameBeside(m_path, kDamagedSuffix); !free.isEmpty())
        m_readDamage += QStringLiteral(" The file as it is will be kept whole as %1 when the database is next written.")
                            .arg(QFileInfo(free).fileName());
    else
        m_readDamage += QStringLiteral(" No name beside it is free to keep the file as it is under (%1 and the "
                                       "names after it are taken), so nothing will be written to it until one is.")
                            .arg(fileName() + kDamagedSuffix);
}

void DrawModel::setImage(QByteArray image, QVector<qint32> positions, QVector<qint32> origin,
                         const RecordAlignment *held)
{
    const DrawFile::Index idx = DrawFile::index(image);
    const bool given = idx.positions.size() == positions.size();
    // The draws held until now, whose decoded values the new draws of the
    // same bytes take instead of decoding them again.
    const RecordRun old{std::move(m_image), std::move(m_positions), {}};
    const QVector<NumberBytes> oldNumbers = std::exchange(m_numbers, {});
    const QVector<qint8> oldWeekdays = std::exchange(m_weekdays, {});
    m_image = std::move(image);
    m_positions = given ? std::move(positions) : idx.positions;
    if (origin.size() == m_positions.size())
        m_origin = std::move(origin);
    else
        m_origin.clear();
    const int n = count();
    const int oldCount = old.count();
    // Record k of a run (image, its positions, its count), as bytes.
    const auto record = [](const QByteArray &image, const qint32 *at, int count, int k) {
        const qsizetype end = k + 1 < count ? at[k + 1] - 1 : image.size();
        return QByteArrayView(image.constData() + at[k] - 1, end - (at[k] - 1));
    };
    m_numbers.resize(n);
    m_weekdays.resize(n);
    NumberBytes *numbers = m_numbers.data();
    qint8 *weekdays = m_weekdays.data();
    const qint32 *oldAt = old.positions.constData();
    const qint32 *at = m_positions.constData();
    for (int j = 0; j < n; ++j) {
        const int i = held && given ? held->from(j) : j;
        if (i >= 0 && i < oldCount && record(old.bytes, oldAt, oldCount, i) == record(m_image, at, n, j)) {
            numbers[j] = oldNumbers[i];
            weekdays[j] = oldWeekdays[i];
        } else {
            numbers[j] = decodeNumbers(j + 1);
            weekdays[j] = decodeWeekday(j + 1);
        }
    }
}

DrawModel::Whereabouts DrawModel::formerDraw(int k) const
{
    if (!m_follow)
        return {-1, false};
    if (k < 1 || k > m_follow->firstCount())
        return {};
    using Kind = RecordAlignment::Kind;
    const Kind kind = m_follow->kind(k - 1);
    return {m_follow->to(k - 1) + 1, kind == Kind::Changed, kind == Kind::Unknown};
}

RecordRun DrawModel::current() const
{
    RecordRun run{m_image, m_positions, m_origin};
    if (run.origin.isEmpty()) {
        run.origin.resize(m_positions.size());
        std::iota(run.origin.begin(), run.origin.end(), 0);
    }
    return run;
}

void DrawModel::ownOrigin()
{
    if (m_origin.isEmpty()) {
        m_origin.resize(m_positions.size());
        std::iota(m_origin.begin(), m_origin.end(), 0);
    }
}

QString DrawModel::createEmpty(const QString &path)
{
    // The system would say only that something exists there.
    if (const QString link = danglingLink(path); !link.isEmpty())
        return QStringLiteral("The database %1 could not be created: %2.").arg(path, link);
    QFile f(path);
    if (!f.open(QIODevice::NewOnly | QIODevice::WriteOnly))
        return QStringLiteral("The database %1 could not be created: %2").arg(path, f.errorString());
    return {};
}

QString DrawModel::refusal() const
{
    if (!m_open)
        return QStringLiteral("No database is open.");
    if (m_readOnly)
        return QStringLiteral("The database %1 is read-only. Its draws can be looked at, but not changed.")
            .arg(fileName());
    if (m_truncated)
        return limitError();
    return {};
}

QString DrawModel::reload(const QString &writer)
{
    if (!m_open)
        return QStringLiteral("No database is open.");
    m_writer = writer;
    FileRead read = readFile(m_path, std::exchange(m_spareBytes, {}));
    if (!read.error.isEmpty()) {
        close();
        return read.error;
    }
    m_conflicts.clear();
    if (!m_changed) {
        // Nothing held here: the draws are the file's, each followed to
        // where it stands in it now.
        RecordRun before = m_base;
        take(m_path, std::move(read));
        m_follow.reset(); // its memory is free for the new one
        m_follow = RecordAlignment::of(before, m_base);
        keepSpare(std::move(before));
        Q_EMIT modelReset();
        return {};
    }
    // What was changed here and not yet written is applied to the file as
    // it is now, still to be written; over a damaged file nothing is taken.
    QByteArray whole = read.bytes;
    const DrawFile::Index idx = DrawFile::index(whole);
    whole.truncate(idx.wholeLength);
    // A file the user chose in place of this one (this copy's import over
    // it) is taken however few of the draws read it keeps.
    const RecordMerge::TheirsBy by =
        writer == kAnotherWriter ? RecordMerge::TheirsBy::AnotherWriter : RecordMerge::TheirsBy::UsersChoice;
    RecordMerge merge =
        RecordMerge::of(m_base, current(), RecordRun{whole, idx.positions, {}}, idx.trailingBytes, by);
    if (!merge.damage.isEmpty())
        return damageError(merge.damage, QStringLiteral("It was not read; the draws held here are kept."));
    if (merge.replaced)
        return replacedError(merge, QStringLiteral("It was not read; the draws held here are kept."));
    if (idx.tooManyRecords)
        return limitError();
    take(m_path, std::move(read));
    m_conflicts = std::move(merge.conflicts);
    m_follow = std::move(merge.follow);
    m_changed = merge.merged.bytes != m_base.bytes;
    setImage(std::move(merge.merged.bytes), std::move(merge.merged.positions),
             m_changed ? std::move(merge.merged.origin) : QVector<qint32>{});
    Q_EMIT modelReset();
    return {};
}

void DrawModel::keepSpare(RecordRun old)
{
    // Only memory that nothing else reads (a snapshot of the draws shares
    // it until it lets go) may be written over.
    if (old.bytes.isDetached())
        m_spareBytes = std::move(old.bytes);
    if (old.positions.isDetached())
        m_sparePositions = std::move(old.positions);
}

QString DrawModel::damageError(const QString &damage, const QString &outcome) const
{
    QString error = QStringLiteral("The database %1 is not as a copy of Numerast leaves it: %2. Another program "
                                   "damaged it or put another kind of file in its place. %3")
                        .arg(fileName(), damage, outcome);
    // A database never written whole has no backup to speak of.
    if (QFileInfo::exists(m_path + QStringLiteral(".bak")))
        error += QStringLiteral(" Its backup %1.bak is left as it was.").arg(fileName());
    return error;
}

QString DrawModel::replacedError(const RecordMerge &merge, const QString &outcome) const
{
    const QString kept = merge.keptCount == 0 ? QStringLiteral("none") : QString::number(merge.keptCount);
    QString error = QStringLiteral("The database %1 holds %2 of the %3 draws this copy read: another program emptied "
                                   "it, cut it short or put another database in its place. %4")
                        .arg(fileName(), kept)
                        .arg(merge.readCount)
                        .arg(outcome);
    if (QFileInfo::exists(m_path + QStringLiteral(".bak")))
        error += QStringLiteral(" Its backup %1.bak is left as it was.").arg(fileName());
    return error;
}

void DrawModel::dropChanges()
{
    if (!m_open || !m_changed)
        return;
    // Each draw held goes back to the draw it was read as; one added here is gone.
    using Kind = RecordAlignment::Kind;
    QVector<qint32> to(count(), -1);
    QVector<Kind> kind(count(), Kind::Gone);
    const RecordRun held = current();
    for (int j = 0; j < count(); ++j) {
        const int i = originOf(j);
        if (i < 0)
            continue;
        to[j] = i;
        kind[j] = m_base.record(i) == held.record(j) ? Kind::Same : Kind::Changed;
    }
    m_follow = RecordAlignment::given(m_base.count(), std::move(to), std::move(kind));
    m_changed = false;
    m_conflicts.clear();
    setImage(m_base.bytes, m_base.positions, {}, m_follow ? &*m_follow : nullptr);
    Q_EMIT modelReset();
}

QString DrawModel::conflictReport() const
{
    QStringList lines;
    for (const MergeConflict &c : m_conflicts)
        lines << describeConflict(c, m_writer);
    return lines.join(u'\n');
}

QString DrawModel::checkFileAsRead()
{
    m_changedElsewhere = false;
    const QString changed =
        QStringLiteral("The database %1 was changed by another program (another copy of Numerast, perhaps) since "
                       "this copy read it. Nothing was written to it, so nothing in it was lost; read it again to "
                       "see the draws it holds now.")
            .arg(fileName());
    const QFileInfo info(m_path);
    bool same = info.exists() && info.size() == m_onDisk.contents.size();
    const qint64 modified = modifiedMs(m_path);
    if (same) {
        // A change of the same size within the same clock tick keeps both,
        // and a file written again as it was (another program put back the
        // file it had damaged, say) is what this copy read: only the
        // content tells.
        QFile f;
        if (const QString why = openRegularFile(m_path, f); !why.isEmpty())
            return QStringLiteral("The database %1 could not be opened: %2. Nothing was written to it.")
                .arg(m_path, why);
        const QByteArray bytes = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return QStringLiteral("The database %1 could not be read: %2. Nothing was written to it.")
                .arg(m_path, f.errorString());
        same = bytes == m_onDisk.contents;
    }
    if (same) {
        m_onDisk.modifiedMs = modified;
        return {};
    }
    m_changedElsewhere = true;
    return changed;
}

QString DrawModel::checkLock(const WriteLock &lock) const
{
    return lock.refusal(QStringLiteral("the database %1").arg(fileName()));
}

DrawModel::Written DrawModel::writeMerged(const RecordRun &ours)
{
    Written out;
    m_conflicts.clear();
    m_writer = kAnotherWriter;
    if (const QString tooLong = DrawFile::checkFileSize(fileName(), ours.bytes.size()); !tooLong.isEmpty()) {
        out.error = QStringLiteral("The database would become too long: %1").arg(tooLong);
        return out;
    }
    const WriteLock lock(m_path);
    if (const QString why = checkLock(lock); !why.isEmpty()) {
        out.error = why;
        return out;
    }
    RecordRun toWrite = ours;
    std::optional<RecordAlignment> follow;
    FileRead now;
    if (const QString changed = checkFileAsRead(); !changed.isEmpty()) {
        // Another writer changed the file: this copy's changes go onto it as it is now.
        now = readFile(m_path);
        if (!now.error.isEmpty()) {
            out.error = now.error + QStringLiteral(" Nothing was written to it; the draws changed here are kept.");
            return out;
        }
        QByteArray whole = now.bytes;
        const DrawFile::Index idx = DrawFile::index(whole);
        if (idx.tooManyRecords) {
            out.error = limitError();
            return out;
        }
        whole.truncate(idx.wholeLength);
        RecordMerge merge = RecordMerge::of(m_base, ours, RecordRun{whole, idx.positions, {}}, idx.trailingBytes);
        if (!merge.damage.isEmpty()) {
            out.error = damageError(merge.damage, QStringLiteral("Nothing was written to it; the draws held here "
                                                                 "are kept."));
            return out;
        }
        if (merge.replaced) {
            out.error = replacedError(merge, QStringLiteral("Nothing was written to it; the draws held here are "
                                                            "kept."));
            return out;
        }
        follow = std::move(merge.follow);
        toWrite = std::move(merge.merged);
        m_conflicts = std::move(merge.conflicts);
        out.merged = true;
    }
    if (const QString tooLong = DrawFile::checkFileSize(fileName(), toWrite.bytes.size()); !tooLong.isEmpty()) {
        m_conflicts.clear();
        out.error = QStringLiteral("The database would become too long: %1").arg(tooLong);
        return out;
    }
    if (const QString error = WriteFileKeepingBackup(m_path, toWrite.bytes, &lock); !error.isEmpty()) {
        m_conflicts.clear();
        out.error = error;
        return out;
    }
    m_changedElsewhere = false;
    if (out.merged)
        m_follow = std::move(follow);
    noteFileAsWritten(toWrite.bytes);
    m_base = RecordRun{toWrite.bytes, toWrite.positions, {}};
    m_fileLength = toWrite.bytes.size();
    m_trailingBytes = 0;
    m_changed = false;
    // The draws as held, written as they were: nothing to decode again.
    if (toWrite.bytes.isSharedWith(m_image))
        m_origin.clear();
    else
        setImage(toWrite.bytes, toWrite.positions, {}, out.merged && m_follow ? &*m_follow : nullptr);
    return out;
}

DrawModel::Written DrawModel::writeKeepingDamaged(const RecordRun &ours)
{
    if (QString why = keepDamagedFile(); !why.isEmpty())
        return {std::move(why), false};
    return writeMerged(ours);
}

QString DrawModel::keepDamagedFile()
{
    if (m_readDamage.isEmpty() || !m_damagedCopy.isEmpty())
        return {};
    // The bytes as read: the file as it was, whatever became of it since.
    QString keptAs;
    if (const QString why = WriteNewFileUnderFreeName(m_path, kDamagedSuffix, m_onDisk.contents, &keptAs);
        !why.isEmpty())
        return QStringLiteral("The database %1 was damaged when it was read, and the file as read could not be kept "
                              "whole beside it: %2 Nothing was written to it, so the bytes that could not be read "
                              "are still in it; the draws changed here are kept.")
            .arg(fileName(), why);
    m_damagedCopy = keptAs;
    return {};
}

void DrawModel::noteFileAsWritten(const QByteArray &contents)
{
    m_onDisk = FileStamp{modifiedMs(m_path), contents};
}

void DrawModel::close()
{
    if (clear())
        Q_EMIT modelReset();
}

bool DrawModel::clear()
{
    const bool wasOpen = m_open;
    m_open = false;
    m_readOnly = false;
    m_path.clear();
    m_image.clear();
    m_positions.clear();
    m_origin.clear();
    m_numbers.clear();
    m_weekdays.clear();
    m_spareBytes.clear();
    m_sparePositions = {};
    m_fileLength = 0;
    m_trailingBytes = 0;
    m_readDamage.clear();
    m_damagedCopy.clear();
    m_truncated = false;
    m_onDisk = {};
    m_changedElsewhere = false;
    m_changed = false;
    m_base = {};
    m_follow.reset();
    m_writer = kAnotherWriter;
    return wasOpen;
}

qint64 DrawModel::recordLength(int k) const
{
    const qint64 end = k < count() ? m_positions[k] : m_image.size() + 1;
    return end - m_positions[k - 1];
}

DrawRecord DrawModel::draw(int k) const
{
    return DrawFile::decodeRecord(m_image, m_positions[k - 1] - 1);
}

DrawModel::NumberBytes DrawModel::decodeNumbers(int k) const
{
    const DrawFile::RecordFields fields = DrawFile::recordFields(m_image, m_positions[k - 1] - 1);
    NumberBytes out{};
    for (size_t i = 0; i < 6; ++i)
        out[i] = static_cast<qint8>(DrawFile::numberFieldValue(fields.texts[i]));
    out[6] = static_cast<qint8>(DrawFile::numberFieldValue(fields.texts[kBonusField]));
    return out;
}

qint8 DrawModel::decodeWeekday(int k) const
{
    return static_cast<qint8>(weekdayOfDay(dayBytes(k)));
}

void DrawModel::decodeLast()
{
    m_numbers.append(decodeNumbers(count()));
    m_weekdays.append(decodeWeekday(count()));
}

DrawModel::Numbers DrawModel::numbers(int k) const
{
    const NumberBytes &b = m_numbers[k - 1];
    Numbers out;
    for (size_t i = 0; i < 6; ++i)
        out.main[i] = b[i];
    out.bonus = b[6];
    return out;
}

QByteArrayView DrawModel::dayBytes(int k) const
{
    return DrawFile::recordField(m_image, m_positions[k - 1] - 1, kDayField);
}

QString DrawModel::dayPrefix(int k) const
{
    const QByteArrayView day = dayBytes(k);
    const qsizetype n = std::min<qsizetype>(day.size(), 2);
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i)
        ascii = ascii && static_cast<unsigned char>(day[i]) < 0x80;
    return ascii ? QString::fromLatin1(day.first(n)) : fromWin1252(day.toByteArray()).left(2);
}

bool DrawModel::isFull() const
{
    return m_truncated || count() >= DrawFile::kMaxRecords;
}

QString DrawModel::append(const DrawRecord &record)
{
    if (const QString why = refusal(); !why.isEmpty())
        return why;
    if (count() >= DrawFile::kMaxRecords)
        return QStringLiteral("The database already holds %1 draws, the most it can hold.").arg(DrawFile::kMaxRecords);
    if (const QString why = DrawFile::checkWritable(record); !why.isEmpty())
        return QStringLiteral("The draw could not be saved: %1.").arg(why);
    const QByteArray bytes = DrawFile::encodeRecord(record);
    const qint32 at = static_cast<qint32>(m_image.size() + 1);

    // The check and the write hold the lock until the draw is written.
    {
        const WriteLock lock(m_path);
        if (const QString why = checkLock(lock); !why.isEmpty())
            return why;
        // The file ends where the model does, as this copy read it: the
        // draw is added at its end, in place.
        if (m_trailingBytes == 0 && !m_changed && checkFileAsRead().isEmpty()) {
            RemoveStaleTemporaryFiles(QFileInfo(m_path).absolutePath());
            // Unbuffered: a short write shows in what write() returns, and
            // nothing is left in a buffer to be written after the part
            // written is taken back.
            QFile f(m_path);
            if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
                return QStringLiteral("The draw could not be added: the database %1 could not be opened (%2). "
                                      "Nothing was changed.")
                    .arg(m_path, f.errorString());
            const qint64 end = m_fileLength;
            if (f.size() != end) {
                // Changed since the check a moment ago, by a writer that
                // does not take the lock: writing at the old end would leave
                // a gap, split a record or lose the other program's draws.
                m_changedElsewhere = true;
                return QStringLiteral("The database %1 was changed by another program while the draw was being "
                                      "added. Nothing was written to it; save the draw again.")
                    .arg(fileName());
            }
            // Not a byte goes in once another program took the lock file
            // away: another copy may have locked a new one and written.
            bool ok = f.seek(end);
            if (const QString lost = ok ? lock.lost(QStringLiteral("the database %1").arg(fileName())) : QString();
                !lost.isEmpty())
                return lost;
            // Written whole or taken back: a short write (a full disk, a
            // file-size limit) must not leave part of a draw at the end of
            // the file.
            ok = ok && f.write(bytes) == bytes.size() && f.size() == end + bytes.size();
            if (!ok) {
                const QString error =
                    describeWriteFailure(m_path, end + bytes.size(), f, bytes.size(), QFileInfo(m_path).size() - end);
                if (!f.resize(end))
                    return QStringLiteral("The draw could not be added to %1 (%2), and the part written could not "
                                          "be taken back; the next save keeps it in %1.bak.")
                        .arg(m_path, error);
                noteFileAsWritten(m_onDisk.contents); // as it was: the part written is taken back
                return QStringLiteral("The draw could not be added to %1: %2. Nothing was changed.").arg(m_path, error);
            }
            f.close();
            m_image.append(bytes);
            m_positions.append(at);
            m_origin.clear(); // as the file holds them: each stands for itself
            decodeLast();
            m_fileLength = end + bytes.size();
            noteFileAsWritten(m_image);
            m_base = RecordRun{m_image, m_positions, {}};
            m_conflicts.clear();
            Q_EMIT drawAppended(count());
            return {};
        }
    }
    // The file does not end where the model does (changes held here, bytes
    // that are no whole draw, another writer's change): it is written whole.
    RecordRun ours = current();
    ours.bytes.append(bytes);
    ours.positions.append(at);
    ours.origin.append(-1);
    const Written written = writeKeepingDamaged(ours);
    if (!written.error.isEmpty())
        return written.error;
    if (written.merged)
        Q_EMIT modelReset();
    else
        Q_EMIT drawAppended(count());
    return {};
}

QString DrawModel::changeRefusal(int k, const DrawRecord &record) const
{
    if (k < 1 || k > count())
        return QStringLiteral("There is no draw %1.").arg(k);
    if (const QString why = refusal(); !why.isEmpty())
        return why;
    if (const QString why = DrawFile::checkWritable(record); !why.isEmpty())
        return QStringLiteral("The draw could not be saved: %1.").arg(why);
    return {};
}

void DrawModel::putRecord(QByteArray &image, QVector<qint32> &positions, int k, const QByteArray &record)
{
    const qint64 start = positions[k - 1] - 1;
    const qint64 end = k < positions.size() ? positions[k] - 1 : image.size();
    image.replace(start, end - start, record);
    const qint32 delta = static_cast<qint32>(record.size() - (end - start));
    for (qsizetype i = k; i < positions.size(); ++i)
        positions[i] += delta;
}

QString DrawModel::replace(int k, const DrawRecord &record)
{
    if (const QString why = changeRefusal(k, record); !why.isEmpty())
        return why;
    putRecord(m_image, m_positions, k, DrawFile::encodeRecord(record));
    m_numbers[k - 1] = decodeNumbers(k);
    m_weekdays[k - 1] = decodeWeekday(k);
    m_changed = true;
    Q_EMIT drawChanged(k);
    return {};
}

QString DrawModel::saveDraw(int k, const DrawRecord &record, bool *written)
{
    if (written)
        *written = false;
    if (const QString why = changeRefusal(k, record); !why.isEmpty())
        return why;
    RecordRun ours = current();
    putRecord(ours.bytes, ours.positions, k, DrawFile::encodeRecord(record));
    // The draw as the file held it when this copy read it (its change
    // conflicts when another writer touched that record).
    const int stored = originOf(k - 1);
    const Written out = writeKeepingDamaged(ours);
    if (!out.error.isEmpty())
        return out.error;
    bool mine = true;
    for (const MergeConflict &c : m_conflicts)
        mine = mine && !(c.notWritten() && c.baseIndex == stored && stored >= 0);
    if (written)
        *written = mine;
    if (out.merged)
        Q_EMIT modelReset();
    else
        Q_EMIT drawChanged(k);
    return {};
}

QString DrawModel::remove(int k)
{
    if (k < 1 || k > count())
        return QStringLiteral("There is no draw %1.").arg(k);
    if (const QString why = refusal(); !why.isEmpty())
        return why;
    const qint64 length = recordLength(k);
    m_image.remove(m_positions[k - 1] - 1, length);
    ownOrigin();
    m_positions.removeAt(k - 1);
    m_origin.removeAt(k - 1);
    m_numbers.removeAt(k - 1);
    m_weekdays.removeAt(k - 1);
    for (qsizetype i = k - 1; i < m_positions.size(); ++i)
        m_positions[i] -= static_cast<qint32>(length);
    m_changed = true;
    Q_EMIT drawRemoved(k);
    return {};
}

QString DrawModel::save()
{
    return m_changed ? rewrite() : QString();
}

QString DrawModel::rewrite()
{
    if (const QString why = refusal(); !why.isEmpty())
        return why;
    const Written written = writeKeepingDamaged(current());
    if (!written.error.isEmpty())
        return written.error;
    if (written.merged)
        Q_EMIT modelReset();
    return {};
}

} // namespace nm
