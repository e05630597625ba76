#pragma once

#include "drawdb/DrawRecord.h"
#include "import/ImportRows.h"

#include <QString>
#include <QVector>

#include <functional>

namespace nm {

class DrawModel;
class Settings;

// Writing the checked rows of an import as a new database file of the
// DataBases folder. The open database is left as it is: the writer has a file
// of its own.
namespace ImportDatabase {

extern const QString kEnterNameMessage;     // "Please enter a file name"
extern const QString kImportCompleteMessage; // shown after a successful write
// The import as the messages name it where it replaced the database in use
// under changes held there ("was changed by the import").
extern const QString kWriterName;
constexpr int kMaxNameLength = 100;

// The typed name with the symbols a file name cannot use removed, runs of
// blanks made one, and the blanks at both ends dropped.
QString cleanName(const QString &typed);

// Where the rows of an import go.
struct Target {
    QString name;     // the cleaned name
    QString fileName; // name + ".dat"
    QString path;     // in the DataBases folder (an existing file found without regard to case)
    QString error;    // why the name cannot be used; empty when it can
    bool exists = false; // a file of that name is there
    bool inUse = false;  // ... and it is the database in use
    // The question to ask before replacing an existing file; empty when there is none.
    QString question() const;
};
// The target of a typed name. A name may hold letters, digits, blanks, "_"
// and "-" once cleaned, at least one letter or digit, at most 100 characters.
// Whether it is in use is asked of the model and settings (DatabaseFiles::isActive).
Target target(const QString &typed, const DrawModel &model, const Settings &settings);

// The text of cell `column` of a row, "00" when it is empty.
QString GetListItemsText(const ImportRow &row, int column);
// The draw record of a row: the numbers, weekday and bonus ("00" for an
// empty cell) and the date as it stands; Reserved is 0.
DrawRecord recordOf(const ImportRow &row);

// Writes one record per row, in row order, as the whole file at path,
// through a temporary file; an existing file is kept as "<name>.bak". Returns
// an error text, empty on success; on failure the file at path is as it was.
// check, when given, runs once the file's WriteLock has been tried, just
// before the write: a text it returns is the refusal, and nothing is
// written. With the lock held, another copy of the program cannot write the
// file in between; with the lock not taken (another copy still writing
// after the wait), nothing is written, and the check's text, when it has
// one, is returned rather than the lock's refusal.
QString write(const QString &path, const QVector<ImportRow> &rows, const std::function<QString()> &check = {});

} // namespace ImportDatabase
} // namespace nm
