#pragma once

#include <QWidget>

namespace kalamo {

// A one-pixel frame around a frameless window in a colour that shows against the window's
// ground, so that a dark window keeps its edge on a dark desktop. It lies above every
// control and lets the mouse through.
class WindowEdge : public QWidget {
    Q_OBJECT
  public:
    explicit WindowEdge(QWidget& window);
    // Follows the window's size; call after it changed.
    void follow();

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalamo
