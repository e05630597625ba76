#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace nm {

// One cell of a bar graph: a vertical bar painted by us, so its colours do
// not depend on the widget style. The bar fills from the bottom in
// proportion to value / maximum. What it shows is readable from outside as
// properties (named as a progress bar names them), and a screen reader
// announces the cell by its number and its tip ("12: 458"), made when it
// asks. Inside a BarGraph the graph paints the cell and gives its tip when
// the cell has none of its own.
class BarCell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarCell)
    Q_PROPERTY(float value READ value WRITE setValue)
    Q_PROPERTY(float maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(QColor barColour READ barColour WRITE setBarColour)
    Q_PROPERTY(QColor backColour READ backColour WRITE setBackColour)
    Q_PROPERTY(int border READ border WRITE setBorder)
public:
    // Named "<arrayName>(<number>)", e.g. "ProgressBar1(17)".
    BarCell(const QString &arrayName, int number, QWidget *parent = nullptr);

    int number() const { return m_number; }

    float value() const { return m_value; }
    void setValue(float value);
    float maximum() const { return m_max; }
    void setMaximum(float maximum);
    QColor barColour() const { return m_bar; }
    void setBarColour(const QColor &colour);
    QColor backColour() const { return m_back; }
    void setBackColour(const QColor &colour);
    // 0 none, 1 a single line: the user's marker on a bar.
    int border() const { return m_border; }
    void setBorder(int style);

    // The tip shown over the cell and read out with it: its own tool tip,
    // else the one its graph gives (empty for none).
    QString tipText() const;

    // Paints a cell's look into rect: back colour, a thin sunken edge, the bar
    // from the bottom in proportion to value / maximum (lighter when
    // disabled) and the marker border.
    static void paintBar(QPainter &painter, const QRect &rect, float value, float maximum, const QColor &bar,
                         const QColor &back, int border, bool enabled);

    QSize sizeHint() const override;

Q_SIGNALS:
    void hovered(int number, QPoint pos);
    // Any mouse button pressed over the cell while it is enabled.
    void pressed(int number, Qt::MouseButton button, QPoint pos);
    void clicked(int number);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Repaints the cell: through its graph when the graph paints it.
    void refresh();
    bool paintedByGraph() const;

    int m_number;
    float m_value = 0.0f;
    float m_max = 100.0f;
    QColor m_bar;
    QColor m_back;
    int m_border = 0;
};

} // namespace nm
