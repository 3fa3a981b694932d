/*
 * Keeps at most one fitter on a label, as its direct child, which Show finds again on later calls.
 * The fitter watches the label's resizes through an event filter and redraws a pixmap the label's
 * size each time. Deleting the fitter, which the label owns as its parent, ends the fitting.
 */
#include "ui/qt/picture_fitter.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace kalamo {

PictureFitter::PictureFitter(QLabel& box) : QObject(&box), box_(box) {
    box_.installEventFilter(this);
}

void PictureFitter::Show(QLabel& box, const QImage& picture) {
    auto* fitter = box.findChild<PictureFitter*>(QString(), Qt::FindDirectChildrenOnly);
    if (picture.isNull()) {
        delete fitter;  // the box may show a picture of another kind now
        box.setPixmap(QPixmap());
        return;
    }
    if (!fitter) fitter = new PictureFitter(box);
    fitter->picture_ = picture;
    fitter->fit();
}

bool PictureFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &box_ && event->type() == QEvent::Resize) fit();
    // Returning false lets the label handle its own resize as well.
    return false;
}

void PictureFitter::fit() {
    const QSize size = box_.size();
    if (picture_.isNull() || size.isEmpty()) {
        box_.setPixmap(QPixmap());
        return;
    }
    QPixmap face(size);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A picture at most a quarter of the box's width is tiled: for example, a 50-pixel picture in
    // a 200-pixel box is repeated at the box's height.
    if (picture_.width() * 4 <= size.width()) {
        const QImage tile = picture_.scaledToHeight(size.height(), Qt::SmoothTransformation);
        painter.drawTiledPixmap(face.rect(), QPixmap::fromImage(tile));
    } else {
        const QImage cover =
            picture_.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawImage(
            QPoint((size.width() - cover.width()) / 2, (size.height() - cover.height()) / 2),
            cover);
    }
    painter.end();
    box_.setPixmap(face);
}

}  // namespace kalamo
