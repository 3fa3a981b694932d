// A keystroke and a scroll in the real editor with and without a picture ground, each
// followed by the frame the user sees (layout and paint, offscreen). The picture is decoded
// once; a frame only copies the piece it repaints.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "base/gbk.h"
#include "bench_support.h"
#include "ui/qt/qt_editor_view.h"

namespace kalamo::bench {
namespace {

constexpr char kLine[] =
    "　　雨停了，檐下还挂着水珠。林秋把窗推开一条缝，凉气便顺着窗框爬进来。\r\n";

std::string PictureFile() {
    QImage image(1200, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 1200, 900);
    ground.setColorAt(0, QColor(250, 236, 210));
    ground.setColorAt(1, QColor(180, 210, 230));
    painter.fillRect(image.rect(), ground);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The editor at its place in a window, as the main window holds it; state.range(0) says
// whether its ground is a picture.
class PlacedEditor {
  public:
    explicit PlacedEditor(bool picture) {
        window_.resize(1119, 838);
        edit_.setGeometry(2, 64, 1115, 750);
        window_.show();
        view_.setText(RepeatTo(Utf8ToGbk(kLine), 200 << 10));
        if (picture) view_.setBackgroundPicture(PictureFile(), 2 + view_.frameInset(), 66);
        QTextCursor cursor = edit_.textCursor();
        cursor.setPosition(10);
        edit_.setTextCursor(cursor);
        QCoreApplication::processEvents();
    }
    void type(const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(&edit_, &event);
    }
    QPlainTextEdit& edit() { return edit_; }

  private:
    QWidget window_;
    QPlainTextEdit edit_{&window_};
    QtEditorView view_{edit_, [] {}};
};

void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "picture ground" : "plain ground");
}

void BM_KeystrokeFrame(benchmark::State& state) {
    PlacedEditor editor(state.range(0) != 0);
    const QString ch = QString::fromUtf8("字");
    for (auto _ : state) {
        editor.type(ch);
        QCoreApplication::processEvents();
    }
    Label(state);
}
BENCHMARK(BM_KeystrokeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One line down and back: the picture ground repaints the whole area where the plain one
// moves the pixels it has.
void BM_ScrollFrame(benchmark::State& state) {
    PlacedEditor editor(state.range(0) != 0);
    QScrollBar& bar = *editor.edit().verticalScrollBar();
    bar.setValue(100);
    int step = 1;
    for (auto _ : state) {
        bar.setValue(bar.value() + (step = -step));
        QCoreApplication::processEvents();
    }
    Label(state);
}
BENCHMARK(BM_ScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalamo::bench
