// The floor of the side-by-side comparison: the least a Qt editor can do with a chapter.
// A QPlainTextEdit at Kalamo's window size and font size, the file (UTF-8) loaded with
// setPlainText before the window is shown.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QString>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QPlainTextEdit editor;
    editor.setWindowTitle("floor");
    QFont font = editor.font();
    font.setPointSize(16);
    editor.setFont(font);
    editor.resize(1119, 838);
    if (argc > 1) {
        QFile file(QString::fromLocal8Bit(argv[1]));
        if (file.open(QIODevice::ReadOnly)) editor.setPlainText(QString::fromUtf8(file.readAll()));
    }
    editor.show();
    return app.exec();
}
