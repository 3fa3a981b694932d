#pragma once

#include <QtCharts/QChartView>

#include "ui/qt/bar_chart.h"

namespace kalamo {

// A bar chart drawn with Qt Charts.
class QtBarChart : public QChartView, public BarChart {
  public:
    explicit QtBarChart(QWidget* parent);

    QWidget* widget() override { return this; }
    void draw(const BarChartFigures& figures) override;
};

}  // namespace kalamo
