#pragma once

#include <string>
#include <vector>

#include "core/kalamo.h"
#include "core/task_board.h"
#include "stats/points_ledger.h"

namespace kalamo {

// The task page "积分任务": lists the fifteen tasks, pays each done one once (daily ones
// once a day, five-fold on Saturdays; newcomer ones once for good) and shows the title.
class TaskBoardController : public TaskBoard {
  public:
    TaskBoardController(Kalamo& k, PointsLedger& points) : k_(k), points_(points) {}

    void refresh() override;

  private:
    void showTitle();

    Kalamo& k_;
    PointsLedger& points_;
};

}  // namespace kalamo
