#pragma once

#include <QWidget>

#include "ui/qt/chart_data_holder.h"
#include "ui/qt/media_loader.h"

namespace kalamo {

class BarChart;

// A bar per day and the goal as a line across them, in the window's own colours. The chart
// itself comes from the media module (Qt Charts) when the control is first shown, so
// building the window loads nothing; without the module the place stays empty.
class RecordBarChart : public QWidget, public ChartDataHolder {
  public:
    explicit RecordBarChart(QWidget* parent);

  protected:
    void showChartData() override;
    void showEvent(QShowEvent* event) override;
    // A new theme redraws the chart in its colours.
    void changeEvent(QEvent* event) override;

  private:
    MediaLoader media_;
    BarChart* chart_ = nullptr;  // a child widget, made at the first showing
};

}  // namespace kalamo
