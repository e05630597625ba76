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

#include <functional>
#include <utility>

namespace nm {
namespace {
constexpr int kLabelHeight = 14;
constexpr int kGapLabelHeight = 12;
constexpr Qt::Alignment kCaptionAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kGapAlignment = Qt::AlignHCenter | Qt::AlignTop;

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
    if (className != QLatin1String("QLabel"))
        return nullptr;
    auto *label = dynamic_cast<NumberLabel *>(object);
    return label ? new NumberLabelAccessible(label) : nullptr;
}
} // namespace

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
    Bar fresh;
    fresh.barColour = colourFromBgr(kBgrBlue);
    fresh.backColour = colourFromBgr(kBgrWhite);
    m_bars.fill(fresh, m_last - m_first + 1);
    m_numberRow.array = arrays.numberLabels;
    m_countRow.array = arrays.countLabels;
    m_gapRow.array = arrays.gapLabels;
    m_numberRow.firstNumber = m_first;
    m_countRow.firstNumber = m_first;
    m_gapRow.firstNumber = std::max(m_first, 1);
    for (Row r : {Row::Number, Row::Count, Row::Gap}) {
        CaptionRow &caption = row(r);
        if (caption.array.isEmpty())
            continue;
        for (int n = caption.firstNumber; n <= m_last; ++n)
            caption.texts << (r == Row::Number ? QString::number(n) : QStringLiteral("0"));
        caption.colours.resize(caption.texts.size());
    }
    resize(contentWidth(), 160);
    if (made == WidgetsMade::AtOnce)
        build();
}

void BarGraph::build()
{
    if (!m_pending)
        return;
    m_pending = false;
    const bool showNow = isVisible();
    // The cells take what the graph kept (and painted): nothing to repaint.
    const bool wasShowing = std::exchange(m_showing, true);
    m_cells.reserve(m_bars.size());
    for (int i = 0; i < m_bars.size(); ++i) {
        const Bar &b = m_bars[i];
        auto *c = new BarCell(m_barArray, m_first + i, this);
        connect(c, &BarCell::hovered, this, &BarGraph::barHovered);
        connect(c, &BarCell::pressed, this, &BarGraph::barPressed);
        connect(c, &BarCell::clicked, this, &BarGraph::barClicked);
        c->setMaximum(b.maximum);
        c->setValue(b.value);
        c->setBarColour(b.barColour);
        c->setBackColour(b.backColour);
        c->setBorder(b.border);
        if (!b.enabled)
            c->setEnabled(false);
        if (!b.visible)
            c->hide();
        if (!b.tip.isEmpty())
            c->setToolTip(b.tip);
        m_cells << c;
    }
    m_showing = wasShowing;
    if (!wasShowing)
        m_changedWhileShowing = false;
    m_bars.clear();
    for (Row r : {Row::Number, Row::Count, Row::Gap}) {
        CaptionRow &caption = row(r);
        if (caption.array.isEmpty())
            continue;
        for (int i = 0; i < caption.texts.size(); ++i) {
            const int n = caption.firstNumber + i;
            const QString created = r == Row::Number ? QString::number(n) : QStringLiteral("0");
            QLabel *l = r == Row::Number ? new NumberLabel(caption.array, n, this)
                                         : makeLabel(caption.array, n, created, this);
            if (r == Row::Gap) {
                l->setFont(narrowProgramFont());
                l->setAlignment(kGapAlignment);
                l->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            if (caption.colours[i].isValid()) {
                QPalette p = l->palette();
                p.setColor(QPalette::WindowText, caption.colours[i]);
                l->setPalette(p);
            }
            caption.labels << l;
        }
    }
    layoutCells();
    // Texts changed before the labels were made, fitted as they would have been.
    for (Row r : {Row::Number, Row::Count, Row::Gap}) {
        CaptionRow &caption = row(r);
        for (int i = 0; i < caption.labels.size(); ++i) {
            QLabel *l = caption.labels[i];
            if (l->text() == caption.texts[i])
                continue;
            l->setText(caption.texts[i]);
            if (r != Row::Number)
                fitTextToWidth(l);
        }
        caption.texts.clear();
        caption.colours.clear();
    }
    if (showNow) {
        for (BarCell *c : std::as_const(m_cells))
            if (!c->isHidden())
                c->show();
        for (Row r : {Row::Number, Row::Count, Row::Gap})
            for (QLabel *l : std::as_const(row(r).labels))
                l->show();
    }
    Q_EMIT built();
}

BarCell *BarGraph::cell(int n) const
{
    if (m_pending)
        const_cast<BarGraph *>(this)->build();
    return m_cells[n - m_first];
}

QLabel *BarGraph::label(Row r, int n) const
{
    const CaptionRow &caption = row(r);
    if (!caption.has(n, m_last))
        return nullptr;
    if (m_pending)
        const_cast<BarGraph *>(this)->build();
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
    if (m_numberTip.isEmpty() || !m_numberRow.has(n, m_last))
        return {};
    return m_numberTip.arg(captionText(Row::Number, n), captionText(Row::Count, n));
}

QString BarGraph::captionText(Row r, int n) const
{
    const CaptionRow &caption = row(r);
    if (!caption.has(n, m_last))
        return {};
    return m_pending ? caption.texts[n - caption.firstNumber] : caption.labels[n - caption.firstNumber]->text();
}

QColor BarGraph::captionColour(Row r, int n) const
{
    const CaptionRow &caption = row(r);
    if (!caption.has(n, m_last))
        return {};
    if (!m_pending)
        return caption.labels[n - caption.firstNumber]->palette().color(QPalette::WindowText);
    const QColor own = caption.colours[n - caption.firstNumber];
    return own.isValid() ? own : palette().color(QPalette::WindowText);
}

void BarGraph::setCaptionText(Row r, int n, const QString &text, bool fit)
{
    CaptionRow &caption = row(r);
    if (!caption.has(n, m_last))
        return;
    const int i = n - caption.firstNumber;
    if (!m_pending) {
        QLabel *l = caption.labels[i];
        if (l->text() != text)
            l->setText(text);
        if (fit)
            fitTextToWidth(l);
        return;
    }
    if (caption.texts[i] != text) {
        caption.texts[i] = text;
        update(captionRect(r, n));
    }
}

QRect BarGraph::barRect(int n) const
{
    const int labelHeight = m_countRow.array.isEmpty() && m_numberRow.array.isEmpty() ? 0 : kLabelHeight;
    const int barTop = m_countRow.array.isEmpty() ? 0 : labelHeight;
    const int barHeight = qMax(10, height() - barTop - (m_numberRow.array.isEmpty() ? 0 : labelHeight));
    return {(n - m_first) * (m_barWidth - 1), barTop, m_barWidth, barHeight};
}

QRect BarGraph::captionRect(Row r, int n) const
{
    const QRect bar = barRect(n);
    switch (r) {
    case Row::Count: return {bar.left(), 0, m_barWidth, kLabelHeight};
    case Row::Number: return {bar.left(), bar.bottom() + 1, m_barWidth, kLabelHeight};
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
        for (int i = 0; i < caption.texts.size(); ++i) {
            const int n = caption.firstNumber + i;
            const QRect rect = captionRect(r, n);
            const QString &text = caption.texts[i];
            if (!rect.intersects(area) || text.isEmpty())
                continue;
            const QString created = r == Row::Number ? QString::number(n) : QStringLiteral("0");
            p.setFont(r != Row::Number && text != created ? fittedFont(designed, text, rect.width()) : designed);
            p.setPen(caption.colours[i].isValid() ? caption.colours[i] : palette().color(QPalette::WindowText));
            p.drawText(rect, static_cast<int>((r == Row::Gap ? kGapAlignment : kCaptionAlignment) | Qt::TextExpandTabs), text);
        }
    }
}

void BarGraph::barChanged(int n)
{
    if (m_showing)
        m_changedWhileShowing = true;
    else
        update(barRect(n));
}

template <typename T, typename CellGetter>
T BarGraph::barField(int n, T Bar::*field, CellGetter get) const
{
    return m_pending ? m_bars[n - m_first].*field : std::invoke(get, m_cells[n - m_first]);
}

template <typename T, typename CellSetter>
void BarGraph::setBarField(int n, T Bar::*field, const std::type_identity_t<T> &value, CellSetter set)
{
    if (!m_pending) {
        std::invoke(set, m_cells[n - m_first], value);
    } else if (Bar &b = m_bars[n - m_first]; b.*field != value) {
        b.*field = value;
        barChanged(n);
    }
}

float BarGraph::value(int n) const
{
    return barField(n, &Bar::value, &BarCell::value);
}

void BarGraph::setValue(int n, float value)
{
    setBarField(n, &Bar::value, value, &BarCell::setValue);
}

float BarGraph::maximum(int n) const
{
    return barField(n, &Bar::maximum, &BarCell::maximum);
}

void BarGraph::setMaximum(int n, float maximum)
{
    setBarField(n, &Bar::maximum, maximum, &BarCell::setMaximum);
}

void BarGraph::setBarColour(int n, quint32 bgr)
{
    setBarField(n, &Bar::barColour, colourFromBgr(bgr), &BarCell::setBarColour);
}

void BarGraph::setBackColour(int n, quint32 bgr)
{
    setBarField(n, &Bar::backColour, colourFromBgr(bgr), &BarCell::setBackColour);
}

int BarGraph::border(int n) const
{
    return barField(n, &Bar::border, &BarCell::border);
}

void BarGraph::setBorder(int n, int style)
{
    setBarField(n, &Bar::border, style == 1 ? 1 : 0, &BarCell::setBorder);
}

void BarGraph::setCountText(int n, const QString &text)
{
    if (captionText(Row::Count, n) != text)
        setCaptionText(Row::Count, n, text, true);
}

void BarGraph::setGapText(int n, const QString &text)
{
    setCaptionText(Row::Gap, n, text, true);
}

void BarGraph::setMaximum(int from, int to, float maximum)
{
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
    for (Row r : {Row::Number, Row::Count}) {
        CaptionRow &caption = row(r);
        if (!caption.has(n, m_last))
            continue;
        if (m_pending) {
            caption.colours[n - caption.firstNumber] = colour;
            update(captionRect(r, n));
            continue;
        }
        QLabel *l = caption.labels[n - caption.firstNumber];
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
    }
}

void BarGraph::setCellsEnabled(int from, int to, bool enabled)
{
    for (int n = std::max(from, m_first); n <= std::min(to, m_last); ++n)
        setBarField(n, &Bar::enabled, enabled, &QWidget::setEnabled);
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
    m_showing = true;
    if (look.layout)
        applyLayout(*look.layout);
    if (look.numberTip)
        m_numberTip = *look.numberTip;
    if (look.tipFigures && look.tipFigures != m_tipFigures) {
        setTipSource([figures = *look.tipFigures](int n) {
            return QString::number(n >= 0 && n < static_cast<int>(figures.size()) ? figures[static_cast<size_t>(n)] : 0);
        });
        m_tipFigures = look.tipFigures;
    }
    const int from = std::max(m_first, look.first);
    const int to = std::min(m_last, look.first + static_cast<int>(look.cells.size()) - 1);
    for (int n = from; n <= to; ++n) {
        const BarLook::Cell &l = look.cells[static_cast<size_t>(n - look.first)];
        setMaximum(n, l.maximum);
        setValue(n, l.value);
        setBarField(n, &Bar::visible, l.visible, &QWidget::setVisible);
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
        if (l.tip) {
            if (!m_pending) {
                if (BarCell *c = m_cells[n - m_first]; c->toolTip() != *l.tip)
                    c->setToolTip(*l.tip);
            } else {
                m_bars[n - m_first].tip = *l.tip;
            }
        }
    }
    endShowing();
}

void BarGraph::endShowing()
{
    m_showing = false;
    if (m_changedWhileShowing)
        update();
    m_changedWhileShowing = false;
}

void BarGraph::setTipSource(TipSource source)
{
    m_tipSource = std::move(source);
    m_tipFigures.reset();
    for (Bar &b : m_bars)
        b.tip.clear();
    for (BarCell *c : std::as_const(m_cells))
        if (!c->toolTip().isEmpty())
            c->setToolTip(QString());
}

void BarGraph::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect area = event->rect();
    if (m_pending) {
        for (int i = 0; i < m_bars.size(); ++i) {
            const Bar &b = m_bars[i];
            const QRect r = barRect(m_first + i);
            if (!b.visible || !r.intersects(area))
                continue;
            BarCell::paintBar(p, r, b.value, b.maximum, b.barColour, b.backColour, b.border, b.enabled);
        }
        paintCaptions(p, area);
        // Painted once: the cells and labels are made as soon as this paint is done.
        if (!m_buildQueued) {
            m_buildQueued = true;
            QTimer::singleShot(0, this, &BarGraph::build);
        }
        return;
    }
    for (const BarCell *c : std::as_const(m_cells)) {
        const QRect r = c->geometry();
        if (c->isHidden() || !r.intersects(area))
            continue;
        BarCell::paintBar(p, r, c->value(), c->maximum(), c->barColour(), c->backColour(), c->border(), c->isEnabled());
    }
}

void BarGraph::applyLayout(const BarLook::Layout &layout)
{
    if (qMax(3, layout.barWidth) != m_barWidth)
        setBarWidth(layout.barWidth);
    setGeometry(layout.left, layout.top, qMax(contentWidth(), layout.minimumWidth), layout.height);
}

bool BarGraph::event(QEvent *event)
{
    // A label without a tip of its own passes the question on to the graph
    // (as does the graph's own place under a caption not yet a label): a
    // number label's tip is made now that it is wanted.
    if (event->type() == QEvent::ToolTip && !m_numberRow.array.isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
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
