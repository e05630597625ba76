#include "import/ImportRow.h"

namespace nm {

ImportRow::ImportRow(std::initializer_list<QString> cells)
{
    int column = 0;
    for (const QString &cell : cells)
        (*this)[column++] = cell;
}

QString &ImportRow::moreCell(int column)
{
    Q_ASSERT(column >= kHeld && column < ImportColumn::Count);
    const qsizetype at = column - kHeld;
    if (m_more.size() <= at)
        m_more.resize(at + 1);
    return m_more[at];
}

const QString &ImportRow::moreAt(int column) const
{
    static const QString empty;
    const qsizetype at = column - kHeld;
    return at >= 0 && at < m_more.size() ? m_more.at(at) : empty;
}

QStringList ImportRow::cells(int first, int last) const
{
    QStringList out;
    for (int c = first; c <= last; ++c)
        out << at(c);
    return out;
}

void ImportRow::clearFrom(int column)
{
    for (int c = column; c < kHeld; ++c)
        m_cells[static_cast<size_t>(c)].clear();
    const qsizetype keep = std::max<qsizetype>(column - kHeld, 0);
    if (m_more.size() > keep)
        m_more.resize(keep);
}

bool ImportRow::operator==(const ImportRow &other) const
{
    for (int c = 0; c < ImportColumn::Count; ++c)
        if (at(c) != other.at(c))
            return false;
    return true;
}

} // namespace nm
