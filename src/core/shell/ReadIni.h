#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

namespace nm {

// The value of a key in an INI file ("[section]" headers, "key=value" lines,
// ";" comments). Sections and keys match without regard to case; the first
// match counts; blanks around names and values are dropped and one pair of
// quotes around a value is removed. Values are cut to 254 characters. A
// missing file, section or key gives the empty text.
QString ReadIni(const QString &section, const QString &key, const QString &filePath);
QString ReadIni(int section, const QString &key, const QString &filePath);
// The same over the file's bytes (Windows-1252).
QString ReadIniBytes(const QString &section, const QString &key, const QByteArray &bytes);

inline constexpr int kIniValueLimit = 254;

// Walks the file's lines once, as ReadIni reads them: onSection(name) for each
// "[name]" header (the name trimmed and case-folded), onValue(key, value) for
// each "key=value" line (the key trimmed and case-folded, the value as ReadIni
// gives it). For a reader that keeps only what it needs.
void walkIni(const QByteArray &bytes, const std::function<void(const QString &section)> &onSection,
             const std::function<void(const QString &key, const QString &value)> &onValue);

// An INI file read once, for a reader that looks up many keys (the plug-in
// list): the same answers as ReadIniBytes without reading the text again.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const QByteArray &bytes);
    bool hasSection(const QString &section) const;
    QString value(const QString &section, const QString &key) const;

private:
    // Case-folded section name -> case-folded key -> value, first ones only.
    QHash<QString, QHash<QString, QString>> m_sections;
};

} // namespace nm
