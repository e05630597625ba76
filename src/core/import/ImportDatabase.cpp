#include "import/ImportDatabase.h"

#include "drawdb/DatabaseFiles.h"
#include "drawdb/DrawFile.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace nm::ImportDatabase {

const QString kEnterNameMessage = QStringLiteral("Please enter a file name");
const QString kImportCompleteMessage = QStringLiteral("Import complete! please open the database window to load your draw");

namespace {

bool isAsciiLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool isNameCharacter(QChar c)
{
    return isAsciiLetterOrDigit(c) || c == u' ' || c == u'_' || c == u'-';
}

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
QString recordText(const ImportRow &row, int column)
{
    QString text = row.at(column);
    return text.isEmpty() ? QStringLiteral("00") : text;
}

// The record's fields in their order; the views look into `held`.
std::array<QStringView, DrawRecord::kFieldCount> recordTexts(const ImportRow &row,
                                                             std::array<QString, DrawRecord::kFieldCount> &held)
{
    namespace C = ImportColumn;
    const int columns[DrawRecord::kFieldCount - 1] = {C::FirstBall,     C::FirstBall + 1, C::FirstBall + 2, C::FirstBall + 3,
                                                      C::FirstBall + 4, C::FirstBall + 5, C::Day,           C::Bonus};
    std::array<QStringView, DrawRecord::kFieldCount> views;
    for (int i = 0; i < DrawRecord::kFieldCount - 1; ++i) {
        held[static_cast<size_t>(i)] = recordText(row, columns[i]);
        views[static_cast<size_t>(i)] = held[static_cast<size_t>(i)];
    }
    held[DrawRecord::kFieldCount - 1] = row.at(C::Date);
    views[DrawRecord::kFieldCount - 1] = held[DrawRecord::kFieldCount - 1];
    return views;
}

} // namespace

QString cleanName(const QString &typed)
{
    QString name = typed;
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
    while (start < end && name[start] == u' ')
        ++start;
    while (end > start && name[end - 1] == u' ')
        --end;
    return name.mid(start, end - start);
}

QString Target::question() const
{
    if (!exists)
        return {};
    if (inUse)
        return QStringLiteral("The database file %1 is the database in use, do you wish to replace it with the "
                              "imported draws?")
            .arg(QFileInfo(path).fileName());
    return QStringLiteral("The database file %1 already exists, do you wish to replace it with the imported draws?")
        .arg(QFileInfo(path).fileName());
}

Target target(const QString &typed)
{
    Target t;
    t.name = cleanName(typed);
    t.error = nameError(typed, t.name);
    if (!t.error.isEmpty())
        return t;
    t.fileName = t.name + QStringLiteral(".dat");
    t.path = ProgramFolder::databasePath(t.fileName);
    t.exists = QFileInfo::exists(t.path);
    t.inUse = t.exists && DatabaseFiles::isActive(QFileInfo(t.path).fileName());
    return t;
}

QString GetListItemsText(const ImportRow &row, int column)
{
    return recordText(row, column);
}

DrawRecord recordOf(const ImportRow &row)
{
    std::array<QString, DrawRecord::kFieldCount> held;
    const auto texts = recordTexts(row, held);
    DrawRecord r;
    for (int i = 0; i < DrawRecord::kFieldCount; ++i)
        r.field(i) = texts[static_cast<size_t>(i)].toString();
    return r;
}

QString write(const QString &path, const QVector<ImportRow> &rows)
{
    const QString name = QFileInfo(path).fileName();
    if (rows.isEmpty())
        return QStringLiteral("There are no draws to write to %1.").arg(name);
    if (rows.size() > DrawFile::kMaxRecords)
        return QStringLiteral("A database can hold at most %1 draws; %2 was not written.").arg(DrawFile::kMaxRecords).arg(name);
    QByteArray bytes;
    bytes.reserve(rows.size() * 46);
    std::array<QString, DrawRecord::kFieldCount> held;
    for (const ImportRow &row : rows)
        if (!DrawFile::encodeFields(0, recordTexts(row, held), bytes))
            return QStringLiteral("%1 was not written: %2.").arg(name, DrawFile::checkWritable(recordOf(row)));
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("The folder %1 could not be created.").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    // A file it replaces is kept as "<name>.bak", the former backup going
    // only once the new one is whole; a write the disk cuts short replaces
    // nothing.
    return WriteFileKeepingBackup(path, bytes);
}

} // namespace nm::ImportDatabase
