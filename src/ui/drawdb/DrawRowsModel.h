#pragma once

#include <QAbstractTableModel>

namespace nm {

class DrawModel;

// A view of the open database's draws, one row per draw in file order; it
// follows the draw model's changes, so it never holds a copy of the draws.
class DrawRowsModel : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawRowsModel)
public:
    explicit DrawRowsModel(DrawModel &draws, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    DrawModel &draws() const { return m_draws; }

protected:
    // The draw behind a row (1-based draw number), 0 when the row is gone.
    int drawNumber(const QModelIndex &index) const;

private:
    DrawModel &m_draws;
    int m_rows = 0; // follows the model between the begin and end of each change
    int m_removing = 0; // the draw just removed from the model, while its row is still shown
};

// The list of draws: "01".."06", "BB", "Date", "Day", numbers zero-filled.
class DrawTableModel final : public DrawRowsModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawTableModel)
public:
    explicit DrawTableModel(DrawModel &draws, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
};

// The draw lines: one DrawListLine per draw.
class DrawLineModel final : public DrawRowsModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DrawLineModel)
public:
    explicit DrawLineModel(DrawModel &draws, QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace nm
