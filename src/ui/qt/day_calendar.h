#pragma once

#include <QWidget>

#include "ui/qt/chart_data_holder.h"

namespace kalamo {

// A year of days in columns of weeks (Monday at the top), each day shaded by how far its
// value went toward the goal, with the months named above.
class DayCalendar : public QWidget, public ChartDataHolder {
  public:
    explicit DayCalendar(QWidget* parent) : QWidget(parent) {}

  protected:
    void showChartData() override { update(); }
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalamo
