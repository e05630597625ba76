#pragma once

#include "shell/ErrorReport.h"
#include "shell/Settings.h"

class QWidget;

namespace nm::NumerastFunctions {

// Asks whether to report a failed operation and, on Yes, hands a mail of the
// report (to the support address set in "SupportAddress") to the user's mail
// program, where the user reviews and sends it. When the mail program cannot
// be reached the user sees why. On No nothing is composed. The address and
// the database name come from the settings given.
void ReportError(QWidget *parent, const ErrorReport &report, const Settings &settings = {});

} // namespace nm::NumerastFunctions
