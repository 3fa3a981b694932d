#pragma once

#include <QImage>
#include <QObject>

class QLabel;

namespace kalamo {

// Keeps a picture box's picture fitted to the box through every resize. A tile much
// narrower than the box is repeated across it at the box's height; any other picture
// covers the box, scaled to fill it, centred and cropped.
class PictureFitter : public QObject {
    Q_OBJECT
  public:
    // A null picture empties the box and ends the fitting.
    static void Show(QLabel& box, const QImage& picture);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit PictureFitter(QLabel& box);
    void fit();

    QLabel& box_;
    QImage picture_;
};

}  // namespace kalamo
