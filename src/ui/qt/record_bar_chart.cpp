#include "ui/qt/record_bar_chart.h"

#include <QDate>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "ui/qt/qt_text.h"
#include "ui/record_colours.h"

namespace kalamo {
namespace {

// "12/13" for "2026-12-13".
QString ShortDay(const std::string& day) {
    const QDate date = QDate::fromString(QStringFromGbk(day), Qt::ISODate);
    return date.isValid() ? QStringLiteral("%1/%2").arg(date.month()).arg(date.day())
                          : QStringFromGbk(day);
}

}  // namespace

RecordBarChart::RecordBarChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    showChartData();
}

void RecordBarChart::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showChartData();
}

void RecordBarChart::showChartData() {
    const ChartData& d = chartData();
    auto* chart = new QChart;
    chart->legend()->hide();
    const RecordColours colours = RecordColoursOn(ColourOf(palette().color(QPalette::Window)));
    const QColor bar = QColorOf(colours.bar), ink = QColorOf(colours.ink);
    chart->setBackgroundBrush(QColorOf(colours.ground));
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto* bars = new QBarSet(QString());
    bars->setColor(bar);
    bars->setBorderColor(bar);
    qint64 top = std::max<qint64>(d.goal, 1);
    for (std::size_t i = 0; i < d.values.size(); ++i) {
        *bars << static_cast<qreal>(d.values[i]);
        top = std::max<qint64>(top, d.values[i]);
    }
    auto* series = new QBarSeries;
    series->append(bars);
    series->setBarWidth(0.7);
    chart->addSeries(series);
    // The goal runs over a band of the ground, so that it shows on bars of its own colour.
    auto* halo = new QLineSeries;
    halo->setPen(QPen(QColorOf(colours.ground), 6));
    auto* goal = new QLineSeries;
    goal->setPen(QPen(QColorOf(colours.goal), 2, Qt::DashLine));
    for (QLineSeries* line : {halo, goal}) {
        line->append(0, static_cast<qreal>(d.goal));
        line->append(1, static_cast<qreal>(d.goal));
        chart->addSeries(line);
    }

    // Bars stand at 0, 1, 2...; every fifth one counted back from today is named, so that the
    // names have room to be read.
    const int count = static_cast<int>(d.values.size());
    auto* x = new QCategoryAxis;
    x->setRange(-0.5, std::max(count, 1) - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int named = std::min(count, static_cast<int>(d.labels.size()));
    for (int i = count > 0 ? (count - 1) % 5 : 0; i < named; i += 5)
        x->append(ShortDay(d.labels[i]), i);
    x->setGridLineVisible(false);
    QFont small = font();
    small.setPixelSize(10);
    x->setLabelsFont(small);
    x->setLabelsColor(ink);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(0, static_cast<qreal>(top) * 1.1);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%d"));
    y->setLabelsColor(ink);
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

    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

}  // namespace kalamo
