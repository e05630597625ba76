#include "ui/drawdb/MainWindow.h"

#include "drawdb/DatabaseSettings.h"
#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsKeys.h"
#include "ui/shell/Prompts.h"
#include "ui/shell/frmMain.h"

#include <QCloseEvent>
#include <QFile>

namespace nm {

MainWindow::MainWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Numerast"));
    resize(700, 500);
    Form_Load();
}

void MainWindow::Form_Load()
{
    LoadFirstDatabase();
}

void MainWindow::LoadFirstDatabase()
{
    const DatabaseNameResult db = LoadDatabaseSettings();
    if (!db.warning.isEmpty())
        Prompts::warning(this, db.warning);
    const QString path = ProgramFolder::databasePath(db.name);
    if (!QFile::exists(path)) {
        Prompts::info(this, QStringLiteral("Database could not be found\nPlease load a database from the database window"));
    }
    setWindowTitle(QStringLiteral("Numerast ") + readSetting(keys::DataBaseName));
    const QString error = drawModel().open(path);
    if (!error.isEmpty()) {
        Prompts::warning(this, error);
        return;
    }
    if (drawModel().trailingBytes() > 0) {
        Prompts::warning(this, QStringLiteral("The last %1 bytes of %2 are not a whole draw and were not read. "
                                              "They stay in the file until it is next saved, and then in %2.bak.")
                                   .arg(drawModel().trailingBytes())
                                   .arg(db.name));
    }
    if (drawModel().truncatedAtLimit()) {
        Prompts::warning(this, QStringLiteral("%1 holds more than 32767 draws; only the first 32767 are shown "
                                              "and the database cannot be changed.").arg(db.name));
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const QString error = drawModel().save();
    if (!error.isEmpty()) {
        Prompts::warning(this, error);
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace nm
