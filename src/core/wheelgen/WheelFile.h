#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <vector>

class QIODevice;

namespace nm {

class Settings;

// The wheel window has twenty number boxes; a wheel line holds at most six
// numbers and a wheel at most 255 lines.
inline constexpr int kWheelBoxCount = 20;
inline constexpr int kWheelLineMaxNumbers = 6;
inline constexpr int kWheelMaxTickets = 255;
// Sections "1" to "32767" can be wheels ("wheelcount" is at most 32767).
inline constexpr int kWheelMaxSections = 32767;

// The keys of a wheel section that the program reads.
enum class WheelKey { Wheelname, Pick, Match, Pool, Combos, Tickets };

// The wheel definitions file ("wheels.ini"), read once at the level of its
// bytes. Every value is looked up by the INI rules of the program (first
// section and first key of a name count, names without regard to case,
// blanks around names and values dropped, one pair of quotes removed, values
// cut to 254 characters), but only what a wheel needs is kept: "wheelcount"
// of section "Wheels" and, of the sections "1" to "32767", the six keys
// above and the line keys "1" to "255". Values stay bytes of the file until
// asked for.
class WheelFile final {
public:
    // A file above this size is refused unread; the shipped library is
    // under 100 KB.
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    WheelFile() = default;
    static WheelFile fromBytes(const QByteArray &bytes);
    static WheelFile fromDevice(QIODevice &device);
    // A file that is missing or cannot be opened gives an empty WheelFile
    // without an error; one above kMaxBytes an empty one with an error.
    static WheelFile load(const QString &path);

    // Why the file was not read; empty when it was (or was missing).
    QString errorString() const { return m_error; }

    QString value(const QString &section, const QString &key) const;
    QString value(int section, const QString &key) const;
    QString value(int section, WheelKey key) const;
    // The raw value (Windows-1252 bytes); empty when missing.
    QByteArrayView bytes(int section, WheelKey key) const;
    // The line key `line` (1 to 255) of a section; empty when missing.
    QByteArrayView lineBytes(int section, int line) const;

    // "wheelcount" of section "Wheels": its leading number rounded to a whole
    // number; 0 when missing, not a number or below 1; at most 32767.
    int wheelCount() const;

    bool isEmpty() const { return m_entries.empty(); }

private:
    // One kept value: section 0 is "Wheels", 1 to 32767 the wheels; key 0 is
    // "wheelcount", 1 to 6 the WheelKeys, 7 to 261 the line keys 1 to 255.
    struct Entry {
        quint16 section;
        quint16 key;
        quint32 offset;
        quint32 length;
    };
    QByteArrayView find(int section, int key) const;

    QByteArray m_bytes;
    std::vector<Entry> m_entries; // sorted by section and key, one per pair
    // m_entries[m_sectionStart[s]] is the first entry of section s.
    std::vector<quint32> m_sectionStart;
    QString m_error;
};

// The wheel definitions file of a path, read again only when the file has
// changed (another path, size, modification or change time).
class WheelFileCache final {
public:
    const WheelFile &file(const QString &path);

private:
    struct Stamp {
        QString path;
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const Stamp &) const = default;
    };
    bool m_read = false;
    Stamp m_stamp;
    WheelFile m_file;
};

// The path of the wheel definitions file: the setting "wheel_path" of section
// "Numerast"; when it is empty the program folder followed by
// "/wheels/wheels.ini" is stored in it first. An existing setting is never
// overwritten. The empty text when the setting stays empty.
QString WheelPath(const Settings &settings);

// The path to open for a "wheel_path": the path itself when it exists,
// otherwise its folder and file found without regard to case.
QString resolveWheelFile(const QString &wheelPath);

} // namespace nm
