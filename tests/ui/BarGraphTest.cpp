#include "frequency/GraphView.h"
#include "statistics/StatsGraphView.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/Colours.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using namespace nm;

namespace {
// A scanned view: 7 counted 80 times and hot, 12 counted 3 times and hidden.
GraphView sevenHotTwelveHidden()
{
    GraphView view;
    ScanResult result;
    result.counts[7] = 80;
    result.counts[12] = 3;
    view.takeCounts(result);
    view.bar(7).band = Band::Hot;
    view.bar(12).visible = false;
    return view;
}
} // namespace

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
        graph.showLook(sevenHotTwelveHidden().look(kThreeColourScheme));
        QCOMPARE(graph.cell(7)->property("value").toFloat(), 80.0f);
        QCOMPARE(graph.cell(7)->property("maximum").toFloat(), 110.0f); // grown by 10 once
        QCOMPARE(graph.cell(7)->barColour(), colourFromBgr(kBgrRed));
        QCOMPARE(graph.countLabel(7)->text(), QStringLiteral("80"));
        QCOMPARE(graph.numberLabel(7)->text(), QStringLiteral("7"));
        QVERIFY(graph.cell(12)->isHidden());
    }

    // The main graph's look also places the row in its frame, writes the gap
    // labels and the bars' own tips, and gives the number labels a tip that
    // is made when asked (the screen reader hears it as the description).
    void theLookCarriesTheLayoutGapLabelsAndTips()
    {
        QWidget frame;
        frame.resize(300, 150);
        BarGraph::Arrays arrays;
        arrays.gapLabels = QStringLiteral("Label11");
        BarGraph graph(arrays, &frame);
        QVERIFY(!graph.gapLabel(0));
        QVERIFY(frame.findChild<QLabel *>(QStringLiteral("Label11(99)")));

        GraphView view;
        ScanResult result;
        result.counts[7] = 131;
        view.takeCounts(result);
        view.bar(7).gapText = QStringLiteral("9.419");
        view.bar(7).tip = QStringLiteral("Number 7");
        view.setLayout({12, -31, -1, 150, 1200});
        view.setTipFigures({5, 6});
        graph.showLook(view.look(kThreeColourScheme));
        QCOMPARE(graph.barWidth(), 12);
        QCOMPARE(graph.geometry(), QRect(-31, -1, 1200, 150));
        QCOMPARE(graph.gapLabel(7)->text(), QStringLiteral("9.419"));
        QCOMPARE(graph.gapLabel(7)->geometry().left(), graph.cell(7)->geometry().left());
        QCOMPARE(graph.gapLabel(8)->text(), QStringLiteral("0"));
        QCOMPARE(graph.cell(7)->toolTip(), QStringLiteral("Number 7"));
        QCOMPARE(graph.cell(1)->tipText(), QStringLiteral("6")); // the look's figures, made when asked
        QCOMPARE(graph.cell(8)->tipText(), QStringLiteral("0"));
        QCOMPARE(graph.numberLabel(7)->toolTip(), QString()); // none set ahead
        QCOMPARE(graph.numberTipFor(7), QStringLiteral("7 has appeared 131 times "));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(graph.numberLabel(7));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("7"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("7 has appeared 131 times "));
        // The pointer resting on the label asks for the same tip.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QLabel *number = graph.numberLabel(7);
        QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), number->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(number, &rest);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("7 has appeared 131 times "));

        // A row wider than the least width takes its own width.
        view.setLayout({20, -1, -1, 150, 100});
        graph.showLook(view.look(kThreeColourScheme));
        QCOMPARE(graph.width(), BarLook::rowWidth(100, 20));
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
        graph.showLook(view.look(g));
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
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("12"));
        cell->setToolTip(QStringLiteral("458"));
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("12: 458"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("458"));
        // Without a tip of its own a cell has the graph's, made when asked.
        int asked = 0;
        graph.setTipSource([&asked](int n) {
            ++asked;
            return QString::number(n * 2);
        });
        QCOMPARE(asked, 0);
        QCOMPARE(cell->toolTip(), QString()); // the graph's source replaces the cells' own tips
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("12: 24"));
        QCOMPARE(cell->tipText(), QStringLiteral("24"));
        QVERIFY(asked > 0);
    }

    void theGraphPaintsItsCells()
    {
        BarGraph::Arrays arrays;
        arrays.numberLabels.clear();
        arrays.countLabels.clear();
        BarGraph graph(arrays, nullptr);
        graph.resize(graph.contentWidth(), 100);
        graph.setBarColour(3, kBgrRed);
        graph.setMaximum(3, 10.0f);
        graph.setValue(3, 10.0f);
        graph.setValue(4, 0.0f);
        graph.setBorder(5, 1);
        const QImage shot = graph.grab().toImage();
        const QRect bar3 = graph.cell(3)->geometry();
        const QRect bar4 = graph.cell(4)->geometry();
        QCOMPARE(shot.pixelColor(bar3.center()), colourFromBgr(kBgrRed)); // a full bar
        QCOMPARE(shot.pixelColor(bar4.center()), colourFromBgr(kBgrWhite)); // an empty one
        QCOMPARE(shot.pixelColor(graph.cell(5)->geometry().topLeft() + QPoint(1, 1)), QColor(Qt::black)); // the marker
        graph.cell(3)->hide();
        QCOMPARE(graph.grab().toImage().pixelColor(bar3.center()), graph.palette().color(QPalette::Window));
    }

    // At the program's start the graph paints its bars and captions itself,
    // then makes their widgets once painted: they show what it painted, with
    // what was set before; whoever needs one earlier has them made at once.
    void widgetsMadeAfterTheFirstPaintLookTheSame()
    {
        QWidget holder;
        auto *graph = new BarGraph(&holder, WidgetsMade::AfterFirstPaint);
        holder.resize(graph->size());
        QVERIFY(!graph->isBuilt());
        QVERIFY(holder.findChildren<QLabel *>().isEmpty());
        QVERIFY(holder.findChildren<BarCell *>().isEmpty());
        GraphView view = sevenHotTwelveHidden();
        view.bar(5).labelColour = kBgrBlue;
        graph->showLook(view.look(kThreeColourScheme));
        graph->setCountText(7, QStringLiteral("1234")); // narrowed to fit
        graph->setGapText(9, QStringLiteral("12.5"));
        graph->setLabelColours(3, colourFromBgr(kBgrRed));
        graph->setBorder(20, 1);
        graph->setCellsEnabled(30, 31, false);
        QCOMPARE(graph->value(7), 80.0f);
        QCOMPARE(graph->border(20), 1);
        QSignalSpy built(graph, &BarGraph::built);
        const QImage painted = graph->grab().toImage();
        // The same through painters that are clipped, moved by half a pixel
        // or scaled, onto an image that is clear.
        const auto throughPainter = [graph](int kind) {
            QImage image(graph->size() * 2, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            if (kind == 1)
                p.setClipRect(QRect(QPoint(0, 0), graph->size()).adjusted(3, 2, -40, -5));
            else if (kind == 2)
                p.translate(0.5, 0.5);
            else if (kind == 3)
                p.scale(2, 2);
            graph->render(&p);
            return image;
        };
        QList<QImage> rendered;
        for (int kind = 0; kind < 4; ++kind)
            rendered << throughPainter(kind);
        QCOMPARE(built.count(), 0);
        QTRY_COMPARE(built.count(), 1);
        QVERIFY(graph->isBuilt());
        QCOMPARE(holder.findChildren<BarCell *>().size(), 100);
        QCOMPARE(holder.findChildren<QLabel *>().size(), 100 + 100 + 99);
        auto *count = holder.findChild<QLabel *>(QStringLiteral("Label2(7)"));
        QVERIFY(count && count->isVisibleTo(&holder));
        QCOMPARE(count->text(), QStringLiteral("1234"));
        QCOMPARE(holder.findChild<QLabel *>(QStringLiteral("Label11(9)"))->text(), QStringLiteral("12.5"));
        QVERIFY(!holder.findChild<QLabel *>(QStringLiteral("Label11(0)")));
        QCOMPARE(graph->numberLabel(3)->palette().color(QPalette::WindowText), colourFromBgr(kBgrRed));
        QCOMPARE(graph->countLabel(5)->palette().color(QPalette::WindowText), colourFromBgr(kBgrBlue));
        auto *bar7 = holder.findChild<BarCell *>(QStringLiteral("ProgressBar1(7)"));
        QVERIFY(bar7);
        QCOMPARE(bar7->property("value").toFloat(), 80.0f);
        QCOMPARE(bar7->barColour(), colourFromBgr(kBgrRed));
        QVERIFY(graph->cell(12)->isHidden());
        QCOMPARE(graph->cell(20)->border(), 1);
        QVERIFY(!graph->cell(30)->isEnabled());
        QVERIFY(graph->cell(32)->isEnabled());
        QCOMPARE(graph->cell(40)->geometry(), graph->cell(39)->geometry().translated(graph->barWidth() - 1, 0));
        QCOMPARE(graph->grab().toImage(), painted);
        for (int kind = 0; kind < 4; ++kind)
            QVERIFY2(throughPainter(kind) == rendered[kind], qPrintable(QString::number(kind)));
        // ... and the graph did paint the caption under bar 12 itself.
        const QImage under12 = painted.copy(graph->numberLabel(12)->geometry());
        bool inked = false;
        for (int y = 0; y < under12.height(); ++y)
            for (int x = 0; x < under12.width(); ++x)
                inked = inked || under12.pixelColor(x, y) != under12.pixelColor(0, 0);
        QVERIFY(inked);

        BarGraph unpainted(nullptr, WidgetsMade::AfterFirstPaint);
        // Only the graph made so waits (the statistics window's graphs make
        // their widgets at once).
        BarGraph next;
        QVERIFY(next.isBuilt());
        QVERIFY(!unpainted.isBuilt());
        QVERIFY(!unpainted.numberLabel(12));
        QVERIFY(!unpainted.cell(12));
        unpainted.ensureBuilt();
        QVERIFY(unpainted.isBuilt());
        QCOMPARE(unpainted.numberLabel(12)->text(), QStringLiteral("12"));
        QVERIFY(unpainted.findChild<QLabel *>(QStringLiteral("Label1(99)")));
        QVERIFY(unpainted.findChild<BarCell *>(QStringLiteral("ProgressBar1(99)")));
    }
};

QTEST_MAIN(BarGraphTest)
#include "BarGraphTest.moc"
