#include "ui/registry/WindowRegistry.h"

#include "drawdb/DrawModel.h"
#include "frequency/GraphAppearance.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QWidget>

namespace nm {

namespace {

// A function-local static, so the factory exists on first use whatever the order of static
// initialisation, and every registry built without services shares it.
std::function<WindowRegistry::Services()> &standIn()
{
    static std::function<WindowRegistry::Services()> services;
    return services;
}

} // namespace

WindowRegistry::WindowRegistry(QObject *parent)
    : WindowRegistry(standIn() ? standIn()() : Services{}, parent)
{
}

// The appearance reads m_services.settings. That works only because m_services is declared, and so
// initialised, before m_appearance.
WindowRegistry::WindowRegistry(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_appearance(new GraphAppearance(m_services.settings, this))
{
    // The fallback model is a child of the registry, so model() never dereferences null.
    if (!m_services.model)
        m_services.model = new DrawModel(this);
    setObjectName(QStringLiteral("WindowRegistry"));
}

void WindowRegistry::setStandInServices(std::function<Services()> services)
{
    standIn() = std::move(services);
}

WindowRegistry::~WindowRegistry() = default;

// Example: "nm::PrintWindow" has its last "::" at index 2, so mid(4) gives "PrintWindow". A name
// without "::" comes back unchanged.
QString WindowRegistry::stripNamespace(const char *className)
{
    const QString name = QString::fromLatin1(className);
    const qsizetype colons = name.lastIndexOf(QLatin1String("::"));
    return colons < 0 ? name : name.mid(colons + 2);
}

// ---------------------------------------------------------------------------
// Kinds and commands

void WindowRegistry::add(Kind kind)
{
    // The name is copied out before kind is moved into m_kinds, because each command handler
    // captures it by value.
    const QString name = kind.name;
    for (const QString &command : std::as_const(kind.commands))
        m_commands.insert(command, [this, name] { showAtTopLeft(name); });
    m_kinds.insert(name, std::move(kind));
    Q_EMIT kindsChanged();
    Q_EMIT commandsChanged();
}

void WindowRegistry::remove(const QString &name)
{
    // An unknown name is ignored and emits no signals. The kind's commands are removed by name,
    // even where a later addCommand has replaced one of them with another handler.
    const auto it = m_kinds.constFind(name);
    if (it == m_kinds.constEnd())
        return;
    for (const QString &command : it->commands)
        m_commands.remove(command);
    m_kinds.remove(name);
    Q_EMIT kindsChanged();
    Q_EMIT commandsChanged();
}

QStringList WindowRegistry::kindNames() const
{
    // QHash keys come in no fixed order, hence the sort.
    QStringList names = m_kinds.keys();
    names.sort();
    return names;
}

std::optional<WindowRegistry::Kind> WindowRegistry::kindOfButton(const QString &barButton) const
{
    // An empty name would match every kind without a button, so it matches none. When several
    // kinds share a button, the first one met in hash order wins.
    if (barButton.isEmpty())
        return std::nullopt;
    for (const Kind &k : m_kinds)
        if (k.barButton == barButton)
            return k;
    return std::nullopt;
}

void WindowRegistry::addCommand(const QString &name, std::function<void()> handler)
{
    // An empty handler counts as a removal, so no empty function is ever stored.
    if (!handler) {
        removeCommand(name);
        return;
    }
    m_commands.insert(name, std::move(handler));
    Q_EMIT commandsChanged();
}

void WindowRegistry::removeCommand(const QString &name)
{
    if (m_commands.remove(name) > 0)
        Q_EMIT commandsChanged();
}

bool WindowRegistry::hasCommand(const QString &name) const
{
    return m_commands.contains(name);
}

bool WindowRegistry::runCommand(const QString &name)
{
    // The handler is copied out before it runs, so a handler that adds or removes commands keeps
    // its own function alive. value() gives an empty function for an unknown name.
    const std::function<void()> handler = m_commands.value(name);
    if (!handler)
        return false;
    handler();
    return true;
}

// ---------------------------------------------------------------------------
// Windows

void WindowRegistry::setArea(QMdiArea *area)
{
    // m_area is a QPointer, so once the area is destroyed, openWindows falls back to m_windows.
    // Subwindows without a content widget are not reported as activated.
    m_area = area;
    if (area) {
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sub) {
            if (sub && sub->widget())
                Q_EMIT activated(sub->widget());
        });
    }
}

bool WindowRegistry::frameShown() const
{
    // The frame is the area's top-level window. A hidden frame, or no area at all, counts as not
    // shown.
    return m_area && m_area->window()->isVisible();
}

QList<QWidget *> WindowRegistry::openWindows() const
{
    // With an area, its subwindows are the only source, oldest first. m_windows holds just the
    // windows attached while there was no area, and closed ones read as null there.
    QList<QWidget *> out;
    if (m_area) {
        for (QMdiSubWindow *sub : m_area->subWindowList(QMdiArea::CreationOrder))
            if (sub->widget())
                out << sub->widget();
        return out;
    }
    for (const QPointer<QWidget> &w : m_windows)
        if (w)
            out << w.data();
    return out;
}

QWidget *WindowRegistry::find(const QString &name) const
{
    // A linear search over the open windows; the first one with the object name wins.
    for (QWidget *w : openWindows())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void WindowRegistry::watch(QWidget *window)
{
    // The name is captured now, while the window is whole. When the window sits in a subwindow,
    // the subwindow's destruction is what gets watched, because closing through the frame destroys
    // the subwindow.
    const QString name = window->objectName();
    QObject *holder = window;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        holder = sub;
    connect(holder, &QObject::destroyed, this, [this, name] { Q_EMIT closed(name); });
}

void WindowRegistry::attach(QWidget *window)
{
    if (m_area) {
        // Windows are laid out at designed positions, so the frame around
        // them is sized from the window's own size, not from a layout's hint.
        const QSize designed = window->size();
        // addSubWindow makes the subwindow the window's parent. bringToFront, close and watch
        // later find it that way, through parentWidget().
        QMdiSubWindow *sub = m_area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        const int border = sub->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub);
        const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        // Example: a 400x300 window with a 4-pixel border and a 20-pixel title bar gets a 408x324
        // frame. That is a border on each side, the title bar on top and one border at the bottom.
        sub->resize(designed.width() + 2 * border, designed.height() + title + border);
        // Example: the frame of "PrintWindow" is named "PrintWindowFrame".
        sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
        sub->setWindowTitle(window->windowTitle());
        connect(window, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
        // Whatever route opens it, a new window lands at the top left of the
        // visible client area: its title bar in sight and the rest within
        // reach of the frame's scroll bars (the area would otherwise cascade
        // it, often past the visible corner).
        sub->move(0, 0);
    } else {
        // Without an area the window is a top-level window of its own that deletes itself on
        // close. m_windows keeps only a guarded pointer to it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        m_windows << window;
    }
    // watch runs after the subwindow exists, so it connects to the frame rather than to the bare
    // window.
    watch(window);
    Q_EMIT opened(window);
}

QWidget *WindowRegistry::open(const QString &name)
{
    // Repeated calls return the same window for as long as it stays open.
    if (QWidget *w = find(name))
        return w;
    const auto it = m_kinds.constFind(name);
    // An unknown kind, or a kind without a make function, gives null. So does a make that returns
    // null, and nothing is attached in that case.
    if (it == m_kinds.constEnd() || !it->make)
        return nullptr;
    QWidget *w = it->make(*this);
    if (!w)
        return nullptr;
    // The object name is forced to the kind's name whatever make chose, because find and the
    // closed signal go by it.
    w->setObjectName(name);
    attach(w);
    return w;
}

void WindowRegistry::bringToFront(QWidget *window, bool topLeft)
{
    if (!window)
        return;
    // A window inside the frame is shown through its subwindow, which is made the active one and
    // raised. A free window is raised and activated directly.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget())) {
        sub->show();
        window->show();
        if (m_area)
            m_area->setActiveSubWindow(sub);
        sub->raise();
        if (topLeft)
            sub->move(0, 0);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

QWidget *WindowRegistry::show(const QString &name)
{
    QWidget *w = open(name);
    const auto it = m_kinds.constFind(name);
    // For an unknown kind, open gives null and bringToFront ignores it. The kind's topLeft flag
    // decides whether the window moves to the corner.
    bringToFront(w, it != m_kinds.constEnd() && it->topLeft);
    return w;
}

QWidget *WindowRegistry::showAtTopLeft(const QString &name)
{
    QWidget *w = open(name);
    bringToFront(w, true);
    return w;
}

bool WindowRegistry::close(QWidget *window)
{
    // Null counts as closed. The subwindow is closed rather than the widget, so the close event
    // and WA_DeleteOnClose apply just as when the user closes it. The result says whether the
    // close was accepted.
    if (!window)
        return true;
    if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
        return sub->close();
    return window->close();
}

void WindowRegistry::setFrameMenus(QWidget *window, const QList<QMenu *> &menus)
{
    if (!window)
        return;
    // The destroyed connection is made once per window, on its first entry, and it drops the entry
    // when the window goes.
    if (!m_frameMenus.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { m_frameMenus.remove(window); });
    // The menus are held as QPointers, so frameMenus skips any deleted since.
    QList<QPointer<QMenu>> kept;
    for (QMenu *m : menus)
        kept << m;
    m_frameMenus.insert(window, kept);
}

QList<QMenu *> WindowRegistry::frameMenus(QWidget *window) const
{
    QList<QMenu *> out;
    for (const QPointer<QMenu> &m : m_frameMenus.value(window))
        if (m)
            out << m.data();
    return out;
}

void WindowRegistry::announceDatabase(const QString &name)
{
    // Only a relay; the registry keeps no copy of the name.
    Q_EMIT databaseAnnounced(name);
}

void WindowRegistry::announceEnd()
{
    Q_EMIT endAnnounced();
}

} // namespace nm
