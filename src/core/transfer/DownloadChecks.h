#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace nm {

// Why downloaded bytes may not replace a file of the program: empty when
// they may. Each reason reads after "was not installed: ".
using DownloadCheck = std::function<QString(const QByteArray &bytes)>;

// A draw database: every record whole inside the file, at most 32,767 of
// them, every main number and bonus 0 to 99.
QString CheckDrawFile(const QByteArray &bytes);

// Wheel definitions (INI), read by the wheel window's reader: at most 4 MB,
// section "Wheels" gives a wheel count of at least 1, every wheel section 1
// to that count has a pool of 1 to 20 numbers, and the wheel window can use
// every one of them (its lines and ticket count, the pool in its title).
QString CheckWheelDefinitions(const QByteArray &bytes);

inline constexpr int kMaxWheelPool = 20;

} // namespace nm
