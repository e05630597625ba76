/*
 * Paints list rows whose fields are split by tabs. The style draws the item's background and
 * selection with the text blanked, and then the text is drawn with fixed tab stops. sizeHint
 * measures the same tab-expanded text.
 */
#include "ui/statistics/TabbedRowDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

namespace nm {
namespace {
constexpr int kMargin = 3;
}

TabbedRowDelegate::TabbedRowDelegate(int tabStop, QObject *parent) : QStyledItemDelegate(parent), m_tabStop(tabStop) {}

void TabbedRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    // With the text cleared, the style paints only the background, selection and focus, so the
    // tab-expanded text is not drawn twice.
    opt.text.clear();
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setTabStopDistance(m_tabStop);
    layout.setWrapMode(QTextOption::NoWrap);
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(opt.rect.adjusted(kMargin, 0, -kMargin, 0)), text, layout);
    painter->restore();
}

QSize TabbedRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QSize text = opt.fontMetrics.size(Qt::TextExpandTabs | Qt::TextSingleLine, opt.text, m_tabStop);
    // Width is the tab-expanded text plus both margins. Height never falls below the base
    // delegate's hint.
    return {text.width() + 2 * kMargin, std::max(text.height(), QStyledItemDelegate::sizeHint(option, index).height())};
}

} // namespace nm
