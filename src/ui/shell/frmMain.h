#pragma once

#include "shell/GraphMenuState.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/WidgetsMade.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace nm {

class ClickLabel;
class MainWindow;

// The window-bar buttons, in their order on the bar.
enum class WindowBarButton { Main, Statistics, Sorted, Reports, DatabaseWindow, Wheels };

// The frame: a multiple-document window holding every other window, with the
// window bar, the menus and the hidden graph menu. Its window registry knows
// every kind of child window; the window bar and the menus follow it.
class frmMain final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmMain)
public:
    // The main window it makes makes its widgets as mainWindowWidgets says
    // (after its first paint by default, as at the program's start).
    explicit frmMain(WidgetsMade mainWindowWidgets = WidgetsMade::AfterFirstPaint, QWidget *parent = nullptr);
    ~frmMain() override;

    // The registry the frame hands to every window it makes.
    WindowRegistry &registry() const { return *m_registry; }
    QMdiArea *mdiArea() const { return m_mdi; }

    // Puts a child window into the frame (it closes with the frame).
    QMdiSubWindow *addChildWindow(QWidget *child);
    // The default instance of a child window, made on first use.
    template <class T> T *childWindow(bool create = true)
    {
        return create ? m_registry->open<T>() : m_registry->find<T>();
    }
    QList<QWidget *> childWidgets() const;
    // Shows a child window and brings it to the front.
    void showChild(QWidget *child);
    // Shows a child window at the top left corner of the frame, in front.
    void showChildAtTopLeft(QWidget *child);

    MainWindow *mainWindow(bool create = true);

    // Caption "Numerast " followed by the database name.
    void setDatabaseCaption(const QString &databaseName);

    void MDIForm_Load();
    // Closes every child window, newest first. False when one refused to close.
    bool UnloadAllForms();
    // A request to end the program from outside (a shutdown, a closed
    // terminal): the frame closes as when the user closes it, except that
    // what is pending in the main window is written first, whichever window
    // then refuses to close, and work still running (a scan) stops rather
    // than keep its window open. Where the close asks (a save that failed, a
    // download to cancel) it asks, and the frame stays as the answer says.
    void endAsRequested();

    // --- Window bar -------------------------------------------------------
    // Lit (on = true: back colour &HE0E0E0, enabled) while its window is the
    // active one, greyed when the window closes (the inactive caption colour,
    // &HC0C0C0 for the main window, disabled). The frame does it for every
    // registered kind of window.
    void LightWindowBar(WindowBarButton button, bool on);
    ClickLabel *windowBarLabel(WindowBarButton button) const;

    // Brings the database window to the front, making it when needed.
    void showDataBaseWindow();

    // --- Menus ------------------------------------------------------------
    void MnuMainWindow_Click();
    void MnuPrintWindow_Click();
    void MnuDatabasewindow_Click();
    void MnuOptions_Click();
    void mnuHelpContents_Click();
    void mnuHelpSearchForHelpOn_Click();
    void MnuForum_Click();
    void mnuHelpAbout_Click();

    // Graph menu.
    void MnuHgight_Click();
    void MnuBlue_Click();
    void MnuRWC_Click();
    void MnuHC_Click();
    // Stores the four graph check marks; they become the graph appearance's marks.
    void SaveMenus();
    // Sets the graph check marks from the settings (as the main window's
    // DoMenus does at start).
    void restoreGraphMenus();
    void MnuStdDev_Click();
    // "Make Wheel using graph data": the main graph's counts to the wheel
    // window (an empty list when nothing was scanned).
    void MnuWheel_Click();

    // Plug-ins: builds the "Plugins" menu from the plug-in list.
    void LoadPlugins();
    // Starts the program of item MnuSepPlugs1(index), its section's number.
    void MnuSepPlugs1_Click(int index);

    // Opens the program's help document, or says that none is installed.
    static void showHelp(QWidget *parent, const QString &title);

    // Controls.
    QWidget *Picture1 = nullptr;
    ClickLabel *Command17 = nullptr;
    ClickLabel *Label1 = nullptr;
    ClickLabel *Label2 = nullptr;
    ClickLabel *Label3 = nullptr;
    ClickLabel *Label4 = nullptr;
    ClickLabel *Label5 = nullptr;

    QAction *MnuMainWindow = nullptr;
    QAction *MnuStatsWin = nullptr;
    QAction *MnuSortedWindow = nullptr;
    QAction *MnuPrintWindow = nullptr;
    QAction *MnuDatabasewindow = nullptr;
    QAction *MnuLiveUpdate = nullptr;
    QAction *MnuImportDraw = nullptr;
    QAction *MnuOptions = nullptr;
    QMenu *MnuPlugins = nullptr;
    QMap<int, QAction *> MnuSepPlugs1; // element 0 is the separator, then one per section of the list
    QAction *mnuHelpContents = nullptr;
    QAction *mnuHelpSearchForHelpOn = nullptr;
    QAction *MnuForum = nullptr;
    QAction *mnuHelpAbout = nullptr;

    QMenu *MnuGraph = nullptr; // hidden; the main window pops it up over its graph
    QAction *MnuHgight = nullptr;
    QMenu *MnuDisplay = nullptr;
    QAction *MnuBlue = nullptr;
    QAction *MnuRWC = nullptr;
    QAction *MnuHC = nullptr;
    QMenu *MnuNume = nullptr;
    QAction *MnuStdDev = nullptr;
    QAction *MnuLoad = nullptr;
    QAction *MnuWheel = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MDIForm_Unload();
    void MDIForm_Resize();
    void picHidden_Resize();
    void buildWindowBar();
    void buildMenus();
    void graphAppearance(QAction *chosen, GraphStyle style);
    void showGraphMarks();
    void windowBarClick(ClickLabel *label);
    void lightButtonOf(const QString &kindName, bool on);
    void windowClosed(const QString &kindName);
    void followKinds();
    void followCommands();
    void registerFrameCommands();
    // The active window's own menus on the menu bar, in front of the frame's.
    void showWindowMenus(QWidget *window);

    WindowRegistry *m_registry = nullptr;
    QList<ClickLabel *> m_barButtons;
    QHash<ClickLabel *, bool> m_buttonHasWindow; // whether a registered window owns the button
    QList<QAction *> m_handledCommands; // shown only while a window gives them an action
    QList<QPointer<QAction>> m_windowMenus; // the active window's menus on the menu bar
    QMdiArea *m_mdi = nullptr;
    QImage m_picTile;   // the background tile, 1278 by 2 pixels
    QPixmap m_picHidden; // the tiled background
    QPointer<QWidget> m_options;
    QPointer<QWidget> m_about;
};

} // namespace nm
