/*
 * Builds a raised, centred ClickLabel with the given object name and a back colour taken from a
 * BGR integer; the parent owns the new label.
 */
#include "ui/widgets/LabelButton.h"

#include "ui/widgets/ClickLabel.h"

namespace nm {

ClickLabel *labelButton(QWidget *parent, const QString &name, const QString &caption, quint32 backBgr)
{
    auto *b = new ClickLabel(caption, parent);
    b->setObjectName(name);
    b->setAlignment(Qt::AlignCenter);
    b->setFrameStyle(QFrame::Panel | QFrame::Raised);
    b->setBackColour(colourFromBgr(backBgr));
    return b;
}

} // namespace nm
