/*
 * Sets up a program folder inside a temporary directory, optionally with a symbolic link standing
 * in for the folder itself or for its DataBases subfolder. It points ProgramFolder at that folder
 * and installs a settings store read from its settings file. The destructor closes the draw model
 * and uninstalls the store before the members, the temporary directory among them, are destroyed.
 */
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"

#include <QDir>
#include <QFile>

namespace nm::test {

TempProgramFolder::TempProgramFolder(Linked linked) : m_root(m_dir.path())
{
    if (linked != Linked::Nothing) {
        m_elsewhere = m_dir.filePath(QStringLiteral("kept elsewhere"));
        QDir().mkpath(m_elsewhere);
    }
    if (linked == Linked::ProgramFolder) {
        m_root = m_dir.filePath(QStringLiteral("Numerast"));
        // The link is made before setRoot and ensureLayout, so the layout is created through it
        // inside the kept-elsewhere folder.
        QFile::link(m_elsewhere, m_root);
    } else if (linked == Linked::DataBases) {
        QFile::link(m_elsewhere, m_dir.filePath(QStringLiteral("DataBases")));
    }
    ProgramFolder::setRoot(m_root);
    ProgramFolder::ensureLayout();
    m_store = std::make_unique<SettingsStore>(ProgramFolder::settingsFilePath());
    installSettingsStore(m_store.get());
}

TempProgramFolder::~TempProgramFolder()
{
    drawModel().close();
    installSettingsStore(nullptr);
}

void TempProgramFolder::restartSettings()
{
    auto fresh = std::make_unique<SettingsStore>(ProgramFolder::settingsFilePath());
    // The new store is installed before the old one is released, so the installed pointer never
    // refers to a destroyed store.
    installSettingsStore(fresh.get());
    m_store = std::move(fresh);
}

} // namespace nm::test
