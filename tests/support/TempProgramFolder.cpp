#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"

namespace nm::test {

TempProgramFolder::TempProgramFolder()
{
    ProgramFolder::setRoot(m_dir.path());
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
    installSettingsStore(fresh.get());
    m_store = std::move(fresh);
}

} // namespace nm::test
