/*
 * Asks whether to report an error. If the user agrees, it builds a mail link from the support
 * address in settings and opens it with the system handler, showing any failure.
 */
#include "ui/widgets/ErrorMail.h"

#include "platform/ShellOpen.h"
#include "shell/Clock.h"
#include "shell/SettingsKeys.h"
#include "ui/widgets/Prompts.h"

#include <QDateTime>

namespace nm::NumerastFunctions {

void ReportError(QWidget *parent, const ErrorReport &report, const Settings &settings)
{
    if (!Prompts::ask(parent, errorReportPrompt(report)))
        return;
    // Without an address there is no one to write to: say so, as the splash's link does.
    const QString address = settings.read(keys::SupportAddress);
    if (address.isEmpty()) {
        Prompts::info(parent, kNoSupportAddress);
        return;
    }
    // A missing database name goes into the report as "Not Found!" rather than blank.
    const QString database = settings.read(keys::DataBaseName, QStringLiteral("Not Found!"));
    const QString link = errorReportMailLink(address,
                                             errorReportSubject(report, currentDateTime().date()),
                                             errorReportBody(report, versionKey(), database));
    // A non-empty result is an error text, which is shown to the user.
    const QString error = ShellOpen(link);
    if (!error.isEmpty())
        Prompts::info(parent, error);
}

} // namespace nm::NumerastFunctions
