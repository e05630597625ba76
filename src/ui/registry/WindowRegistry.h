#pragma once

#include "shell/Clock.h"
#include "shell/Settings.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMdiArea>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace nm {

class DrawModel;
class GraphAppearance;

// How the child windows find, open and reach each other. The frame holds one
// and hands it to every window it makes; a window built on its own (in a
// test) makes an empty one of its own, so it is wired the same way.
//
// A kind of window is registered once, by name (its object name):
//
//     registry.add({QStringLiteral("StatisticWindow"),
//                   [](WindowRegistry &r) { return new StatisticWindow(&r); },
//                   QStringLiteral("Label1"),             // its window-bar button
//                   {QStringLiteral("MnuStatsWin")}});     // frame commands that bring it up
//
// Whoever opens a window hands it what it works on: the registry carries the
// open database's draw model, the settings and the clock, and every window
// takes them from it rather than from a process-wide getter:
//
//     m_session(registry.model())   settings().read(keys::Tips)   registry.now()
//
// From then on the frame lights its button while it is the active window,
// greys it when it closes, shows its commands, and any window can open it
// (made on first use) and call its public operations:
//
//     if (auto *report = registry.open<PrintWindow>())
//         report->showReport(...);
class WindowRegistry final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowRegistry)
public:
    struct Kind {
        QString name; // the window's object name: "PrintWindow"
        std::function<QWidget *(WindowRegistry &)> make;
        QString barButton;    // object name of its window-bar button ("Label3"), empty for none
        QStringList commands; // frame menu commands that show it at the frame's top left corner
        bool topLeft = false; // always shown at the top left corner (its window-bar button too)
    };

    // What the windows are handed. The frame fills it with the program's own.
    // Without a draw model the registry keeps an empty one of its own.
    struct Services {
        DrawModel *model = nullptr;
        Settings settings;
        ClockHandler clock; // empty: currentDateTime()
    };

    explicit WindowRegistry(Services services, QObject *parent = nullptr);
    // A registry made without services (a window built on its own, outside
    // the frame) hands its windows the stand-in services; none are set
    // unless whoever composes the windows sets them.
    explicit WindowRegistry(QObject *parent = nullptr);
    static void setStandInServices(std::function<Services()> services);
    ~WindowRegistry() override;

    // Registers a kind of window (replacing one of the same name).
    void add(Kind kind);
    void remove(const QString &name);
    bool knows(const QString &name) const { return m_kinds.contains(name); }
    // The names of every registered kind, sorted.
    QStringList kindNames() const;
    // The kind whose window-bar button has this object name.
    std::optional<Kind> kindOfButton(const QString &barButton) const;

    // A frame command: runs the handler when the command is chosen. A kind's
    // commands are registered with it; later registrations replace earlier ones.
    void addCommand(const QString &name, std::function<void()> handler);
    void removeCommand(const QString &name);
    bool hasCommand(const QString &name) const;
    // Runs a command; false when none of that name is registered.
    bool runCommand(const QString &name);

    // The open window of a kind, or null.
    QWidget *find(const QString &name) const;
    // The window of a kind, made (and put into the frame) when it is not
    // open; null for an unknown kind.
    QWidget *open(const QString &name);
    // Opens it when needed, shows it and brings it to the front.
    QWidget *show(const QString &name);
    // The same, at the top left corner of the frame.
    QWidget *showAtTopLeft(const QString &name);
    // Brings an open window to the front (at the top left corner when asked).
    void bringToFront(QWidget *window, bool topLeft = false);
    // Closes a window as the user would (through its frame); false when it refused.
    bool close(QWidget *window);
    // Puts a window that was made elsewhere among the open windows.
    void attach(QWidget *window);
    // Every open window, oldest first.
    QList<QWidget *> openWindows() const;

    // Typed forms: the kind is named after the class ("nm::PrintWindow" ->
    // "PrintWindow"), or given, with the window reached through an interface.
    template <class T> static QString nameOf() { return stripNamespace(T::staticMetaObject.className()); }
    template <class T> T *find() const { return qobject_cast<T *>(find(nameOf<T>())); }
    template <class T> T *open() { return qobject_cast<T *>(open(nameOf<T>())); }
    template <class T> T *show() { return qobject_cast<T *>(show(nameOf<T>())); }
    template <class T> T *showAtTopLeft() { return qobject_cast<T *>(showAtTopLeft(nameOf<T>())); }
    template <class T> T *open(const QString &name) { return dynamic_cast<T *>(open(name)); }

    // Where windows live: the frame's area. Without one, windows are
    // windows of their own.
    void setArea(QMdiArea *area);
    QMdiArea *area() const { return m_area; }
    // False once the frame is closing or hidden (or when there is none).
    bool frameShown() const;

    // The open database every window shows and changes.
    DrawModel &model() const { return *m_services.model; }
    // The settings store, through the keys of SettingsKeys.h.
    const Settings &settings() const { return m_services.settings; }
    // The local date and time as the windows read them.
    QDateTime now() const { return m_services.clock ? m_services.clock() : currentDateTime(); }

    // The graph's look, shared by every graph of the program.
    GraphAppearance &appearance() const { return *m_appearance; }
    // The frame's graph menu, popped up over a graph; null without a frame.
    QMenu *graphMenu() const { return m_graphMenu; }
    void setGraphMenu(QMenu *menu) { m_graphMenu = menu; }

    // The frame shows the open database's name in its caption.
    void announceDatabase(const QString &name);
    // The program is asked to end (a termination request): every window
    // stops the work that would keep it from closing (a scan), so that the
    // closing that follows ends the program. Questions a close asks are
    // still asked.
    void announceEnd();

    // Menus a window shows on the frame's menu bar while it is the active
    // window (they go with the window).
    void setFrameMenus(QWidget *window, const QList<QMenu *> &menus);
    QList<QMenu *> frameMenus(QWidget *window) const;

Q_SIGNALS:
    void kindsChanged();
    void commandsChanged();
    void opened(QWidget *window);
    // A window became the active one.
    void activated(QWidget *window);
    // A window of a kind (its name) closed.
    void closed(const QString &name);
    void databaseAnnounced(const QString &name);
    void endAnnounced();

private:
    static QString stripNamespace(const char *className);
    void watch(QWidget *window);

    QHash<QString, Kind> m_kinds;
    QHash<QString, std::function<void()>> m_commands;
    QList<QPointer<QWidget>> m_windows; // without an area
    QPointer<QMdiArea> m_area;
    QPointer<QMenu> m_graphMenu;
    QHash<const QWidget *, QList<QPointer<QMenu>>> m_frameMenus;
    Services m_services;
    GraphAppearance *m_appearance;
};

} // namespace nm
