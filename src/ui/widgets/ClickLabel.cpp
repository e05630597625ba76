#include "ui/widgets/ClickLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace nm {
namespace {
constexpr int kFocusInset = 1;
} // namespace

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    // The caption stays inside the focus frame, which is drawn one pixel
    // within the contents; the label's size hint keeps room for both.
    setMargin(kFocusInset);
}

void ClickLabel::setBackColour(const QColor &colour)
{
    m_back = colour;
    setAutoFillBackground(colour.isValid());
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void ClickLabel::setPressColours(const QColor &down, const QColor &up)
{
    m_down = down;
    m_up = up;
}

void ClickLabel::click()
{
    if (isEnabled())
        Q_EMIT clicked();
}

bool ClickLabel::event(QEvent *event)
{
    // A label that takes the focus gets a rich-text editing engine (a text
    // document) when it is polished, and paints through it. A click label
    // shows plain text: it is polished as a label without focus, which
    // leaves the engine out until the label first has the focus.
    if (event->type() == QEvent::Polish && focusPolicy() != Qt::NoFocus) {
        const Qt::FocusPolicy policy = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        const bool done = QLabel::event(event);
        setFocusPolicy(policy);
        return done;
    }
    return QLabel::event(event);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (m_down.isValid())
        setBackColour(m_down);
    Q_EMIT mouseDown(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled())
        return;
    if (m_up.isValid())
        setBackColour(m_up);
    Q_EMIT mouseUp(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier) {
            QLabel::keyPressEvent(event);
            return;
        }
        event->accept();
        click();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset);
    option.backgroundColor = m_back.isValid() ? m_back : palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ClickLabel::enterEvent(QEnterEvent *event)
{
    QLabel::enterEvent(event);
    Q_EMIT hovered();
}

} // namespace nm
