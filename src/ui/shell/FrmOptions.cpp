/*
 * A non-modal options dialog that reads and writes the tips, splash and date-order settings
 * through its own Settings copy and mirrors them into the shared startupValues. The constructor
 * builds the widgets, then calls Form_Load to fill them. The tips box writes its value on every
 * toggle, while Apply writes everything and reports the result. An event filter on the splash box
 * records a press, so Apply announces the new splash choice only after the user touched that box.
 */
#include "ui/shell/FrmOptions.h"

#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"
#include "shell/StartupValues.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/Prompts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace nm {
namespace {

// Builds one of the dialog's three bottom buttons, each at least 70 pixels wide.
ClickLabel *helpButton(QWidget *parent, const char *name, const char *caption)
{
    ClickLabel *b = labelButton(parent, QString::fromLatin1(name), QString::fromLatin1(caption));
    b->setToolTip(QStringLiteral("Launch Numerast help"));
    b->setMinimumWidth(70);
    return b;
}
} // namespace

FrmOptions::FrmOptions(QWidget *parent, Settings settings) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("FrmOptions"));
    setWindowTitle(QStringLiteral("Numerast Globel Settings"));
    // Deleted on close, so whoever holds it needs a guarded pointer; frmMain keeps it in a
    // QPointer and builds a new one after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    auto *tips = new QGroupBox(QStringLiteral("Tips"), this);
    ChkMsgBox = new QCheckBox(QStringLiteral("Show message box tips during use"), tips);
    ChkMsgBox->setObjectName(QStringLiteral("ChkMsgBox"));
    (new QVBoxLayout(tips))->addWidget(ChkMsgBox);

    auto *load = new QGroupBox(QStringLiteral("Load Settings"), this);
    CheckSplash = new QCheckBox(QStringLiteral("Load splash screen on start"), load);
    CheckSplash->setObjectName(QStringLiteral("CheckSplash"));
    // Watched by eventFilter, which sets SplashChanged on a mouse press.
    CheckSplash->installEventFilter(this);
    (new QVBoxLayout(load))->addWidget(CheckSplash);

    auto *date = new QGroupBox(QStringLiteral("Date Format"), this);
    auto *dateLayout = new QVBoxLayout(date);
    Label1 = new QLabel(QStringLiteral("Please Select you date format below"), date);
    Label1->setObjectName(QStringLiteral("Label1"));
    dateLayout->addWidget(Label1);
    auto *group = new QButtonGroup(this);
    const char *captions[] = {"DD/MM/YYYY (UK)", "MM/DD/YYYY (USA)"};
    for (int i = 0; i < 2; ++i) {
        OptDateFormat[i] = new QRadioButton(QString::fromLatin1(captions[i]), date);
        OptDateFormat[i]->setObjectName(elementName("OptDateFormat", i));
        group->addButton(OptDateFormat[i]);
        dateLayout->addWidget(OptDateFormat[i]);
    }
    // Neither option is selected until Form_Load.
    group->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is dropped around
    // the clearing and restored after it.
    OptDateFormat[0]->setChecked(false);
    OptDateFormat[1]->setChecked(false);
    group->setExclusive(true);

    Label3 = helpButton(this, "Label3", "Apply");
    Label2 = helpButton(this, "Label2", "Close");
    Command10 = helpButton(this, "Command10", "Help");
    connect(Label3, &ClickLabel::clicked, this, &FrmOptions::Label3_Click);
    connect(Label2, &ClickLabel::clicked, this, &FrmOptions::Label2_Click);
    connect(Command10, &ClickLabel::clicked, this, &FrmOptions::Command10_Click);
    connect(ChkMsgBox, &QCheckBox::toggled, this, &FrmOptions::ChkMsgBox_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command10);
    buttons->addStretch();
    buttons->addWidget(Label2);
    buttons->addWidget(Label3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tips);
    layout->addWidget(load);
    layout->addWidget(date);
    layout->addLayout(buttons);

    Form_Load();
}

void FrmOptions::Form_Load()
{
    SplashChanged = false;
    // The splash setting is stored as text: 0 means show (box checked), 1 means hide; any other
    // number leaves the box unchecked as built.
    const double splash = m_settings.readNumber(keys::SplashScreen);
    if (splash == 0)
        CheckSplash->setChecked(true);
    else if (splash == 1)
        CheckSplash->setChecked(false);
    // Each test reads Region with its own order as the default, so a stored day-first text checks
    // the first option and a stored month-first text the second; the chosen order also goes into
    // startupValues for the rest of the run.
    if (m_settings.read(keys::Region, dateOrderText(DateOrder::DayFirst)) == dateOrderText(DateOrder::DayFirst)) {
        OptDateFormat[0]->setChecked(true);
        startupValues().RegionDateFormat = DateOrder::DayFirst;
    }
    if (m_settings.read(keys::Region, dateOrderText(DateOrder::MonthFirst)) == dateOrderText(DateOrder::MonthFirst)) {
        OptDateFormat[1]->setChecked(true);
        startupValues().RegionDateFormat = DateOrder::MonthFirst;
    }
    const bool tips = m_settings.readBool(keys::Tips);
    ChkMsgBox->setChecked(tips);
    startupValues().ShowTips = tips;
}

void FrmOptions::ChkMsgBox_Click()
{
    // Written at once on every toggle, including one caused by setChecked in Form_Load, since this
    // is connected before Form_Load runs; the tip choice is saved even if Apply is never pressed.
    m_settings.writeBool(keys::Tips, ChkMsgBox->isChecked());
}

void FrmOptions::Label3_Click()
{
    // Each later write comes before the && so it still runs after an earlier failure; stored ends
    // true only if every write succeeded.
    bool stored = m_settings.write(keys::SplashScreen, CheckSplash->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
    if (OptDateFormat[0]->isChecked()) {
        stored = m_settings.write(keys::Region, dateOrderText(DateOrder::DayFirst)) && stored;
        startupValues().RegionDateFormat = DateOrder::DayFirst;
    }
    if (OptDateFormat[1]->isChecked()) {
        stored = m_settings.write(keys::Region, dateOrderText(DateOrder::MonthFirst)) && stored;
        startupValues().RegionDateFormat = DateOrder::MonthFirst;
    }
    // DateFormatChec holds true when the day-first option is chosen.
    stored = m_settings.writeBool(keys::DateFormatChec, OptDateFormat[0]->isChecked()) && stored;
    stored = m_settings.writeBool(keys::Tips, ChkMsgBox->isChecked()) && stored;
    startupValues().ShowTips = ChkMsgBox->isChecked();
    // Nothing is called saved that did not reach the settings file; the
    // dialog stays open for another try.
    if (!stored) {
        Prompts::warning(this, m_settings.notSavedMessage());
        return;
    }
    // A settings file refused at the start is never written: the options
    // hold for this run only, and the next start shows the splash window as
    // before, so nothing more is said of it.
    if (m_settings.store().keptForThisRunOnly()) {
        Prompts::warning(this, m_settings.notSavedMessage());
        SplashChanged = false;
        close();
        return;
    }
    // Only when the splash box was pressed since opening or the last Apply; the note says which
    // way the splash now goes.
    if (SplashChanged) {
        if (CheckSplash->isChecked())
            Prompts::info(this, QStringLiteral("Splash will now show on start up"), QStringLiteral("Splash screen enabled"));
        else
            Prompts::info(this, QStringLiteral("Splash screen will not show on start up"),
                          QStringLiteral("Splash screen disabled"));
        SplashChanged = false;
    }
    Prompts::info(this, QStringLiteral("Your settings have been saved"));
    close();
}

void FrmOptions::Label2_Click()
{
    close();
}

void FrmOptions::Command10_Click()
{
    // An empty title for the message shown when no help document exists.
    frmMain::showHelp(this, {});
}

bool FrmOptions::eventFilter(QObject *watched, QEvent *event)
{
    // Records the press but passes it on, so the box still toggles as usual; a keyboard toggle
    // does not set the flag.
    if (watched == CheckSplash && event->type() == QEvent::MouseButtonPress)
        SplashChanged = true;
    return QDialog::eventFilter(watched, event);
}

} // namespace nm
