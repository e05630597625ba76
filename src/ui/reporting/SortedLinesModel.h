#pragma once

#include "reporting/SortedAnalysis.h"

#include <QAbstractListModel>

#include <memory>

namespace nm {

// One of the sorted-draws window's two lists of the matching draws: in file
// order ("Results listed as appeared") or in the order of the lines' text
// ("Numarically sorted results"). The lines are built as the view asks for
// them, so a selection of 32,767 draws costs nothing to show.
class SortedLinesModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SortedLinesModel)
public:
    enum class Order { File, Text };

    explicit SortedLinesModel(Order order, QObject *parent = nullptr);

    // Shows the draws of an analysis (shared with the window that made it).
    void show(std::shared_ptr<const SortedAnalysis> analysis);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString line(int row) const;
    // The first row whose line is this text, -1 when none.
    int firstRowOf(const QString &line) const;

private:
    Order m_order;
    std::shared_ptr<const SortedAnalysis> m_analysis;
};

} // namespace nm
