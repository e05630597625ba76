#pragma once

#include "shell/BgrColours.h"

#include <QtGlobal>

namespace nm {

// The graph colour scheme that every bar graph colours its bars with.
// Colours are &H00BBGGRR values (blue in the high byte), converted to screen
// colours only where a widget paints them.
struct GraphColours {
    quint32 ColdColour = 0;
    quint32 WarmColour = 0;
    quint32 HotColour = 0;
    quint32 BarBackColour = 0;

    bool operator==(const GraphColours &) const = default;
};


// Blue bars on white.
inline constexpr GraphColours kBlueScheme{kBgrBlue, kBgrBlue, kBgrBlue, kBgrWhite};
// Cold blue, warm green, hot red on white.
inline constexpr GraphColours kThreeColourScheme{kBgrBlue, kBgrGreen, kBgrRed, kBgrWhite};

// The process-wide scheme (all 0 until the first SetGraphColours).
const GraphColours &graphColours();
// Stores the four colours. No bar changes until its owner colours it again.
void SetGraphColours(quint32 cold, quint32 warm, quint32 hot, quint32 background);
void SetGraphColours(const GraphColours &scheme);

} // namespace nm
