/*
 * Shows a vector of import rows as a flat Qt table, with the column captions read once at
 * construction. setRows replaces all rows through a model reset. Callers that edit cells in place
 * through rows() must then call rowsChanged so that views repaint.
 */
#include "ui/import/ImportRowsModel.h"

namespace nm {

ImportRowsModel::ImportRowsModel(QObject *parent) : QAbstractTableModel(parent), m_captions(importColumnCaptions()) {}

void ImportRowsModel::setRows(QVector<ImportRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ImportRowsModel::rowsChanged()
{
    // With no rows, index(rowCount() - 1, ...) would be invalid, so nothing is emitted. Otherwise
    // one signal covers every cell.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ImportRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ImportColumn::Count;
}

QVariant ImportRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return m_rows.at(index.row()).at(index.column());
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_captions.value(section);
}

} // namespace nm
