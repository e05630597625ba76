#pragma once

#include "import/ImportRows.h"

#include <QAbstractTableModel>
#include <QVector>

namespace nm {

// The import's draw rows as the 30 columns of step 3: "Date", "Day", "1" to
// "6", "BB" and "10" to "30". The rows are held here; the wizard changes them
// through rows() and then says so with rowsChanged().
class ImportRowsModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportRowsModel)
public:
    explicit ImportRowsModel(QObject *parent = nullptr);

    QVector<ImportRow> &rows() { return m_rows; }
    const QVector<ImportRow> &rows() const { return m_rows; }
    void setRows(QVector<ImportRow> rows);
    // The cells changed in place (a bonus column moved, a check, an inversion).
    void rowsChanged();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<ImportRow> m_rows;
    QStringList m_captions;
};

} // namespace nm
