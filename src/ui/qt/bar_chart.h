#pragma once

#include <QColor>
#include <QList>
#include <QStringList>

class QWidget;

namespace kalamo {

// What a bar chart draws: a bar per value, a name under some of them (empty: none), the goal
// as a line across, in the given colours.
struct BarChartFigures {
    QList<qreal> values;
    QStringList names;
    qreal goal = 0;
    QColor ground, ink, bar, goalLine;
};

// The media module's chart (Qt Charts); the widget belongs to the parent it was made for.
class BarChart {
  public:
    virtual QWidget* widget() = 0;
    virtual void draw(const BarChartFigures& figures) = 0;

  protected:
    ~BarChart() = default;
};

}  // namespace kalamo
