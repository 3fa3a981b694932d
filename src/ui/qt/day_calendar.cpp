#include "ui/qt/day_calendar.h"

#include <QDate>
#include <QPainter>
#include <algorithm>

#include "ui/qt/qt_text.h"

namespace kalamo {
namespace {

constexpr int kTop = 16;   // room for the months' names
constexpr int kLeft = 22;  // room for the weekdays' names

// Nothing written, under half the goal, under the goal, the goal, twice the goal.
QColor Shade(qint64 value, qint64 goal) {
    static const QColor kShades[] = {QColor(225, 228, 232), QColor(155, 199, 246),
                                     QColor(90, 160, 240), QColor(30, 110, 220),
                                     QColor(10, 60, 150)};
    if (value <= 0) return kShades[0];
    const qint64 g = std::max<qint64>(goal, 1);
    if (value * 2 < g) return kShades[1];
    if (value < g) return kShades[2];
    return value < 2 * g ? kShades[3] : kShades[4];
}

}  // namespace

void DayCalendar::paintEvent(QPaintEvent*) {
    const ChartData& d = chartData();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    QFont small = font();
    small.setPixelSize(10);
    p.setFont(small);
    if (d.labels.empty()) return;
    const QDate first = QDate::fromString(QStringFromGbk(d.labels.front()), Qt::ISODate);
    if (!first.isValid()) return;
    const int weeks = static_cast<int>((first.dayOfWeek() - 1 + d.values.size() + 6) / 7);
    const int cell =
        std::max(4, std::min((width() - kLeft) / std::max(weeks, 1), (height() - kTop) / 7));
    const QString weekdays[] = {QStringLiteral("一"), QStringLiteral("三"), QStringLiteral("五")};
    QFont weekday = font();
    weekday.setPixelSize(std::min(cell, 11));
    p.setFont(weekday);
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(0, kTop + (2 * i) * cell, kLeft - 4, cell),
                   Qt::AlignRight | Qt::AlignVCenter, weekdays[i]);
    p.setFont(small);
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
        p.setPen(Qt::NoPen);
        p.setBrush(Shade(d.values[i], d.goal));
        p.drawRoundedRect(QRectF(x + 1, y + 1, cell - 2, cell - 2), 2, 2);
    }
}

}  // namespace kalamo
