/*
 * Paints a calendar of daily values. Columns are weeks, and rows are weekdays from Monday at the
 * top, following Qt's dayOfWeek. Each day is a rounded square shaded by how far its value got
 * towards the goal. The first label gives the first day in ISO form, and the values follow one per
 * day from there. Colours come from RecordColoursOn, applied to the widget's own Window colour.
 * Nothing is drawn if there are no labels or if the first label is not a date.
 */
#include "ui/qt/day_calendar.h"

#include <QDate>
#include <QPainter>
#include <algorithm>

#include "ui/qt/qt_text.h"
#include "ui/record_colours.h"

namespace kalamo {
namespace {

constexpr int kTop = 16;   // room for the months' names
constexpr int kLeft = 22;  // room for the weekdays' names

// How far a day went: nothing, under half the goal, under the goal, the goal, twice the goal.
int Step(qint64 value, qint64 goal) {
    // With a goal of 10: 0 gives step 0, 4 gives 1, 7 gives 2, 15 gives 3 and 20 gives 4. A goal
    // of zero or less counts as 1, so a value of 1 gives step 3 and any value of 2 or more gives
    // step 4.
    if (value <= 0) return 0;
    const qint64 g = std::max<qint64>(goal, 1);
    if (value * 2 < g) return 1;
    if (value < g) return 2;
    return value < 2 * g ? 3 : 4;
}

}  // namespace

void DayCalendar::paintEvent(QPaintEvent*) {
    const ChartData& d = chartData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const RecordColours colours = RecordColoursOn(ColourOf(palette().color(QPalette::Window)));
    const QColor ink = QColorOf(colours.ink);
    p.setPen(ink);
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    if (d.labels.empty()) return;
    const QDate first = QDate::fromString(QStringFromGbk(d.labels.front()), Qt::ISODate);
    if (!first.isValid()) return;
    // Days before the first weekday leave empty slots. For example, a Wednesday start (dayOfWeek
    // 3) with 30 values fills slots 2 to 31: (2 + 30 + 6) / 7 = 5 columns.
    const int weeks = static_cast<int>((first.dayOfWeek() - 1 + d.values.size() + 6) / 7);
    // The cell must fit both across and down, and it is never smaller than 4. For example, a
    // widget 400 by 130 with 5 weeks gives min(378/5, 114/7) = min(75, 16) = 16.
    const int cell =
        std::max(4, std::min((width() - kLeft) / std::max(weeks, 1), (height() - kTop) / 7));
    // Only rows 0, 2 and 4 get a name, in a font no larger than 11 pixels, so that the names fit
    // small cells.
    const QString weekdays[] = {QStringLiteral("一"), QStringLiteral("三"), QStringLiteral("五")};
    QFont weekday = font();
    weekday.setPixelSize(std::min(cell, 11));
    p.setFont(weekday);
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(0, kTop + (2 * i) * cell, kLeft - 4, cell),
                   Qt::AlignRight | Qt::AlignVCenter, weekdays[i]);
    p.setFont(small);
    // A month's name is drawn above the first column that holds one of the month's first 7 days.
    // If the data starts on day 20 of a month, that month gets no name. The name may spread over 4
    // cells.
    int lastMonth = 0;
    for (std::size_t i = 0; i < d.values.size(); ++i) {
        const QDate day = first.addDays(static_cast<qint64>(i));
        const int slot = static_cast<int>(first.dayOfWeek() - 1 + i);
        const int x = kLeft + (slot / 7) * cell, y = kTop + (slot % 7) * cell;
        if (day.month() != lastMonth && day.day() <= 7) {
            lastMonth = day.month();
            p.setPen(ink);
            p.drawText(QRect(x, 0, 4 * cell, kTop), Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral("%1月").arg(day.month()));
        }
        // The squares have no outline. Step's result, from 0 to 4, picks the shade.
        p.setPen(Qt::NoPen);
        p.setBrush(QColorOf(colours.shades[static_cast<std::size_t>(Step(d.values[i], d.goal))]));
        // The 1-pixel inset on each side leaves a 2-pixel gap between neighbouring squares.
        p.drawRoundedRect(QRectF(x + 1, y + 1, cell - 2, cell - 2), 2, 2);
    }
}

}  // namespace kalamo
