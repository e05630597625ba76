#include "ui/widgets/ErrorMail.h"

#include "platform/ShellOpen.h"
#include "shell/SettingsKeys.h"
#include "ui/widgets/Prompts.h"

#include <QDate>

namespace nm::NumerastFunctions {

void ReportError(QWidget *parent, const ErrorReport &report)
{
    if (!Prompts::ask(parent, errorReportPrompt(report)))
        return;
    // Without an address there is no one to write to: say so, as the splash's link does.
    const QString address = readSetting(keys::SupportAddress);
    if (address.isEmpty()) {
        Prompts::info(parent, kNoSupportAddress);
        return;
    }
    const QString database = readSetting(keys::DataBaseName, QStringLiteral("Not Found!"));
    const QString link = errorReportMailLink(address,
                                             errorReportSubject(report, QDate::currentDate()),
                                             errorReportBody(report, versionKey(), database));
    const QString error = ShellOpen(link);
    if (!error.isEmpty())
        Prompts::info(parent, error);
}

} // namespace nm::NumerastFunctions
