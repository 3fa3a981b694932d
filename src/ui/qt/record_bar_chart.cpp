#include "ui/qt/record_bar_chart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace kalamo {
namespace {

// Bars in a mid blue and the goal in a deep orange read on light and dark grounds alike.
const QColor kBar(52, 120, 246);
const QColor kGoal(230, 81, 0);

// "2026-12-13" -> "12-13": the year is the same for nearly every bar.
QString ShortDay(const std::string& day) {
    const QString full = QStringFromGbk(day);
    return full.size() == 10 ? full.mid(5) : full;
}

}  // namespace

RecordBarChart::RecordBarChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    showChartData();
}

void RecordBarChart::showChartData() {
    const ChartData& d = chartData();
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setBackgroundBrush(palette().window());
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* bars = new QBarSet(QString());
    bars->setColor(kBar);
    bars->setBorderColor(kBar);
    QStringList days;
    qint64 top = std::max<qint64>(d.goal, 1);
    for (std::size_t i = 0; i < d.values.size(); ++i) {
        *bars << static_cast<qreal>(d.values[i]);
        top = std::max<qint64>(top, d.values[i]);
        days << (i < d.labels.size() ? ShortDay(d.labels[i]) : QString());
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    auto* goal = new QLineSeries;
    goal->setPen(QPen(kGoal, 2, Qt::DashLine));
    goal->append(0, static_cast<qreal>(d.goal));
    goal->append(1, static_cast<qreal>(d.goal));
    chart->addSeries(goal);

    const QColor ink = palette().color(QPalette::WindowText);
    auto* x = new QBarCategoryAxis;
    x->append(days);
    x->setLabelsAngle(-90);
    x->setLabelsColor(ink);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, static_cast<qreal>(top) * 1.1);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setLabelsColor(ink);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // The goal line runs on an axis of its own from the first bar's edge to the last one's.
    auto* across = new QValueAxis;
    across->setRange(0, 1);
    across->setVisible(false);
    chart->addAxis(across, Qt::AlignTop);
    goal->attachAxis(across);
    goal->attachAxis(y);

    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

}  // namespace kalamo
