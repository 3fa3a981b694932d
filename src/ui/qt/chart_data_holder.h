#pragma once

#include "ui/ui_types.h"

namespace kalamo {

// The figures of a chart control, kept as given so that they read back unchanged.
class ChartDataHolder {
  public:
    virtual ~ChartDataHolder() = default;
    void setChartData(const ChartData& data) {
        data_ = data;
        showChartData();
    }
    const ChartData& chartData() const { return data_; }

  protected:
    virtual void showChartData() = 0;

  private:
    ChartData data_;
};

}  // namespace kalamo
