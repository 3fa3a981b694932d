#pragma once

#include <QTabWidget>

namespace kalamo {

// A tab control whose page frame shows on any ground colour: the style draws it in a shade
// of the ground, which vanishes on black or white pages.
class FramedTabWidget : public QTabWidget {
    Q_OBJECT
  public:
    using QTabWidget::QTabWidget;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kalamo
