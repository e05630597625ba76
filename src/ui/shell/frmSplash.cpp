/*
 * Shows the start-up window and, once it is passed or when it is switched off, opens the frame.
 * start reads the start-up values from the program's settings; with the splash switched off it
 * calls openFrame at once and builds no splash, otherwise it builds a frmSplash whose Form_Load
 * shows it. Pressing "Enter" stores the "do not show again" choice, opens the frame and closes the
 * splash. The clickable captions open the maker's web page or the support mail address, each read
 * from the settings.
 */
#include "ui/shell/frmSplash.h"

#include "platform/ShellOpen.h"
#include "shell/ErrorReport.h"
#include "shell/ProgramFolder.h"
#include "shell/StartupValues.h"
#include "ui/shell/ChildWindows.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nm {

frmSplash::frmSplash(Settings settings, QWidget *parent, WidgetsMade mainWindowWidgets)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), m_settings(settings),
      m_mainWindowWidgets(mainWindowWidgets)
{
    setObjectName(QStringLiteral("frmSplash"));
    // close() deletes the splash, so start and Command2_Click keep no pointer to it, and nothing
    // may touch its members after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Numerast"));
    setWindowIcon(programIcon());
    setAutoFillBackground(true);

    // Each control is renamed and reparented here, so the splash owns and deletes all of them and
    // each can be found by its object name.
    auto named = [this](auto *w, const QString &name) {
        w->setObjectName(name);
        w->setParent(this);
        return w;
    };
    lblProductName1 = named(new QLabel(QStringLiteral("Numerast")), QStringLiteral("lblProductName1"));
    QFont big = lblProductName1->font();
    // Three times the default size, bold: a 9-point default becomes 27 points.
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    lblProductName1->setFont(big);
    for (int i = 0; i < 2; ++i) {
        lblCompanyProduct[i] = named(new ClickLabel(QStringLiteral("Quorvale")),
                                     elementName("lblCompanyProduct", i));
        connect(lblCompanyProduct[i], &ClickLabel::clicked, this, [this, i] { lblCompanyProduct_Click(i); });
    }
    // Both elements are made and wired, but only element 0 goes into the layout; element 1 stays
    // hidden.
    lblCompanyProduct[1]->hide();
    lblVersion = named(new QLabel, QStringLiteral("lblVersion"));
    lblPlatform = named(new QLabel(QStringLiteral("Win 95,98,2000,Me,XP")), QStringLiteral("lblPlatform"));
    lblWarning = named(new QLabel(QStringLiteral("Warning: This program could seriously effect your wealth")),
                       QStringLiteral("lblWarning"));
    lblNotice = named(new ClickLabel(QStringLiteral("Quorvale software for lottery players")), QStringLiteral("lblNotice"));
    // The notice opens the same web page as the company caption.
    connect(lblNotice, &ClickLabel::clicked, this, [this] { lblCompanyProduct_Click(0); });
    // The caption is the address as read at construction; Label4_Click reads it again on each
    // click.
    Label4 = named(new ClickLabel(m_settings.read(keys::SupportAddress)), QStringLiteral("Label4"));
    connect(Label4, &ClickLabel::clicked, this, &frmSplash::Label4_Click);
    Check2 = named(new QCheckBox(QStringLiteral("Do not show splash screen again")), QStringLiteral("Check2"));
    Command2 = named(new ClickLabel(QStringLiteral("Enter")), QStringLiteral("Command2"));
    Command2->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Command2->setAlignment(Qt::AlignCenter);
    Command2->setMinimumWidth(80);
    connect(Command2, &ClickLabel::clicked, this, &frmSplash::Command2_Click);
    Label6 = named(new ClickLabel(QStringLiteral("X")), QStringLiteral("Label6"));
    connect(Label6, &ClickLabel::clicked, this, &frmSplash::Label6_Click);

    auto *top = new QHBoxLayout;
    top->addWidget(lblCompanyProduct[0]);
    top->addStretch();
    top->addWidget(Label6);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Check2);
    bottom->addStretch();
    bottom->addWidget(Command2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lblNotice);
    layout->addSpacing(12);
    layout->addWidget(lblProductName1, 0, Qt::AlignCenter);
    layout->addWidget(lblVersion, 0, Qt::AlignCenter);
    layout->addWidget(lblPlatform, 0, Qt::AlignCenter);
    layout->addSpacing(12);
    layout->addWidget(lblWarning);
    layout->addWidget(Label4);
    layout->addLayout(bottom);
    resize(460, 300);
}

void frmSplash::Form_Load()
{
    lblVersion->setText(QStringLiteral("Version ") + versionText());
    // When the settings say the splash is switched off, Command2_Click opens the frame and closes
    // this window before it is ever shown; Check2 is still unchecked then, so nothing is written.
    loadStartupValues(m_settings);
    if (splashSwitchedOff(m_settings)) {
        Command2_Click();
        return;
    }
    // Return starts the program.
    Command2->setFocus();
    show();
}

namespace {
void openFrame(const Settings &settings, WidgetsMade mainWindowWidgets)
{
    // The frame deletes itself when closed and no pointer to it is kept. The steps run in this
    // order: shown, loaded, the program folder recorded in the settings, then the plug-in menu
    // built.
    auto *frame = new frmMain(mainWindowWidgets);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    frame->MDIForm_Load();
    settings.write(keys::AppPath, ProgramFolder::root());
    frame->LoadPlugins();
}
} // namespace

void frmSplash::start(WidgetsMade mainWindowWidgets)
{
    // The same settings object is handed by value to the splash, which reads and writes through
    // its copy.
    const Settings settings = programServices().settings;
    loadStartupValues(settings);
    if (splashSwitchedOff(settings)) {
        openFrame(settings, mainWindowWidgets);
        return;
    }
    auto *splash = new frmSplash(settings, nullptr, mainWindowWidgets);
    splash->Form_Load();
}

void frmSplash::Command2_Click()
{
    // The switch is only ever written on; leaving the box unchecked never clears a stored value.
    if (Check2->isChecked())
        m_settings.write(keys::SplashScreen, QStringLiteral("1"));
    // The frame is opened before close(), because close() deletes this window.
    openFrame(m_settings, m_mainWindowWidgets);
    close();
}

void frmSplash::Label6_Click()
{
    // Closes the splash without opening the frame.
    close();
}

void frmSplash::Label4_Click()
{
    // Read at click time, so an address changed since the caption was set is the one used. An
    // empty address gives a notice instead of a mail link.
    const QString address = m_settings.read(keys::SupportAddress);
    if (address.isEmpty()) {
        Prompts::info(this, kNoSupportAddress);
        return;
    }
    ShellOpen(mailToLink(address));
}

void frmSplash::lblCompanyProduct_Click(int)
{
    const QString page = m_settings.read(keys::MakerWebPage);
    // An empty page setting does nothing, with no message.
    if (!page.isEmpty())
        ShellOpen(page);
}

} // namespace nm
