#pragma once

#include "ui/widgets/Colours.h"

#include <QColor>
#include <QLabel>

namespace nm {

// A label that acts as a button: it emits clicked() on a left click while
// enabled and can show a pressed look (one colour while the mouse button is
// down, another after release). Like a button it takes the focus by Tab
// (not by a click, which leaves the focus where it was), shows it with a
// focus frame and fires on Return, Enter and Space.
class ClickLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ClickLabel)
public:
    explicit ClickLabel(const QString &text = {}, QWidget *parent = nullptr);

    void setBackColour(const QColor &colour);
    QColor backColour() const { return m_back; }
    // Colours for the pressed look; invalid colours leave the back colour alone.
    void setPressColours(const QColor &down, const QColor &up);

    // Acts as if clicked (for code that calls a click handler directly).
    void click();

Q_SIGNALS:
    void clicked();
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void hovered();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_back;
    QColor m_down;
    QColor m_up;
};

} // namespace nm
