/*
 * Builds a new chart on each draw: one bar set for the values, a goal drawn as a wide band in the
 * ground colour under a dashed line, a category axis naming the bars, and a value axis from zero.
 * A hidden 0 to 1 axis stretches both goal lines across the plot. The new chart then replaces the
 * view's current one, which is deleted.
 */
#include "ui/qt/qt_bar_chart.h"

#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

namespace kalamo {

QtBarChart::QtBarChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
}

void QtBarChart::draw(const BarChartFigures& f) {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(f.ground);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* bars = new QBarSet(QString());
    bars->setColor(f.bar);
    bars->setBorderColor(f.bar);
    // The top is at least the goal and 1, so an empty or all-zero chart still has a positive axis;
    // for example, goal 40 with values 30 and 55 gives top 55, and the axis runs to 60.5 before
    // rounding.
    qreal top = std::max<qreal>(f.goal, 1);
    for (qreal value : f.values) {
        *bars << value;
        top = std::max(top, value);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    // The goal runs over a band of the ground, so that it shows on bars of its own colour.
    auto* halo = new QLineSeries;
    halo->setPen(QPen(f.ground, 6));
    auto* goal = new QLineSeries;
    goal->setPen(QPen(f.goalLine, 2, Qt::DashLine));
    for (QLineSeries* line : {halo, goal}) {
        line->append(0, f.goal);
        line->append(1, f.goal);
        chart->addSeries(line);
    }

    // Bars stand at 0, 1, 2...
    const int count = static_cast<int>(f.values.size());
    auto* x = new QCategoryAxis;
    // With no values the range is still -0.5 to 0.5, so the axis is never empty.
    x->setRange(-0.5, std::max(count, 1) - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Only names that have a matching value and are not empty become labels.
    for (int i = 0; i < std::min(count, static_cast<int>(f.names.size())); ++i)
        if (!f.names[i].isEmpty()) x->append(f.names[i], i);
    x->setGridLineVisible(false);
    QFont small = font();
    small.setPixelSize(10);
    x->setLabelsFont(small);
    x->setLabelsColor(f.ink);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, top * 1.1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    y->setLabelsColor(f.ink);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // The goal line runs on an axis of its own from the first bar's edge to the last one's.
    auto* across = new QValueAxis;
    across->setRange(0, 1);
    across->setVisible(false);
    chart->addAxis(across, Qt::AlignTop);
    for (QLineSeries* line : {halo, goal}) {
        line->attachAxis(across);
        line->attachAxis(y);
    }

    // The old chart is deleted only after the view has switched to the new one.
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

}  // namespace kalamo
