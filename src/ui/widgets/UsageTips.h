#pragma once

class QWidget;

namespace nm::NumerastFunctions {

// Shows usage tip 5, 6 or 7; any other number shows nothing. Callers test
// the tips setting first.
void ShowTip(QWidget *parent, int tip);

} // namespace nm::NumerastFunctions
