/*
 * Lays out and paints a row of bars for the numbers first to last, with up to three caption rows:
 * counts above the bars, numbers below them and gaps over each bar's top. The graph works in one
 * of two modes. With WidgetsMade::AtOnce, the BarCell and QLabel widgets are made at construction.
 * Otherwise the graph keeps a BarLook of what they would show, every getter and setter reads or
 * writes that kept look, and paintEvent draws bars and captions itself, queuing ensureBuilt after
 * the first paint to make the widgets and hand them the look. The graph paints the bars in both
 * modes, and showLook batches many changes into one repaint.
 */
#include "ui/widgets/BarGraph.h"

#include "ui/widgets/BarCell.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Named.h"
#include "ui/widgets/ProgramFont.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <utility>

namespace nm {
namespace {
// Height of the count row above the bars and of the number row below them.
constexpr int kLabelHeight = 14;
// Gap captions sit inside the top of their bar, so their row is a little shorter.
constexpr int kGapLabelHeight = 12;
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGapAlignment = Qt::AlignHCenter | Qt::AlignTop;
// A cell's colours as it is made.
constexpr quint32 kMadeBar = kBgrBlue;
constexpr quint32 kMadeBack = kBgrWhite;

// A caption as its label is made: a number label its number, the others 0.
QString madeCaption(bool numberLabel, int n)
{
    // paintCaptions compares against this same text to tell a caption still as made from one that
    // was changed.
    return numberLabel ? QString::number(n) : QStringLiteral("0");
}

QLabel *makeLabel(const QString &array, int n, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(elementName(array, n));
    label->setAlignment(kCaptionAlignment);
    return label;
}

// The label under cell n, which knows its graph and number: the graph makes
// its tip when it is asked for.
class NumberLabel final : public QLabel {
public:
    // The class declares no Q_OBJECT, so Qt sees its meta-object as QLabel's;
    // numberLabelAccessible relies on this.
    NumberLabel(const QString &array, int n, BarGraph *graph) : QLabel(graph), m_graph(graph), m_n(n)
    {
        // The caption is set once the label is one, so that a screen reader
        // already listening learns of it as a number label.
        setObjectName(elementName(array, n));
        setAlignment(kCaptionAlignment);
        setText(QString::number(n));
    }

    const BarGraph *graph() const { return m_graph; }
    int number() const { return m_n; }

private:
    const BarGraph *m_graph;
    int m_n;
};

// What a screen reader hears of a number label: its caption, and as its
// description the tip the graph makes when asked.
class NumberLabelAccessible final : public QAccessibleWidget {
public:
    explicit NumberLabelAccessible(NumberLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<const NumberLabel *>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->text();
        case QAccessible::Description:
            // With no tip template, or an empty tip, the label's ordinary description is used.
            if (const QString tip = label->graph()->numberTipFor(label->number()); !tip.isEmpty())
                return tip;
            return QAccessibleWidget::text(t);
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface *numberLabelAccessible(const QString &className, QObject *object)
{
    // Qt offers a NumberLabel under the class name "QLabel". The dynamic_cast then separates it
    // from plain labels, which get null and so Qt's own interface.
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto *label = dynamic_cast<NumberLabel *>(object);
    return label ? new NumberLabelAccessible(label) : nullptr;
}
} // namespace

// The default graph differs from a default Arrays only in naming its gap labels "Label11".
BarGraph::BarGraph(QWidget *parent, WidgetsMade made) : BarGraph([] {
    Arrays main;
    main.gapLabels = QStringLiteral("Label11");
    return main;
}(), parent, made) {}

BarGraph::BarGraph(const Arrays &arrays, QWidget *parent, WidgetsMade made)
    : QWidget(parent), m_first(arrays.first), m_last(std::max(arrays.first, arrays.last)), m_barArray(arrays.bars)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(numberLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The labels are as wide as a bar: they take the graph's narrow font.
    setFont(narrowProgramFont());
    m_numberRow.array = arrays.numberLabels;
    m_countRow.array = arrays.countLabels;
    m_gapRow.array = arrays.gapLabels;
    m_numberRow.firstNumber = m_first;
    m_countRow.firstNumber = m_first;
    // Number 0 never has a gap label, so the gap row starts at 1 even when the bars start at 0.
    m_gapRow.firstNumber = std::max(m_first, 1);
    // The graph is wide enough for every bar and starts 160 pixels high, until applyLayout gives
    // it a place.
    resize(contentWidth(), 160);
    if (made == WidgetsMade::AtOnce)
        makeWidgets();
    else
        m_pending = madeLook();
}

std::optional<QString> BarLook::Cell::*BarGraph::textOf(Row r)
{
    switch (r) {
    case Row::Number: return &BarLook::Cell::numberText;
    case Row::Count: return &BarLook::Cell::countText;
    case Row::Gap: return &BarLook::Cell::gapText;
    }
    // Reached only for a value outside the enum.
    return &BarLook::Cell::numberText;
}

BarLook BarGraph::madeLook() const
{
    BarLook look;
    look.first = m_first;
    // One entry per number, found at index n - m_first, the same indexing as m_cells.
    look.cells.resize(static_cast<size_t>(m_last - m_first + 1));
    for (int n = m_first; n <= m_last; ++n) {
        BarLook::Cell &c = look.cells[static_cast<size_t>(n - m_first)];
        c.enabled = true;
        c.border = 0;
        c.barColour = kMadeBar;
        c.backColour = kMadeBack;
        // Only rows that hold a caption for n get one, matching the labels makeWidgets would
        // create.
        for (Row r : {Row::Number, Row::Count, Row::Gap})
            if (row(r).has(n, m_last))
                c.*textOf(r) = madeCaption(r == Row::Number, n);
    }
    return look;
}

void BarGraph::makeWidgets()
{
    m_cells.reserve(m_last - m_first + 1);
    for (int n = m_first; n <= m_last; ++n) {
        auto *c = new BarCell(m_barArray, n, this);
        connect(c, &BarCell::hovered, this, &BarGraph::barHovered);
        connect(c, &BarCell::pressed, this, &BarGraph::barPressed);
        connect(c, &BarCell::clicked, this, &BarGraph::barClicked);
        m_cells << c;
    }
    for (Row r : {Row::Number, Row::Count, Row::Gap}) {
        CaptionRow &caption = row(r);
        if (caption.array.isEmpty())
            continue;
        for (int n = caption.firstNumber; n <= m_last; ++n) {
            // Number captions are NumberLabels, so their tips and reader text come from the graph.
            // The other rows start with "0".
            QLabel *l = r == Row::Number ? new NumberLabel(caption.array, n, this)
                                         : makeLabel(caption.array, n, madeCaption(false, n), this);
            if (r == Row::Gap) {
                l->setFont(narrowProgramFont());
                l->setAlignment(kGapAlignment);
                // Gap labels lie over the top of their bar, so mouse events pass through them to
                // the BarCell beneath for hover, press and click.
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            caption.labels << l;
        }
    }
    layoutCells();
}

void BarGraph::ensureBuilt()
{
    // With nothing kept, the widgets already exist; later calls from the queued timer do nothing.
    if (!m_pending)
        return;
    const BarLook kept = std::move(*m_pending);
    // The look is cleared before the widgets are made, so keptCell returns null and showCells
    // writes into the new widgets rather than back into the look.
    m_pending.reset();
    makeWidgets();
    // The widgets take the look the graph kept (and painted): nothing to repaint.
    const bool wasShowing = std::exchange(m_showing, true);
    showCells(kept);
    m_showing = wasShowing;
    if (!wasShowing)
        m_changedWhileShowing = false;
    // Qt leaves children added to a shown parent hidden until they are shown. The bars were shown
    // by showCells through their visible field, but the labels must be shown here.
    if (isVisible())
        for (Row r : {Row::Number, Row::Count, Row::Gap})
            for (QLabel *l : std::as_const(row(r).labels))
                l->show();
    Q_EMIT built();
}

BarCell *BarGraph::cell(int n) const
{
    // Null until the widgets exist; n must lie within first..last, since it is not range-checked.
    return m_cells.isEmpty() ? nullptr : m_cells[n - m_first];
}

QLabel *BarGraph::label(Row r, int n) const
{
    const CaptionRow &caption = row(r);
    // Null when the row has no caption for n, or while its labels are not yet made.
    if (!caption.has(n, m_last) || caption.labels.isEmpty())
        return nullptr;
    return caption.labels[n - caption.firstNumber];
}

QLabel *BarGraph::numberLabel(int n) const
{
    return label(Row::Number, n);
}

QLabel *BarGraph::countLabel(int n) const
{
    return label(Row::Count, n);
}

QLabel *BarGraph::gapLabel(int n) const
{
    return label(Row::Gap, n);
}

QString BarGraph::numberTipFor(int n) const
{
    // With the template "%1: %2", number caption "12" and count caption "458", the tip is "12:
    // 458".
    if (m_numberTip.isEmpty() || !m_numberRow.has(n, m_last))
        return {};
    return m_numberTip.arg(captionText(Row::Number, n), captionText(Row::Count, n));
}

BarLook::Cell *BarGraph::keptCell(int n)
{
    // Points into the kept look while the widgets are not made, and is null once they are.
    return m_pending ? &m_pending->cells[static_cast<size_t>(n - m_first)] : nullptr;
}

const BarLook::Cell *BarGraph::keptCell(int n) const
{
    return m_pending ? &m_pending->cells[static_cast<size_t>(n - m_first)] : nullptr;
}

QString BarGraph::captionText(Row r, int n) const
{
    if (!row(r).has(n, m_last))
        return {};
    // A caption never set in the kept look reads as empty.
    if (const BarLook::Cell *kept = keptCell(n))
        return (kept->*textOf(r)).value_or(QString());
    return label(r, n)->text();
}

QColor BarGraph::captionColour(Row r, int n) const
{
    if (!row(r).has(n, m_last))
        return {};
    const BarLook::Cell *kept = keptCell(n);
    if (!kept)
        return label(r, n)->palette().color(QPalette::WindowText);
    // The label colour is the number and count labels'; a gap label keeps the graph's.
    return kept->labelColour && r != Row::Gap ? colourFromBgr(*kept->labelColour) : palette().color(QPalette::WindowText);
}

void BarGraph::setCaptionText(Row r, int n, const QString &text, bool fit)
{
    if (!row(r).has(n, m_last))
        return;
    // In the kept look, only the caption's own rectangle is repainted, and only when its text
    // changed.
    if (BarLook::Cell *kept = keptCell(n)) {
        if (kept->*textOf(r) != text) {
            kept->*textOf(r) = text;
            update(captionRect(r, n));
        }
        return;
    }
    QLabel *l = label(r, n);
    if (l->text() != text)
        l->setText(text);
    // fit narrows the label's font so a longer text stays within the bar's width.
    if (fit)
        fitTextToWidth(l);
}

QRect BarGraph::barRect(int n) const
{
    const int labelHeight = m_countRow.array.isEmpty() && m_numberRow.array.isEmpty() ? 0 : kLabelHeight;
    const int barTop = m_countRow.array.isEmpty() ? 0 : labelHeight;
    // The bar is never shorter than 10 pixels, however small the graph.
    const int barHeight = qMax(10, height() - barTop - (m_numberRow.array.isEmpty() ? 0 : labelHeight));
    // Neighbouring bars overlap by one pixel, so they share an edge line. For example, with width
    // 15, a height of 160 and both caption rows, the third bar from the first number lies at x = 2
    // × 14 = 28, top 14 and height 132.
    return {(n - m_first) * (m_barWidth - 1), barTop, m_barWidth, barHeight};
}

QRect BarGraph::captionRect(Row r, int n) const
{
    const QRect bar = barRect(n);
    switch (r) {
    case Row::Count: return {bar.left(), 0, m_barWidth, kLabelHeight};
    case Row::Number: return {bar.left(), bar.bottom() + 1, m_barWidth, kLabelHeight};
    // The gap caption starts one pixel inside the bar's top edge, just within its sunken ring.
    case Row::Gap: return {bar.left(), bar.top() + 1, bar.width(), kGapLabelHeight};
    }
    return {};
}

void BarGraph::paintCaptions(QPainter &p, const QRect &area) const
{
    // What the labels will show, as they would show it: the graph's font,
    // narrowed where a changed text needs it, in the label's colour.
    const QFont designed = font();
    for (Row r : {Row::Count, Row::Number, Row::Gap}) {
        const CaptionRow &caption = row(r);
        if (caption.array.isEmpty())
            continue;
        for (int n = caption.firstNumber; n <= m_last; ++n) {
            const QRect rect = captionRect(r, n);
            if (!rect.intersects(area))
                continue;
            const QString text = captionText(r, n);
            if (text.isEmpty())
                continue;
            // Number captions keep the graph's font. Count and gap captions are narrowed only when
            // changed from the made "0", matching labels that setCountText and setGapText fit.
            const bool fitted = r != Row::Number && text != madeCaption(false, n);
            p.setFont(fitted ? fittedFont(designed, text, rect.width()) : designed);
            p.setPen(captionColour(r, n));
            p.drawText(rect, static_cast<int>((r == Row::Gap ? kGapAlignment : kCaptionAlignment) | Qt::TextExpandTabs), text);
        }
    }
}

void BarGraph::barChanged(int n)
{
    // During showLook, the change is only noted, and endShowing repaints once for the whole batch.
    if (m_showing)
        m_changedWhileShowing = true;
    else
        update(barRect(n));
}

BarGraph::Face BarGraph::face(int n) const
{
    // Fields the kept look never set take the made values: blue on white, no border, enabled.
    if (const BarLook::Cell *kept = keptCell(n))
        return {kept->value,
                kept->maximum,
                colourFromBgr(kept->barColour.value_or(kMadeBar)),
                colourFromBgr(kept->backColour.value_or(kMadeBack)),
                kept->border.value_or(0),
                kept->enabled.value_or(true),
                kept->visible};
    const BarCell *c = m_cells[n - m_first];
    // A bar counts as visible unless it was explicitly hidden, whatever its parent's state.
    return {c->value(), c->maximum(), c->barColour(), c->backColour(), c->border(), c->isEnabled(), !c->isHidden()};
}

template <typename T, typename CellSetter>
void BarGraph::setBarField(int n, T BarLook::Cell::*field, const std::type_identity_t<T> &value, CellSetter set)
{
    if (BarLook::Cell *kept = keptCell(n)) {
        if (kept->*field != value) {
            kept->*field = value;
            barChanged(n);
        }
        return;
    }
    set(m_cells[n - m_first]);
}

float BarGraph::value(int n) const
{
    return face(n).value;
}

void BarGraph::setValue(int n, float value)
{
    setBarField(n, &BarLook::Cell::value, value, [value](BarCell *c) { c->setValue(value); });
}

float BarGraph::maximum(int n) const
{
    return face(n).maximum;
}

void BarGraph::setMaximum(int n, float maximum)
{
    setBarField(n, &BarLook::Cell::maximum, maximum, [maximum](BarCell *c) { c->setMaximum(maximum); });
}

void BarGraph::setBarColour(int n, quint32 bgr)
{
    setBarField(n, &BarLook::Cell::barColour, bgr, [bgr](BarCell *c) { c->setBarColour(colourFromBgr(bgr)); });
}

void BarGraph::setBackColour(int n, quint32 bgr)
{
    setBarField(n, &BarLook::Cell::backColour, bgr, [bgr](BarCell *c) { c->setBackColour(colourFromBgr(bgr)); });
}

int BarGraph::border(int n) const
{
    return face(n).border;
}

void BarGraph::setBorder(int n, int style)
{
    // Any style other than 1 is stored as 0, as BarCell itself does.
    const int border = style == 1 ? 1 : 0;
    setBarField(n, &BarLook::Cell::border, border, [border](BarCell *c) { c->setBorder(border); });
}

void BarGraph::setCountText(int n, const QString &text)
{
    // Comparing first avoids setting and refitting the label when the count has not changed.
    if (captionText(Row::Count, n) != text)
        setCaptionText(Row::Count, n, text, true);
}

void BarGraph::setGapText(int n, const QString &text)
{
    setCaptionText(Row::Gap, n, text, true);
}

void BarGraph::setMaximum(int from, int to, float maximum)
{
    // The range is clamped to the graph's numbers; a range outside it, or with from greater than
    // to, changes nothing.
    for (int n = std::max(from, m_first); n <= std::min(to, m_last); ++n)
        setMaximum(n, maximum);
}

void BarGraph::setAllBackColours(quint32 bgr)
{
    for (int n = m_first; n <= m_last; ++n)
        setBackColour(n, bgr);
}

void BarGraph::clearBorders()
{
    for (int n = m_first; n <= m_last; ++n)
        setBorder(n, 0);
}

void BarGraph::setLabelColours(int n, const QColor &colour)
{
    // The kept look holds a single label colour per number, which paintCaptions applies to both
    // the number and count captions.
    if (BarLook::Cell *kept = keptCell(n)) {
        kept->labelColour = bgrFromColour(colour);
        for (Row r : {Row::Number, Row::Count})
            if (row(r).has(n, m_last))
                update(captionRect(r, n));
        return;
    }
    // Only the number and count labels are recoloured; gap labels keep the graph's colour.
    for (Row r : {Row::Number, Row::Count}) {
        if (QLabel *l = label(r, n)) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, colour);
            l->setPalette(p);
        }
    }
}

void BarGraph::setCellsEnabled(int from, int to, bool enabled)
{
    for (int n = std::max(from, m_first); n <= std::min(to, m_last); ++n)
        setBarField(n, &BarLook::Cell::enabled, enabled, [enabled](BarCell *c) { c->setEnabled(enabled); });
}

void BarGraph::repaintCell(const BarCell *cell)
{
    if (m_showing)
        m_changedWhileShowing = true;
    else
        update(cell->geometry());
}

void BarGraph::showLook(const BarLook &look)
{
    // From here until endShowing, repaint requests from every setter collapse into one repaint.
    m_showing = true;
    if (look.layout)
        applyLayout(*look.layout);
    if (look.numberTip)
        m_numberTip = *look.numberTip;
    // A new source is installed only when the figures differ from the ones last installed.
    if (look.tipFigures && look.tipFigures != m_tipFigures) {
        setTipSource([figures = *look.tipFigures](int n) {
            // A number outside the figures shows 0 as its tip.
            return QString::number(n >= 0 && n < static_cast<int>(figures.size()) ? figures[static_cast<size_t>(n)] : 0);
        });
        // This is assigned after setTipSource, because that call clears m_tipFigures.
        m_tipFigures = look.tipFigures;
    }
    showCells(look);
    endShowing();
}

void BarGraph::showCells(const BarLook &look)
{
    const int from = std::max(m_first, look.first);
    // The look and the graph may cover different numbers. For example, a look starting at 0 with
    // 50 cells, shown on a graph of 1..49, updates 1 to 49.
    const int to = std::min(m_last, look.first + static_cast<int>(look.cells.size()) - 1);
    for (int n = from; n <= to; ++n) {
        const BarLook::Cell &l = look.cells[static_cast<size_t>(n - look.first)];
        // The maximum is set before the value, so the bar is never drawn against the previous
        // maximum.
        setMaximum(n, l.maximum);
        setValue(n, l.value);
        setBarField(n, &BarLook::Cell::visible, l.visible, [&l](BarCell *c) { c->setVisible(l.visible); });
        if (l.enabled)
            setCellsEnabled(n, n, *l.enabled);
        if (l.border)
            setBorder(n, *l.border);
        if (l.barColour)
            setBarColour(n, *l.barColour);
        if (l.backColour)
            setBackColour(n, *l.backColour);
        if (l.labelColour) {
            const QColor colour = colourFromBgr(*l.labelColour);
            // The colour is checked on the number caption, or on the count caption when no number
            // caption exists, and the palettes change only when it differs.
            const Row shown = m_numberRow.has(n, m_last) ? Row::Number : Row::Count;
            if (row(shown).has(n, m_last) && captionColour(shown, n) != colour)
                setLabelColours(n, colour);
        }
        if (l.countText)
            setCountText(n, *l.countText);
        if (l.numberText && m_numberRow.has(n, m_last) && captionText(Row::Number, n) != *l.numberText)
            setCaptionText(Row::Number, n, *l.numberText, false);
        if (l.gapText && m_gapRow.has(n, m_last) && captionText(Row::Gap, n) != *l.gapText)
            setGapText(n, *l.gapText);
        // A tip from the look becomes the cell's own tool tip, which then takes precedence over
        // the tip source.
        if (l.tip) {
            if (BarLook::Cell *kept = keptCell(n))
                kept->tip = l.tip;
            else if (BarCell *c = m_cells[n - m_first]; c->toolTip() != *l.tip)
                c->setToolTip(*l.tip);
        }
    }
}

void BarGraph::endShowing()
{
    m_showing = false;
    // One repaint for everything noted while showing.
    if (m_changedWhileShowing)
        update();
    m_changedWhileShowing = false;
}

void BarGraph::setTipSource(TipSource source)
{
    m_tipSource = std::move(source);
    // Kept tips and the cells' own tool tips are cleared so that the new source answers every tip;
    // cached figures no longer describe it.
    m_tipFigures.reset();
    if (m_pending)
        for (BarLook::Cell &c : m_pending->cells)
            c.tip.reset();
    for (BarCell *c : std::as_const(m_cells))
        if (!c->toolTip().isEmpty())
            c->setToolTip(QString());
}

void BarGraph::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect area = event->rect();
    for (int n = m_first; n <= m_last; ++n) {
        const QRect r = barRect(n);
        if (!r.intersects(area))
            continue;
        // A bar explicitly hidden leaves only the graph's background at its place.
        if (const Face f = face(n); f.visible)
            BarCell::paintBar(p, r, f.value, f.maximum, f.barColour, f.backColour, f.border, f.enabled);
    }
    // Once the widgets exist, the labels draw their own captions.
    if (!m_pending)
        return;
    paintCaptions(p, area);
    // Painted once: the cells and labels are made as soon as this paint is done.
    if (!m_buildQueued) {
        m_buildQueued = true;
        QTimer::singleShot(0, this, &BarGraph::ensureBuilt);
    }
}

void BarGraph::applyLayout(const BarLook::Layout &layout)
{
    // The width is compared after the same minimum of 3 that setBarWidth applies, so an unchanged
    // width does not trigger a relayout.
    if (qMax(3, layout.barWidth) != m_barWidth)
        setBarWidth(layout.barWidth);
    // The graph is never narrower than its bars, whatever minimum width the layout asks for.
    setGeometry(layout.left, layout.top, qMax(contentWidth(), layout.minimumWidth), layout.height);
}

bool BarGraph::event(QEvent *event)
{
    // A label without a tip of its own passes the question on to the graph
    // (as does the graph's own place under a caption not yet a label): a
    // number label's tip is made now that it is wanted.
    if (event->type() == QEvent::ToolTip && !m_numberRow.array.isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        // The pointer is matched against each number caption's place. The tip is shown only while
        // the pointer stays in that place, and the first match ends the search even when its tip
        // is empty.
        for (int n = m_numberRow.firstNumber; n <= m_last; ++n) {
            const QRect place = captionRect(Row::Number, n);
            if (!place.contains(help->pos()))
                continue;
            if (const QString tip = numberTipFor(n); !tip.isEmpty()) {
                QToolTip::showText(help->globalPos(), tip, this, place);
                return true;
            }
            break;
        }
    }
    return QWidget::event(event);
}

void BarGraph::setBarWidth(int pixels)
{
    // Bars are at least 3 pixels wide, enough for the edge ring on both sides with a pixel
    // between.
    m_barWidth = qMax(3, pixels);
    layoutCells();
}

int BarGraph::contentWidth() const
{
    return BarLook::rowWidth(m_last - m_first + 1, m_barWidth);
}

void BarGraph::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Bars take the new height, so the cells and labels are placed again.
    layoutCells();
}

void BarGraph::layoutCells()
{
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells[i]->setGeometry(barRect(m_first + i));
    for (Row r : {Row::Number, Row::Count, Row::Gap}) {
        const CaptionRow &caption = row(r);
        for (int i = 0; i < caption.labels.size(); ++i)
            caption.labels[i]->setGeometry(captionRect(r, caption.firstNumber + i));
    }
}

} // namespace nm
