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

Q_SIGNALS:
    // A change of the draws reaches the rows: sent before they follow it,
    // so that the views' moves of their current rows that follow are known
    // to be the change's, not the user's.
    void changing();

protected:
    // The draw behind a row (1-based draw number), 0 when the row is gone.
    int drawNumber(const QModelIndex &index) const;
    // Called on every change of the draws, before the views hear of it: a
    // model that keeps something it decoded from them drops it here.
    virtual void forgetDecoded() {}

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

private:
    // A row paints its cells one after another: they share the cells of one
    // decoded record, those of the draw last asked for.
    const QStringList &rowCells(int k) const;
    void forgetDecoded() override;

    mutable int m_cellsDraw = 0; // the draw m_cells holds, 0 for none
    mutable QStringList m_cells;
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
