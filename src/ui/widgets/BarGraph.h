#pragma once

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

class QLabel;

namespace nm {

class BarCell;
class BarScale;

// A row of bar cells 0..99 (cell n shows number n), each with a number label
// below and a count label above, named as arrays: by default
// "ProgressBar1(n)", "Label1(n)" and "Label2(n)". Colours are &H00BBGGRR.
class BarGraph final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarGraph)
public:
    static constexpr int kBars = 100;

    explicit BarGraph(QWidget *parent = nullptr, const QString &barArray = QStringLiteral("ProgressBar1"),
                      const QString &numberLabelArray = QStringLiteral("Label1"),
                      const QString &countLabelArray = QStringLiteral("Label2"));

    BarCell *cell(int n) const { return m_cells[n]; }
    QLabel *numberLabel(int n) const { return m_numberLabels[n]; } // Label1(n), caption n
    QLabel *countLabel(int n) const { return m_countLabels[n]; }   // Label2(n), caption the count

    float value(int n) const;
    void setValue(int n, float value);
    float maximum(int n) const;
    void setMaximum(int n, float maximum);
    // The same maximum for cells from..to.
    void setMaximum(int from, int to, float maximum);
    void setBarColour(int n, quint32 bgr);
    void setBackColour(int n, quint32 bgr);
    void setAllBackColours(quint32 bgr);
    int border(int n) const;
    void setBorder(int n, int style);
    void clearBorders();
    void setCountText(int n, const QString &text);
    void setLabelColours(int n, const QColor &colour); // both labels of cell n
    void setCellsEnabled(int from, int to, bool enabled);

    // Shows the values and maxima of a scale in one repaint.
    void showScale(const BarScale &scale);

    // Cell width in pixels; neighbouring cells overlap by one pixel and each
    // cell's labels take its left edge and width.
    int barWidth() const { return m_barWidth; }
    void setBarWidth(int pixels);
    // The width the row of cells needs.
    int contentWidth() const;

Q_SIGNALS:
    void barHovered(int n, QPoint pos);
    void barPressed(int n, Qt::MouseButton button, QPoint globalPos);
    void barClicked(int n);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCells();

    QVector<BarCell *> m_cells;
    QVector<QLabel *> m_numberLabels;
    QVector<QLabel *> m_countLabels;
    int m_barWidth = 15;
};

} // namespace nm
