#pragma once

#include <QtGlobal>

namespace nm {

// The basic colours of the program, written as it has always written them:
// &H00BBGGRR, blue in the high byte.
inline constexpr quint32 kBgrBlue = 0xFF0000;
inline constexpr quint32 kBgrGreen = 0x00FF00;
inline constexpr quint32 kBgrRed = 0x0000FF;
inline constexpr quint32 kBgrWhite = 0xFFFFFF;
inline constexpr quint32 kBgrLightGrey = 0xE0E0E0;
inline constexpr quint32 kBgrBlack = 0x000000;

} // namespace nm
