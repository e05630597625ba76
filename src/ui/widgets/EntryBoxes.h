#pragma once

#include <QtGlobal>

#include <functional>

class QLineEdit;
class QWidget;

namespace nm::NumerastFunctions {

// What the entry boxes of every window share.

// The warning sound of a refused key. Tests replace it with a counter; an
// empty function restores the real one.
void Beep();
void setBeepHandler(std::function<void()> handler);

// The focus look of an entry box: the flag goes to the box's integer
// property "Appearance" (0 while focused, 1 otherwise), then the colour
// (&H00BBGGRR) becomes the box's back colour.
void SetFieldLook(QWidget *box, quint32 colour, qint16 flag);
// Queues a Tab key stroke to the box: the focus moves on once the key being
// handled now is done.
void SendTab(QWidget *box);

// Shows "No duplicates please, the results will be inaccurate" when both
// boxes hold the same number text above 0. Returns true when it did.
bool CheckDuplicateBalls(QWidget *parent, const QLineEdit *a, const QLineEdit *b);
// One compare-and-exchange step of a number sort over two boxes.
void SwapIfDescending(QLineEdit *a, QLineEdit *b);

} // namespace nm::NumerastFunctions
