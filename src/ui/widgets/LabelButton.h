#pragma once

#include "ui/widgets/Colours.h"

#include <QString>
#include <QtGlobal>

class QWidget;

namespace nm {

class ClickLabel;

// A raised, centred label used as a button, named and with its back colour
// (&H00BBGGRR).
ClickLabel *labelButton(QWidget *parent, const QString &name, const QString &caption, quint32 backBgr = kLabelButtonBack);

} // namespace nm
