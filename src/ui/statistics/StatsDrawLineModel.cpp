/*
 * Serves a StatsDrawList to views as a flat list model, reading each display row from the list
 * only when a view asks for it.
 */
#include "ui/statistics/StatsDrawLineModel.h"

#include "statistics/StatsDrawList.h"

namespace nm {

StatsDrawLineModel::StatsDrawLineModel(QObject *parent) : QAbstractListModel(parent) {}

void StatsDrawLineModel::showList(const StatsDrawList *list)
{
    // The reset brackets make views drop cached rows and ask rowCount again, also when the list
    // becomes null.
    beginResetModel();
    m_list = list;
    endResetModel();
}

int StatsDrawLineModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_list ? 0 : m_list->size();
}

QVariant StatsDrawLineModel::data(const QModelIndex &index, int role) const
{
    if (!m_list || !index.isValid() || index.row() >= m_list->size() || role != Qt::DisplayRole)
        return {};
    return m_list->line(index.row());
}

} // namespace nm
