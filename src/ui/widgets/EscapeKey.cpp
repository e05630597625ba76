/*
 * Binds Escape in a window to its cancel action or, without one, to closing the window or the MDI
 * subwindow that frames it; the shortcut is a child of the window, so it goes when the window
 * goes.
 */
#include "ui/widgets/EscapeKey.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QShortcut>
#include <QWidget>

namespace nm {

void cancelOnEscape(QWidget *window, std::function<void()> cancel)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setObjectName(QStringLiteral("EscapeKey"));
    // WidgetWithChildrenShortcut fires while focus is anywhere inside this window, but not in
    // other windows of the same frame.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window, cancel = std::move(cancel)] {
        if (cancel) {
            cancel();
            return;
        }
        // Inside the frame the window's frame closes, as its close box does.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget()))
            sub->close();
        else
            window->close();
    });
}

} // namespace nm
