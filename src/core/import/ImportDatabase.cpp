/*
 * Checks and cleans the name typed for an imported database, works out its file and whether that
 * file exists or is the database in use, and writes imported rows as a draw file. target() runs
 * cleanName() then nameError(), and only looks at the disk once the name passes. write() encodes
 * every row before touching the disk, so a row that cannot be encoded leaves nothing written.
 * Empty ball, day and bonus cells stand in the record as "00". The write goes through a lock on
 * the target path, an optional check from the caller, and a replace that keeps a backup.
 */
#include "import/ImportDatabase.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DrawFile.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace nm::ImportDatabase {

const QString kEnterNameMessage = QStringLiteral("Please enter a file name");
const QString kImportCompleteMessage = QStringLiteral("Import complete! please open the database window to load your draw");
const QString kWriterName = QStringLiteral("the import");

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNameCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == u' ' || c == u'_' || c == u'-';
}

// Emptiness is judged on what was typed, the other rules on the cleaned name. So a name made only
// of removed characters fails the letter-or-digit rule. The order decides which single message is
// shown.
QString nameError(const QString &typed, const QString &name)
{
    if (typed.isEmpty())
        return kEnterNameMessage;
    for (const QChar c : name)
        if (!isNameCharacter(c))
            return QStringLiteral("The name may hold only letters, digits, blanks, \"_\" and \"-\"; please enter "
                                  "another name");
    if (!std::any_of(name.begin(), name.end(), isAsciiLetterOrDigit))
        return QStringLiteral("The name holds no letter or digit to name a file by; please enter another name");
    if (name.size() > kMaxNameLength)
        return QStringLiteral("The name is longer than %1 characters; please enter a shorter name").arg(kMaxNameLength);
    return {};
}

// Cell `column` of a row as the record holds it: "00" for an empty cell.
QStringView recordText(const ImportRow &row, int column, std::array<char16_t, 8> &scratch)
{
    // A single shared "00" text, so the view returned for an empty cell stays valid after the
    // call.
    static const QString absent = QStringLiteral("00");
    const QStringView text = row.view(column, scratch);
    return text.isEmpty() ? QStringView(absent) : text;
}

// The record's fields in their order, as views into the row, shared texts
// and `scratch` (the date).
std::array<QStringView, DrawRecord::kFieldCount> recordTexts(const ImportRow &row, std::array<char16_t, 8> &scratch)
{
    namespace C = ImportColumn;
    // The ball, day and bonus cells go through recordText with a buffer of their own. The date is
    // read last, straight from the row, into the caller's scratch and without the "00"
    // replacement.
    std::array<char16_t, 8> unused;
    return {recordText(row, C::FirstBall, unused),     recordText(row, C::FirstBall + 1, unused),
            recordText(row, C::FirstBall + 2, unused), recordText(row, C::FirstBall + 3, unused),
            recordText(row, C::FirstBall + 4, unused), recordText(row, C::FirstBall + 5, unused),
            recordText(row, C::Day, unused),           recordText(row, C::Bonus, unused),
            row.view(C::Date, scratch)};
}

} // namespace

QString cleanName(const QString &typed)
{
    QString name = typed;
    // Each listed character is removed wherever it stands, e.g. "Lotto (UK)!" becomes "Lotto UK".
    for (const QChar c : QStringLiteral("?+=~#:;<>,./()!\u00a3$%^&*{}]["))
        name.remove(c);
    name.replace(u',', u' ');
    for (int pass = 0; pass < 6; ++pass)
        name.replace(QStringLiteral("  "), QStringLiteral(" "));
    name.replace(u'|', u' ');
    name.remove(u'\\');
    name.replace(QChar(0x00ac), u' ');
    // A blank at either end would stand before ".dat" or start the file name.
    qsizetype start = 0;
    qsizetype end = name.size();
    // Example: "  my draws " becomes "my draws".
    while (start < end && name[start] == u' ')
        ++start;
    while (end > start && name[end - 1] == u' ')
        --end;
    return name.mid(start, end - start);
}

QString Target::question() const
{
    // A file that does not exist needs no question. The database in use gets its own wording.
    if (!exists)
        return {};
    if (inUse)
        return QStringLiteral("The database file %1 is the database in use, do you wish to replace it with the "
                              "imported draws?")
            .arg(QFileInfo(path).fileName());
    return QStringLiteral("The database file %1 already exists, do you wish to replace it with the imported draws?")
        .arg(QFileInfo(path).fileName());
}

Target target(const QString &typed, const DrawModel &model, const Settings &settings)
{
    Target t;
    t.name = cleanName(typed);
    t.error = nameError(typed, t.name);
    if (!t.error.isEmpty())
        return t;
    // Only a name that passed every check reaches the disk tests. On an error, fileName, path,
    // exists and inUse are not set here.
    t.fileName = t.name + QStringLiteral(".dat");
    t.path = ProgramFolder::databasePath(t.fileName);
    t.exists = QFileInfo::exists(t.path);
    // The database in use is only asked about when the file exists, and by its bare file name.
    t.inUse = t.exists && DatabaseFiles::isActive(QFileInfo(t.path).fileName(), model, settings);
    return t;
}

QString GetListItemsText(const ImportRow &row, int column)
{
    std::array<char16_t, 8> scratch;
    return recordText(row, column, scratch).toString();
}

DrawRecord recordOf(const ImportRow &row)
{
    std::array<char16_t, 8> scratch;
    const auto texts = recordTexts(row, scratch);
    DrawRecord r;
    // Every field comes from recordTexts, so empty ball, day and bonus cells become "00" in the
    // record.
    for (int i = 0; i < DrawRecord::kFieldCount; ++i)
        r.field(i) = texts[static_cast<size_t>(i)].toString();
    return r;
}

QString write(const QString &path, const QVector<ImportRow> &rows, const std::function<QString()> &check)
{
    const QString name = QFileInfo(path).fileName();
    // An empty import and one over DrawFile::kMaxRecords are refused before anything is encoded.
    if (rows.isEmpty())
        return QStringLiteral("There are no draws to write to %1.").arg(name);
    if (rows.size() > DrawFile::kMaxRecords)
        return QStringLiteral("A database can hold at most %1 draws; %2 was not written.").arg(DrawFile::kMaxRecords).arg(name);
    QByteArray bytes;
    // reserve only sets capacity; encodeFields appends each record in turn.
    bytes.reserve(rows.size() * 46);
    std::array<char16_t, 8> scratch;
    for (const ImportRow &row : rows)
        if (!DrawFile::encodeFields(0, recordTexts(row, scratch), bytes))
            return QStringLiteral("%1 was not written: %2.").arg(name, DrawFile::checkWritable(recordOf(row)));
    // The folder is made before the lock is taken on the path inside it.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    // The lock is held from here to the end of write(), covering the caller's check, the refusal
    // test and the replace.
    const WriteLock lock(path);
    // The caller's check runs with the lock already taken, and a non-empty reason it returns stops
    // the write.
    if (check)
        if (const QString why = check(); !why.isEmpty())
            return why;
    if (const QString why = lock.refusal(QStringLiteral("the database %1").arg(name)); !why.isEmpty())
        return why;
    // A file it replaces is kept as "<name>.bak", the former backup going
    // only once the new one is whole; a write the disk cuts short replaces
    // nothing.
    return WriteFileKeepingBackup(path, bytes, &lock);
}

} // namespace nm::ImportDatabase
