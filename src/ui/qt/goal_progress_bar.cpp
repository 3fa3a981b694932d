/*
 * Shows the first chart value against the goal on a 0 to 1000 bar, so the bar moves in tenths of a
 * percent.
 */
#include "ui/qt/goal_progress_bar.h"

#include <algorithm>

namespace kalamo {

GoalProgressBar::GoalProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 1000);
    setValue(0);
    setTextVisible(true);
}

void GoalProgressBar::showChartData() {
    const ChartData& d = chartData();
    const qint64 done = d.values.empty() ? 0 : std::max<qint64>(d.values.front(), 0);
    const qint64 goal = std::max<qint64>(d.goal, 1);
    // Example: 1500 done of a 1000 goal gives 1500 permille, held at 1000, while the text still
    // reads 150%.
    const qint64 permille = std::min<qint64>(done * 1000 / goal, 1000);
    setValue(static_cast<int>(permille));
    setFormat(QStringLiteral("%1 / %2（%3%）")
                  .arg(done)
                  .arg(d.goal)
                  .arg(static_cast<int>(std::min<qint64>(done * 100 / goal, 9999))));
}

}  // namespace kalamo
