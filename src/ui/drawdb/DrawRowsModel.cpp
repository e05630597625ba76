/*
 * Table models that show the draw model's draws as rows, where row r is draw r+1, with no copy of
 * the draws of their own. The constructor relays each draw-model signal as the matching Qt reset,
 * row insert, row removal or data change. Every relay first emits changing and drops decoded
 * cells. It then updates m_rows inside the begin/end bracket, so views see the old count until the
 * change starts. DrawTableModel decodes one draw into its cells and reuses them for the rest of
 * that row; DrawLineModel gives one line per draw.
 */
#include "ui/drawdb/DrawRowsModel.h"

#include "drawdb/DrawListLine.h"
#include "drawdb/DrawModel.h"

namespace nm {

DrawRowsModel::DrawRowsModel(DrawModel &draws, QObject *parent)
    : QAbstractTableModel(parent), m_draws(draws), m_rows(draws.count())
{
    connect(&m_draws, &DrawModel::modelReset, this, [this] {
        Q_EMIT changing();
        forgetDecoded();
        beginResetModel();
        m_rows = m_draws.count();
        endResetModel();
    });
    connect(&m_draws, &DrawModel::drawAppended, this, [this](int k) {
        Q_EMIT changing();
        forgetDecoded();
        // Draws are 1-based and rows 0-based, so an appended 10th draw becomes row 9.
        beginInsertRows({}, k - 1, k - 1);
        m_rows = m_draws.count();
        endInsertRows();
    });
    connect(&m_draws, &DrawModel::drawRemoved, this, [this](int k) {
        // The draw model has already dropped draw k: until the row goes,
        // rows after it map to the draw before their old number.
        Q_EMIT changing();
        forgetDecoded();
        // Set before beginRemoveRows, because views may read rows during the removal while the
        // draw model already lacks draw k; drawNumber uses it to shift those rows.
        m_removing = k;
        beginRemoveRows({}, k - 1, k - 1);
        m_rows = m_draws.count();
        // Cleared before endRemoveRows, since m_rows already matches the draw model and no shift
        // is needed afterwards.
        m_removing = 0;
        endRemoveRows();
    });
    connect(&m_draws, &DrawModel::drawChanged, this, [this](int k) {
        Q_EMIT changing();
        forgetDecoded();
        Q_EMIT dataChanged(index(k - 1, 0), index(k - 1, columnCount() - 1));
    });
}

int DrawRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DrawRowsModel::drawNumber(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return 0;
    int k = index.row() + 1;
    // With draw 3 just removed, row 2 (k=3) maps to 0 because it is gone, and row 4 (k=5) maps to
    // draw 4.
    if (m_removing > 0 && k >= m_removing)
        k = k == m_removing ? 0 : k - 1;
    return k <= m_draws.count() ? k : 0;
}

DrawTableModel::DrawTableModel(DrawModel &draws, QObject *parent) : DrawRowsModel(draws, parent) {}

int DrawTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kDrawRowColumns;
}

QVariant DrawTableModel::data(const QModelIndex &index, int role) const
{
    const int k = drawNumber(index);
    if (k == 0 || index.column() >= kDrawRowColumns)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return rowCells(k).at(index.column());
    if (role == Qt::ToolTipRole)
        return QStringLiteral("Double click to alter record");
    return {};
}

const QStringList &DrawTableModel::rowCells(int k) const
{
    // Only a different draw is decoded again, so the nine cells of one row share one decode.
    if (k != m_cellsDraw) {
        m_cells = drawRowCells(draws().draw(k));
        m_cellsDraw = k;
    }
    return m_cells;
}

void DrawTableModel::forgetDecoded()
{
    m_cellsDraw = 0;
    m_cells.clear();
}

QVariant DrawTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < kDrawRowColumns ? drawRowCaptions().at(section) : QVariant();
    // Vertical headers show the 1-based draw number.
    return section + 1;
}

DrawLineModel::DrawLineModel(DrawModel &draws, QObject *parent) : DrawRowsModel(draws, parent) {}

int DrawLineModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant DrawLineModel::data(const QModelIndex &index, int role) const
{
    const int k = drawNumber(index);
    if (k == 0 || index.column() != 0)
        return {};
    if (role == Qt::DisplayRole)
        return DrawListLine(draws().draw(k));
    if (role == Qt::ToolTipRole)
        return QStringLiteral("Results as they appeared");
    return {};
}

} // namespace nm
