#include "ui/shell/frmMain.h"

#include "drawdb/DatabaseSettings.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "shell/TextValue.h"
#include "ui/drawdb/MainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>

namespace nm {
namespace {
frmMain *g_frame = nullptr;
}

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    g_frame = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Numerast"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MDIClient"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    resize(twipsToPixels(12000), twipsToPixels(8200));
}

frmMain::~frmMain()
{
    if (g_frame == this)
        g_frame = nullptr;
}

frmMain *frmMain::instance()
{
    return g_frame;
}

int frmMain::twipsToPixels(double twips) const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(roundHalfEven(twips * dpi / 1440.0));
}

int frmMain::pixelsToTwips(int pixels) const
{
    const QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return static_cast<int>(roundHalfEven(pixels * 1440.0 / dpi));
}

QMdiSubWindow *frmMain::addChildWindow(QWidget *child)
{
    QMdiSubWindow *sub = m_mdi->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setObjectName(child->objectName() + QStringLiteral("Frame"));
    sub->setWindowTitle(child->windowTitle());
    connect(child, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    return sub;
}

QList<QWidget *> frmMain::childWidgets() const
{
    QList<QWidget *> out;
    for (QMdiSubWindow *sub : m_mdi->subWindowList(QMdiArea::CreationOrder))
        if (sub->widget())
            out << sub->widget();
    return out;
}

void frmMain::showChild(QWidget *child)
{
    QWidget *sub = child->parentWidget();
    if (auto *mdiSub = qobject_cast<QMdiSubWindow *>(sub)) {
        mdiSub->show();
        child->show();
        m_mdi->setActiveSubWindow(mdiSub);
        mdiSub->raise();
    } else {
        child->show();
        child->raise();
    }
}

MainWindow *frmMain::mainWindow(bool create)
{
    return childWindow<MainWindow>(create);
}

void frmMain::setDatabaseCaption(const QString &databaseName)
{
    setWindowTitle(QStringLiteral("Numerast ") + databaseName);
}

void frmMain::MDIForm_Load()
{
    MainWindow *main = nullptr;
    if (readNumber(keys::MainLeft) > 0) {
        move(twipsToPixels(readNumber(keys::MainLeft)), twipsToPixels(readNumber(keys::MainTop)));
        resize(twipsToPixels(readNumber(keys::MainWidth)), twipsToPixels(readNumber(keys::MainHeight)));
        main = mainWindow();
        showChild(main);
        if (main->parentWidget())
            main->parentWidget()->move(0, 0);
    }
    const QString name = readSetting(keys::DataBaseName);
    if (!name.isEmpty())
        setDatabaseCaption(name);
    startupValues().RegionDateFormat = readRegionDateFormat();
    if (!main)
        main = mainWindow();
    showChild(main);
}

void frmMain::MDIForm_Unload()
{
    if (isMinimized())
        return;
    const QRect g = geometry();
    const QPoint p = pos();
    writeSetting(keys::MainLeft, QString::number(pixelsToTwips(p.x())));
    writeSetting(keys::MainTop, QString::number(pixelsToTwips(p.y())));
    writeSetting(keys::MainWidth, QString::number(pixelsToTwips(g.width())));
    writeSetting(keys::MainHeight, QString::number(pixelsToTwips(g.height())));
}

bool frmMain::UnloadAllForms()
{
    const QList<QMdiSubWindow *> subs = m_mdi->subWindowList(QMdiArea::CreationOrder);
    for (auto it = subs.crbegin(); it != subs.crend(); ++it) {
        if (!(*it)->close())
            return false;
    }
    return true;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    MDIForm_Unload();
    if (!UnloadAllForms()) {
        event->ignore();
        return;
    }
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
}

} // namespace nm
