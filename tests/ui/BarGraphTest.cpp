#include "frequency/GraphView.h"
#include "statistics/StatsGraphView.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/Colours.h"

#include <QLabel>
#include <QtTest>

using namespace nm;

class BarGraphTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A statistics graph: its own array name, no labels.
    void cellsAreNamedAfterTheirArrayAndRange()
    {
        QWidget holder;
        BarGraph::Arrays arrays;
        arrays.bars = QStringLiteral("ProgressBar8");
        arrays.numberLabels.clear();
        arrays.countLabels.clear();
        arrays.first = 0;
        arrays.last = 99;
        BarGraph graph(arrays, &holder);
        QVERIFY(holder.findChild<BarCell *>(QStringLiteral("ProgressBar8(0)")));
        QVERIFY(holder.findChild<BarCell *>(QStringLiteral("ProgressBar8(99)")));
        QVERIFY(!holder.findChild<BarCell *>(QStringLiteral("ProgressBar1(1)")));
        QVERIFY(holder.findChildren<QLabel *>().isEmpty());
        QVERIFY(!graph.numberLabel(5));
        graph.setCountText(5, QStringLiteral("7")); // no label: nothing to write, no harm
        QCOMPARE(graph.contentWidth(), 100 * (graph.barWidth() - 1) + 1);
    }

    void aModelIsShownInOnePass()
    {
        BarGraph graph;
        GraphView view;
        ScanResult result;
        result.counts[7] = 80;
        result.counts[12] = 3;
        view.takeCounts(result);
        view.bar(7).band = Band::Hot;
        view.bar(12).visible = false;
        graph.showModel(view, kThreeColourScheme);
        QCOMPARE(graph.cell(7)->property("value").toFloat(), 80.0f);
        QCOMPARE(graph.cell(7)->property("maximum").toFloat(), 110.0f); // grown by 10 once
        QCOMPARE(graph.cell(7)->barColour(), colourFromBgr(kBgrRed));
        QCOMPARE(graph.countLabel(7)->text(), QStringLiteral("80"));
        QCOMPARE(graph.numberLabel(7)->text(), QStringLiteral("7"));
        QVERIFY(graph.cell(12)->isHidden());
    }

    // A statistics graph shows its model's values, scales, visibility,
    // pointer state, markers and painted colours; unpainted colours stay.
    void aStatisticsGraphIsShownInOnePass()
    {
        BarGraph::Arrays arrays;
        arrays.bars = QStringLiteral("ProgressBar9");
        arrays.numberLabels.clear();
        arrays.countLabels.clear();
        BarGraph graph(arrays, nullptr);
        graph.setBarColour(5, kBgrGreen);
        StatsGraphView view;
        const int g = StatsGraphView::kMainBall;
        view.bar(g, 3) = {7.0f, 9.0f, true, false, true, kBgrRed, kBgrWhite};
        view.bar(g, 4).visible = false;
        graph.showModel(view, g);
        QCOMPARE(graph.cell(3)->property("value").toFloat(), 7.0f);
        QCOMPARE(graph.cell(3)->property("maximum").toFloat(), 9.0f);
        QVERIFY(!graph.cell(3)->isEnabled());
        QCOMPARE(graph.cell(3)->border(), 1);
        QCOMPARE(graph.cell(3)->barColour(), colourFromBgr(kBgrRed));
        QVERIFY(graph.cell(4)->isHidden());
        QCOMPARE(graph.cell(5)->barColour(), colourFromBgr(kBgrGreen));
        QCOMPARE(graph.cell(5)->border(), 0);
    }

    void aScreenReaderHearsTheNumberAndItsTip()
    {
        BarGraph graph;
        BarCell *cell = graph.cell(12);
        QCOMPARE(cell->accessibleName(), QStringLiteral("12"));
        cell->setToolTip(QStringLiteral("458"));
        QCOMPARE(cell->accessibleName(), QStringLiteral("12: 458"));
        QCOMPARE(cell->accessibleDescription(), QStringLiteral("458"));
    }
};

QTEST_MAIN(BarGraphTest)
#include "BarGraphTest.moc"
