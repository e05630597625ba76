/*
 * Serves the matching draws of a shared analysis as a flat list model. Each row's text is built on
 * request from the analysis, in file order or text order. show swaps the analysis inside a model
 * reset so that views ask again for every row, and data and firstRowOf both read rows through
 * line.
 */
#include "ui/reporting/SortedLinesModel.h"

namespace nm {

SortedLinesModel::SortedLinesModel(Order order, QObject *parent) : QAbstractListModel(parent), m_order(order) {}

void SortedLinesModel::show(std::shared_ptr<const SortedAnalysis> analysis)
{
    beginResetModel();
    m_analysis = std::move(analysis);
    endResetModel();
}

int SortedLinesModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_analysis)
        return 0;
    return m_analysis->drawCount();
}

QVariant SortedLinesModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return line(index.row());
}

QString SortedLinesModel::line(int row) const
{
    // Both orders draw on the same analysis, so row n gives the nth draw as it appears in the file
    // or the nth in text order.
    return m_order == Order::File ? m_analysis->line(row) : m_analysis->sortedLine(row);
}

int SortedLinesModel::firstRowOf(const QString &text) const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        if (line(row) == text)
            return row;
    return -1;
}

} // namespace nm
