#pragma once

#include <QtCharts/QChartView>

#include "ui/qt/chart_data_holder.h"

namespace kalamo {

// A bar per day and the goal as a line across them, drawn with Qt Charts in the window's
// own colours.
class RecordBarChart : public QChartView, public ChartDataHolder {
  public:
    explicit RecordBarChart(QWidget* parent);

  protected:
    void showChartData() override;
    // A new theme redraws the chart in its colours.
    void changeEvent(QEvent* event) override;
};

}  // namespace kalamo
