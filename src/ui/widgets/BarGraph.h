#pragma once

#include "shell/BarLook.h"
#include "ui/widgets/WidgetsMade.h"

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>
#include <type_traits>

class QLabel;
class QPainter;

namespace nm {

class BarCell;

// A row of bar cells first..last (cell n shows number n), named as an array:
// "<bars>(n)", e.g. "ProgressBar1(17)" or "ProgressBar8(3)". A graph may carry
// a number label below and a count label above every cell ("<numberLabels>(n)",
// "<countLabels>(n)"); empty names make a graph of bare cells. Colours are
// &H00BBGGRR.
//
// The graph paints its cells itself, in one pass, so that a repaint of the
// whole row is one dirty widget rather than a hundred overlapping ones; each
// cell stays a widget with its name, properties, pointer events and
// accessible text.
//
// A graph made with WidgetsMade::AfterFirstPaint (the main window's, at the
// program's start) keeps what its cells and captions show as one BarLook and
// paints it itself until it has been painted once, then makes its cell
// widgets and caption labels and applies that look to them (or does so at
// once when ensureBuilt() is called): the window's first paint does not wait
// for some four hundred widgets.
class BarGraph final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BarGraph)
public:
    static constexpr int kBars = 100;

    struct Arrays {
        QString bars = QStringLiteral("ProgressBar1");
        QString numberLabels = QStringLiteral("Label1"); // empty: no number labels
        QString countLabels = QStringLiteral("Label2");  // empty: no count labels
        // A gap label over the top of every bar from number 1 on; empty: none.
        QString gapLabels;
        int first = 0;
        int last = kBars - 1;
    };

    // The main window's graph: ProgressBar1(0..99), Label1(0..99), Label2(0..99)
    // and the gap labels Label11(1..99).
    explicit BarGraph(QWidget *parent = nullptr, WidgetsMade made = WidgetsMade::AtOnce);
    BarGraph(const Arrays &arrays, QWidget *parent, WidgetsMade made = WidgetsMade::AtOnce);

    int first() const { return m_first; }
    int last() const { return m_last; }
    bool has(int n) const { return n >= m_first && n <= m_last; }

    // Cell n and its caption labels: null until they are made (see
    // ensureBuilt()), a label also when the graph has none.
    BarCell *cell(int n) const;
    QLabel *numberLabel(int n) const;
    QLabel *countLabel(int n) const;
    QLabel *gapLabel(int n) const;

    // True once the cells and caption labels are made (at once, unless made later).
    bool isBuilt() const { return !m_pending; }
    // Makes the cells and caption labels now when they are still to be made:
    // whoever needs one of them before the graph's first paint calls this.
    void ensureBuilt();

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
    // The gap label's text, narrowed to fit the bar.
    void setGapText(int n, const QString &text);
    void setLabelColours(int n, const QColor &colour); // both labels of cell n
    void setCellsEnabled(int from, int to, bool enabled);

    // Shows a whole look in one repaint: every cell's value, scale and
    // visibility, and what the look gives of its pointer state, marker,
    // colours, captions and own tip, the row's place and cell width in its
    // frame, and the number labels' tip (what it leaves absent stays as
    // shown). Cells the look has none for stay as they are.
    void showLook(const BarLook &look);

    // Where a cell without a tool tip of its own takes its tip from: asked
    // for cell n's tip when the pointer rests on it or a screen reader asks,
    // not before. Setting a source drops the tips the cells had of their own.
    using TipSource = std::function<QString(int n)>;
    void setTipSource(TipSource source);
    QString tipFor(int n) const { return m_tipSource ? m_tipSource(n) : QString(); }
    // The tip of number label n, made from the look's pattern and the
    // captions now shown; empty when the look gave none.
    QString numberTipFor(int n) const;
    // Repaints the place of one of the graph's cells (its look changed).
    void repaintCell(const BarCell *cell);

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
    // The cells and caption labels have been made (after the first paint).
    void built();

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // A caption row: its array name and its labels once made.
    struct CaptionRow {
        QString array;
        QVector<QLabel *> labels;
        int firstNumber = 0; // the number of the row's first caption
        bool has(int n, int last) const { return !array.isEmpty() && n >= firstNumber && n <= last; }
    };
    // What a bar shows, as it is painted.
    struct Face {
        float value;
        float maximum;
        QColor barColour;
        QColor backColour;
        int border;
        bool enabled;
        bool visible;
    };
    enum class Row { Number, Count, Gap };
    CaptionRow &row(Row r) { return r == Row::Number ? m_numberRow : r == Row::Count ? m_countRow : m_gapRow; }
    const CaptionRow &row(Row r) const { return r == Row::Number ? m_numberRow : r == Row::Count ? m_countRow : m_gapRow; }
    // The field of a cell's look that holds its caption in row r.
    static std::optional<QString> BarLook::Cell::*textOf(Row r);
    QLabel *label(Row r, int n) const;
    QRect captionRect(Row r, int n) const;
    QString captionText(Row r, int n) const;
    void setCaptionText(Row r, int n, const QString &text, bool fit);
    QColor captionColour(Row r, int n) const;
    void paintCaptions(QPainter &painter, const QRect &area) const;
    // Cell n's place (the same before the cell is made).
    QRect barRect(int n) const;
    // A kept bar changed: repaints its place (once for a whole look).
    void barChanged(int n);
    // Cell n's look while the widgets are still to be made, else null.
    BarLook::Cell *keptCell(int n);
    const BarLook::Cell *keptCell(int n) const;
    // What bar n shows: read from its cell once made, else from the kept look.
    Face face(int n) const;
    // Sets cell n's field: on the cell once it is made (set(cell)), else on
    // the kept look, repainting its place when it changed.
    template <typename T, typename CellSetter>
    void setBarField(int n, T BarLook::Cell::*field, const std::type_identity_t<T> &value, CellSetter set);
    // The look of the cells and captions as they are made.
    BarLook madeLook() const;
    void makeWidgets();
    // Shows the look's cells (those it has) on the cells, or on the kept look.
    void showCells(const BarLook &look);
    void layoutCells();
    void applyLayout(const BarLook::Layout &layout);
    void endShowing();

    int m_first = 0;
    int m_last = kBars - 1;
    QString m_barArray;
    QVector<BarCell *> m_cells; // empty until made
    CaptionRow m_numberRow;
    CaptionRow m_countRow;
    CaptionRow m_gapRow;
    // What the cells and captions show until their widgets are made: the
    // graph paints it, and it is applied to the widgets as they are made.
    std::optional<BarLook> m_pending;
    bool m_buildQueued = false;
    int m_barWidth = 15;
    QString m_numberTip; // the look's pattern: %1 the number's caption, %2 the count's
    std::optional<std::vector<int>> m_tipFigures; // the look's cell tips, while they are the source
    TipSource m_tipSource;
    // While a model is shown, cells that change mark the graph once.
    bool m_showing = false;
    bool m_changedWhileShowing = false;
};

} // namespace nm
