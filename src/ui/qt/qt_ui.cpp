#include "ui/qt/qt_ui.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/layouts/window_layout.h"
#include "ui/qt/main_window_widget.h"
#include "ui/qt/qt_editor_view.h"
#include "ui/qt/qt_ui_facade.h"
#include "ui/qt/termination_relay.h"

namespace kalamo {
namespace {

// The layouts are drawn for a 9-point CJK face; prefer one that has every character.
void UseChineseFont() {
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Noto Sans CJK SC", "Source Han Sans SC", "WenQuanYi Micro Hei"}) {
        if (families.contains(QString::fromLatin1(family))) {
            QApplication::setFont(QFont(QString::fromLatin1(family), 9));
            return;
        }
    }
}

// However busy the program is when the system asks it to end.
constexpr unsigned kEndWithinSeconds = 2;

}  // namespace

QtUi::QtUi() : translator_(std::make_unique<QTranslator>()) {
    if (translator_->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
    UseChineseFont();
    facade_ = std::make_unique<QtUiFacade>();
    // The text is rescued first; then every event loop ends, the nested ones of an open
    // dialog, message box or modal window included, so nothing left open keeps the process
    // alive.
    termination_ = std::make_unique<TerminationRelay>(
        [this] {
            facade_->relay().send({kMainWindow, {}, EventKind::TerminateRequested});
            QCoreApplication::exit(0);
        },
        kEndWithinSeconds);
}

QtUi::~QtUi() {
    termination_.reset();
    facade_.reset();
    QCoreApplication::removeTranslator(translator_.get());
}

UiFacade& QtUi::facade() {
    return *facade_;
}

EditorView& QtUi::editor() {
    return facade_->editor();
}

void QtUi::showMainWindow() {
    facade_->showWindow(kMainWindow);
}

}  // namespace kalamo
