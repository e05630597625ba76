#pragma once

#include <QAbstractListModel>

namespace nm {

class StatsDrawList;

// The statistics window's draw list as a list model: one StatsDrawLine per
// listed draw, oldest first. The lines are read from the list when a view
// asks for them, so 32,767 draws cost nothing to show.
class StatsDrawLineModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StatsDrawLineModel)
public:
    explicit StatsDrawLineModel(QObject *parent = nullptr);

    // Shows this list (null: none). The list must stay where it is while it
    // is shown; call again whenever it changed.
    void showList(const StatsDrawList *list);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    const StatsDrawList *m_list = nullptr;
};

} // namespace nm
