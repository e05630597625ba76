#pragma once

#include "shell/BgrColours.h"

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace nm {

// The colours of the windows, written as the program has always written them:
// &H00BBGGRR, blue in the high byte. The basic ones (kBgrBlue, kBgrGreen,
// kBgrRed, kBgrWhite, kBgrLightGrey, kBgrBlack) are the core's; these are the
// rest of the family.
inline constexpr quint32 kBgrSilver = 0xC0C0C0;    // &HC0C0C0
inline constexpr quint32 kBgrGrey = 0x808080;      // &H808080, the inactive caption colour
inline constexpr quint32 kBgrLightCyan = 0xFFFFC0; // &HFFFFC0
inline constexpr quint32 kBgrPaleBlue = 0xFFC0C0;  // &HFFC0C0
inline constexpr quint32 kBgrOffWhite = 0xF3F3F3;  // &HF3F3F3
inline constexpr quint32 kBgrYellow = 0x00FFFF;    // &HFFFF
inline constexpr quint32 kBgrDarkBlue = 0xC00000;  // &HC00000

// What the colours are used for.
inline constexpr quint32 kLabelButtonBack = kBgrLightGrey; // a label used as a button
inline constexpr quint32 kPressedBack = kBgrWhite;         // a label button once pressed
inline constexpr quint32 kTabChosenBack = kBgrWhite;       // the chosen tab label
inline constexpr quint32 kTabOtherBack = kBgrLightGrey;    // the other tab labels
inline constexpr quint32 kTabChosenFore = kBgrBlue;        // the chosen tab's caption
inline constexpr quint32 kWindowBarLit = kBgrLightGrey;    // a window-bar button of an open, activated window
inline constexpr quint32 kWindowBarOff = kBgrGrey;         // a window-bar button of a closed window
inline constexpr quint32 kWindowBarMainOff = kBgrSilver;   // the main window's button, closed
inline constexpr quint32 kFocusBack = kBgrLightCyan;       // an entry box while it has the focus
inline constexpr quint32 kNoFocusBack = kBgrWhite;         // an entry box after
inline constexpr quint32 kGuideMarkerFore = kBgrWhite;     // a marker of the wheel window's guide
inline constexpr quint32 kGuideMarkerLit = kBgrYellow;     // the marker of the guide's current section
inline constexpr quint32 kGuideButtonFore = kBgrDarkBlue;  // "Next >" and "< Previous"

// Screen colours from and to &H00BBGGRR.
QColor colourFromBgr(quint32 bgr);
quint32 bgrFromColour(const QColor &colour);

// Fills a widget's background with a colour (&H00BBGGRR).
void setBack(QWidget *widget, quint32 bgr);

} // namespace nm
