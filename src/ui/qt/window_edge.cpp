/*
 * Draws a frame over its parent window, sized to the whole window and raised above its siblings.
 */
#include "ui/qt/window_edge.h"

#include <QPainter>

#include "ui/qt/ink_contrast.h"

namespace kalamo {

WindowEdge::WindowEdge(QWidget& window) : QWidget(&window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    follow();
}

void WindowEdge::follow() {
    setGeometry(parentWidget()->rect());
    raise();
}

void WindowEdge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(EdgeOn(parentWidget()->palette().color(QPalette::Window)));
    // Shrunk by one pixel because a one-pixel pen draws the right and bottom lines outside the
    // rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kalamo
