#pragma once

#include "shell/SettingsStore.h"

#include <QMetaType>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace nm::test {

// What of a program folder is a link to a folder kept elsewhere (in the same
// temporary folder): nothing, its DataBases folder, or the program folder
// itself (NUMERAST_HOME naming a link, a program folder among dotfiles).
enum class Linked { Nothing, DataBases, ProgramFolder };

// A fresh program folder with its own settings store, installed for the
// lifetime of the object, with the standard subfolders made.
class TempProgramFolder {
public:
    explicit TempProgramFolder(Linked linked = Linked::Nothing);
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;

    // The program folder as the program is given it (a link where linked).
    QString root() const { return m_root; }
    QString path(const QString &relative) const { return m_root + u'/' + relative; }
    // The folder a link of the layout names; empty when nothing is linked.
    QString keptElsewhere() const { return m_elsewhere; }
    SettingsStore &settings() { return *m_store; }
    // Reloads the settings store from its file, as a new start of the program would.
    void restartSettings();

private:
    QTemporaryDir m_dir;
    QString m_root;
    QString m_elsewhere;
    std::unique_ptr<SettingsStore> m_store;
};

} // namespace nm::test

Q_DECLARE_METATYPE(nm::test::Linked)
