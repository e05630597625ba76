#pragma once

#include "shell/ReadIni.h"

#include <QByteArray>
#include <QHash>
#include <QString>

class QIODevice;

namespace nm {

// The wheel window has twenty number boxes; a wheel line holds at most six
// numbers and a wheel at most 255 lines.
inline constexpr int kWheelBoxCount = 20;
inline constexpr int kWheelLineMaxNumbers = 6;
inline constexpr int kWheelMaxTickets = 255;

// The wheel definitions file ("wheels.ini") read whole. Every value is looked
// up by ReadIni's rules (first matching section, names without regard to
// case, values cut to 254 characters); the file is split into its sections
// once, so a lookup reads one section only.
class WheelFile final {
public:
    WheelFile() = default;
    static WheelFile fromBytes(const QByteArray &bytes);
    static WheelFile fromDevice(QIODevice &device);
    // A file that is missing or cannot be read gives an empty WheelFile.
    static WheelFile load(const QString &path);

    QString value(const QString &section, const QString &key) const;
    QString value(int section, const QString &key) const;

    // "wheelcount" of section "Wheels": its leading number rounded to a whole
    // number; 0 when missing, not a number or below 1; at most 32767.
    int wheelCount() const;

    bool isEmpty() const { return m_sections.isEmpty(); }

private:
    // Section name (lower case) -> its first occurrence, read once.
    QHash<QString, IniDocument> m_sections;
};

// The path of the wheel definitions file: the setting "wheel_path" of section
// "Numerast"; when it is empty the program folder followed by
// "/wheels/wheels.ini" is stored in it first. An existing setting is never
// overwritten. The empty text when the setting stays empty.
QString WheelPath();

// The path to open for a "wheel_path": the path itself when it exists,
// otherwise its folder and file found without regard to case.
QString resolveWheelFile(const QString &wheelPath);

} // namespace nm
