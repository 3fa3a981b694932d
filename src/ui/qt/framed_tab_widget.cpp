/*
 * Lets the style paint the tab control, then strokes a grey rectangle around the page area,
 * starting below a visible tab bar, lighter on dark grounds.
 */
#include "ui/qt/framed_tab_widget.h"

#include <QPainter>
#include <QTabBar>

namespace kalamo {

void FramedTabWidget::paintEvent(QPaintEvent* event) {
    QTabWidget::paintEvent(event);
    const QColor ground = palette().color(QPalette::Window);
    const QColor line = ground.lightness() < 128 ? QColor(150, 150, 150) : QColor(110, 110, 110);
    QRect pane = rect().adjusted(0, 0, -1, -1);
    if (tabBar()->isVisible()) pane.setTop(tabBar()->geometry().bottom());
    QPainter painter(this);
    painter.setPen(line);
    painter.drawRect(pane);
}

}  // namespace kalamo
