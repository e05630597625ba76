#pragma once

#include "shell/SettingsStore.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace nm::test {

// A fresh program folder with its own settings store, installed for the
// lifetime of the object, with the standard subfolders made.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }
    SettingsStore &settings() { return *m_store; }
    // Reloads the settings store from its file, as a new start of the program would.
    void restartSettings();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

} // namespace nm::test
