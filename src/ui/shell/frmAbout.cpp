/*
 * A non-modal About dialog that deletes itself on close. The constructor builds the labels and
 * buttons in a grid, then calls Form_Load, which fills in the description, window title and
 * version text. The System Info button shows the platform's system description in a message box,
 * or a short notice when that description comes back empty.
 */
#include "ui/shell/frmAbout.h"

#include "platform/SystemInfo.h"
#include "shell/SettingsKeys.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <QVBoxLayout>

namespace nm {

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Deleted on close; frmMain holds it in a guarded pointer and builds a fresh one the next
    // time.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);

    const char *titles[] = {"Quorvale", "Numerast"};
    for (int i = 0; i < 2; ++i) {
        lblTitle[i] = new QLabel(QString::fromLatin1(titles[i]), this);
        lblTitle[i]->setObjectName(elementName("lblTitle", i));
        QFont f = lblTitle[i]->font();
        f.setBold(true);
        // Both titles are bold; the second is drawn at twice the base point size and the first at
        // 1.3 times, so a 9 point base gives 18 and 11.7 points.
        f.setPointSizeF(f.pointSizeF() * (i == 1 ? 2.0 : 1.3));
        lblTitle[i]->setFont(f);
    }
    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDisclaimer = new QLabel(QStringLiteral("Warning: This program could seriously effect your wealth"), this);
    lblDisclaimer->setObjectName(QStringLiteral("lblDisclaimer"));
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(programIcon().pixmap(48, 48));
    setWindowIcon(programIcon());
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    auto *grid = new QGridLayout(this);
    // The icon spans the first three rows of column 0, the text stacks in column 1, the disclaimer
    // spans both columns in row 4, and the buttons take column 2 across all five rows.
    grid->addWidget(picIcon, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(lblTitle[0], 0, 1);
    grid->addWidget(lblTitle[1], 1, 1);
    grid->addWidget(lblVersion, 2, 1);
    grid->addWidget(lblDescription, 3, 1);
    grid->addWidget(lblDisclaimer, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdSysInfo);
    buttons->addStretch();
    grid->addLayout(buttons, 0, 2, 5, 1);
    resize(520, 280);

    Form_Load();
}

void frmAbout::Form_Load()
{
    LoadAboutBox();
}

void frmAbout::LoadAboutBox()
{
    lblDescription->setText(QStringLiteral(
        "The Numerast was written based on maths and facts, alot of people say you can't predict tomorrows balls "
        "but I say lets give it a real good go. A large part of the programs findings are based on mathematical "
        "averages of past draws so the more draws processed the more reliable the results. P.S. If by some chance "
        "you do win the lottery with this program please remember the chap that sat in front of a computer for "
        "weeks on end writing this app."));
    // The title and version come from shared constants and are filled in here, not in the
    // constructor.
    setWindowTitle(QStringLiteral("About ") + kAppTitle);
    lblVersion->setText(QStringLiteral("Version ") + versionText());
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    const QString info = systemInfoText();
    // An empty text means no information was gathered.
    if (info.isEmpty()) {
        Prompts::info(this, QStringLiteral("System Information Is Unavailable At This Time"));
        return;
    }
    Prompts::info(this, info, QStringLiteral("System Information"));
}

} // namespace nm
