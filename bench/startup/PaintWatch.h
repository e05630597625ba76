#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

// The end of a start-up run: the first paint of the list named "ListView1"
// while it shows rows. The paint is let through, then the process ends at
// once (exit 0), so its lifetime is the time from start to that list painted.
// With NM_PROBE_SETTLED=<object name> in the environment the run goes on
// after that paint until a widget of that name exists (what the program
// makes once its window is painted), checked at every turn of the event loop.
// A run that never gets there ends with exit 3 after ten seconds.
class PaintWatch final : public QObject {
public:
    PaintWatch() : m_settled(qEnvironmentVariable("NM_PROBE_SETTLED"))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(10000, [] { std::_Exit(3); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
        if (!view || view->objectName() != QLatin1String("ListView1") || view->viewport() != watched)
            return false;
        if (!view->model() || view->model()->rowCount() == 0)
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        if (m_settled.isEmpty())
            std::_Exit(0);
        auto *poll = new QTimer(this);
        QObject::connect(poll, &QTimer::timeout, [this] {
            for (const QWidget *w : QApplication::allWidgets())
                if (w->objectName() == m_settled)
                    std::_Exit(0);
        });
        poll->start(0);
        return true;
    }

private:
    const QString m_settled;
};
