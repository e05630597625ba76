#pragma once

#include "shell/ErrorReport.h"

#include <QString>

#include <functional>

class QLineEdit;
class QListWidget;
class QWidget;

namespace nm::NumerastFunctions {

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
// Removes every later item equal to an earlier one.
void RemoveDuplicateItems(QListWidget *list);
// Lets the list scroll sideways as far as its widest item followed by 8
// blanks, measured in its window's font. Returns that width in pixels.
int SetListHorizontalExtent(QListWidget *list);

// Asks whether to report a failed operation and, on Yes, hands a mail of the
// report (to the support address set in "SupportAddress") to the user's mail
// program, where the user reviews and sends it. When the mail program cannot
// be reached the user sees why. On No nothing is composed.
void ReportError(QWidget *parent, const ErrorReport &report);

// Shows usage tip 5, 6 or 7; any other number shows nothing. Callers test
// the tips setting first.
void ShowTip(QWidget *parent, int tip);

} // namespace nm::NumerastFunctions
