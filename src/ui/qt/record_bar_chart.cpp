/*
 * Fills the chart control with its held data. The Qt Charts widget is made on the first showing,
 * then each draw turns the ChartData and colours taken from the window's palette into
 * BarChartFigures. A palette change redraws in the new colours, and data set before the chart
 * exists is drawn once it is made.
 */
#include "ui/qt/record_bar_chart.h"

#include <QDate>
#include <QEvent>
#include <QVBoxLayout>

#include "ui/qt/bar_chart.h"
#include "ui/qt/media_module.h"
#include "ui/qt/qt_text.h"
#include "ui/record_colours.h"

namespace kalamo {
namespace {

// "12/13" for "2026-12-13".
QString ShortDay(const std::string& day) {
    // A label that is not an ISO date is shown as it is given.
    const QDate date = QDate::fromString(QStringFromGbk(day), Qt::ISODate);
    return date.isValid() ? QStringLiteral("%1/%2").arg(date.month()).arg(date.day())
                          : QStringFromGbk(day);
}

}  // namespace

RecordBarChart::RecordBarChart(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void RecordBarChart::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A chart once made is kept for later showings; while the module is absent, no chart is made
    // and showChartData draws nothing.
    if (chart_ || !media_.module()) return;
    chart_ = media_.module()->newBarChart(this);
    layout()->addWidget(chart_->widget());
    showChartData();
}

void RecordBarChart::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showChartData();
}

void RecordBarChart::showChartData() {
    if (!chart_) return;
    const ChartData& d = chartData();
    const RecordColours colours = RecordColoursOn(ColourOf(palette().color(QPalette::Window)));
    BarChartFigures f;
    f.ground = QColorOf(colours.ground);
    f.ink = QColorOf(colours.ink);
    f.bar = QColorOf(colours.bar);
    f.goalLine = QColorOf(colours.goal);
    f.goal = static_cast<qreal>(d.goal);
    const int count = static_cast<int>(d.values.size());
    for (int i = 0; i < count; ++i) {
        f.values << static_cast<qreal>(d.values[i]);
        // Every fifth day counted back from today is named, so that the names have room.
        const bool named = (count - 1 - i) % 5 == 0 && i < static_cast<int>(d.labels.size());
        f.names << (named ? ShortDay(d.labels[i]) : QString());
    }
    chart_->draw(f);
}

}  // namespace kalamo
