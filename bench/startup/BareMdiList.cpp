#include "PaintWatch.h"

#include "drawdb/DrawListLine.h"
#include "drawdb/DrawModel.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// One line of text per draw, read from the open file when asked.
class DrawLines final : public QAbstractListModel {
public:
    explicit DrawLines(const nm::DrawModel &draws) : m_draws(draws) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_draws.count(); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return nm::DrawListLine(m_draws.draw(index.row() + 1));
    }

private:
    const nm::DrawModel &m_draws;
};

} // namespace

// The baseline of the start-up benchmark: a bare Qt frame with one MDI child
// listing the same database file, ending when the list is first painted.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PaintWatch watch;
    nm::DrawModel draws;
    const QString home = qEnvironmentVariable("NUMERAST_HOME");
    if (!draws.open(home + QStringLiteral("/DataBases/UK-National-Lottery.dat")).isEmpty())
        return 2;
    DrawLines lines(draws);
    QMainWindow frame;
    auto *mdi = new QMdiArea;
    frame.setCentralWidget(mdi);
    auto *list = new QListView;
    list->setObjectName(QStringLiteral("ListView1"));
    list->setUniformItemSizes(true);
    list->setModel(&lines);
    QMdiSubWindow *child = mdi->addSubWindow(list);
    frame.resize(1024, 768);
    child->resize(600, 500);
    frame.show();
    child->show();
    return QApplication::exec();
}
