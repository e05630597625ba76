#pragma once

#include <QStyledItemDelegate>

namespace nm {

// Draws list rows whose fields are separated by tabs in columns of a fixed
// width, so that a table of tab-joined rows lines up in a narrow list.
class TabbedRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TabbedRowDelegate)
public:
    // tabStop: the column width in pixels.
    TabbedRowDelegate(int tabStop, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_tabStop;
};

} // namespace nm
