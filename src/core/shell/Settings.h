#pragma once

#include "shell/SettingsKeys.h"

#include <QString>

namespace nm {

class SettingsStore;

// The settings as a window is handed them: the keys of SettingsKeys.h read
// and written through one store. A default-made one goes to the store the
// program installed (installSettingsStore), looked up at each use.
class Settings final {
public:
    Settings() = default;
    explicit Settings(SettingsStore &store) : m_store(&store) {}

    SettingsStore &store() const;

    QString read(const SettingKey &key) const;
    QString read(const SettingKey &key, const QString &defaultValue) const;
    bool readBool(const SettingKey &key) const;
    double readNumber(const SettingKey &key) const;
    // readNumber for a value that must lie in [min, max]: a value outside it
    // is taken as absent, so the key's default applies.
    double readNumberInRange(const SettingKey &key, double min, double max) const;
    // False when the store's file could not be written.
    bool write(const SettingKey &key, const QString &value) const;
    bool writeBool(const SettingKey &key, bool value) const;
    // What to tell the user when a write failed, or, while the store keeps
    // changes for this run only, that they are not saved and why.
    QString notSavedMessage() const;

private:
    SettingsStore *m_store = nullptr;
};

} // namespace nm
