#pragma once

#include <QProgressBar>

#include "ui/qt/chart_data_holder.h"

namespace kalamo {

// The day's characters against the goal; past the goal it stays full and says how far.
class GoalProgressBar : public QProgressBar, public ChartDataHolder {
  public:
    explicit GoalProgressBar(QWidget* parent);

  protected:
    void showChartData() override;
};

}  // namespace kalamo
