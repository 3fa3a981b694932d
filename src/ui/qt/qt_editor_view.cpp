#include "ui/qt/qt_editor_view.h"

#include <malloc.h>

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/qt/ink_contrast.h"
#include "ui/qt/picture_decoder.h"
#include "ui/qt/qt_text.h"

namespace kalamo {
namespace {

// A text this long leaves megabytes of freed heap behind it.
constexpr std::size_t kLargeText = std::size_t{1} << 20;

// A paragraph longer than this is shaped afresh each time, to bound the memory kept.
constexpr int kLongestShapedBlock = 1 << 16;

int DocumentLength(const QTextDocument& document) {
    return document.characterCount() - 1;
}

// The mirror's units as QTextCursor::selectedText shows them: the document turns the frame
// marks it reserves into paragraph breaks too.
QString AsSelectedText(const std::u16string& units) {
    QString text(reinterpret_cast<const QChar*>(units.data()),
                 static_cast<qsizetype>(units.size()));
    for (QChar& c : text)
        if (c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1) c = QChar::ParagraphSeparator;
    return text;
}

// A layout frees the glyphs it kept only at its next layout or paint, which a paragraph the
// caret left may never get: a paint that clips everything away frees them now.
void DropKeptShaping(QTextLayout& layout) {
    layout.setCacheEnabled(false);
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    layout.draw(&painter, QPointF(0, 1e6), {}, QRectF(0, 0, 1, 1));
}

}  // namespace

QtEditorView::QtEditorView(QPlainTextEdit& edit, std::function<void()> changed)
    : edit_(edit), changed_(std::move(changed)) {
    textColour_ = ColourOf(edit_.palette().color(QPalette::Text));
    backColour_ = ColourOf(edit_.palette().color(QPalette::Base));
    setFontSize(fontSize_);
    connect(edit_.document(), &QTextDocument::contentsChange, this,
            &QtEditorView::onContentsChange);
    // Qt repaints a whole paragraph after an edit inside it; only the lines the edit can
    // have moved are repainted instead (the document's change signal comes before its
    // layout, the "changed" signal after it).
    QAbstractTextDocumentLayout* layout = edit_.document()->documentLayout();
    disconnect(layout, &QAbstractTextDocumentLayout::updateBlock, nullptr, nullptr);
    connect(layout, &QAbstractTextDocumentLayout::updateBlock, this,
            &QtEditorView::repaintChangedLines);
    connect(edit_.document(), &QTextDocument::contentsChanged, this, [this] { changedAt_ = -1; });
    shaped_.fill(QTextCursor(edit_.document()));
    connect(&edit_, &QPlainTextEdit::cursorPositionChanged, this,
            &QtEditorView::keepCaretBlockShaped);
    keepCaretBlockShaped();
    resync();
}

// A text layout throws its glyphs away after each use, so every key would shape the paragraph
// being typed into four times (for the layout, the caret's place, the paint and the caret's
// paint) and the paragraphs touching it once more for each paint of the line. Keeping the
// glyphs of the caret's paragraph and its neighbours shapes them once per edit.
void QtEditorView::keepCaretBlockShaped() {
    const QTextBlock caret = edit_.textCursor().block();
    const std::array<QTextBlock, 3> wanted{caret.previous(), caret, caret.next()};
    for (const QTextCursor& kept : shaped_) {
        const QTextBlock block = kept.block();
        if (block.isValid() && block.layout() && block.layout()->cacheEnabled() &&
            std::find(wanted.begin(), wanted.end(), block) == wanted.end())
            DropKeptShaping(*block.layout());
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!wanted[i].isValid() || !wanted[i].layout()) continue;
        wanted[i].layout()->setCacheEnabled(wanted[i].length() <= kLongestShapedBlock);
        shaped_[i].setPosition(wanted[i].position());
    }
}

// Lines break greedily from the paragraph's start, so an edit can change only the line that
// now holds it, the one before (a word pulled up or pushed down) and those after.
void QtEditorView::repaintChangedLines(const QTextBlock& block) {
    int from = block.position();
    const int at = changedAt_ - block.position();
    if (changedAt_ >= 0 && at >= 0 && at < block.length()) {
        const QTextLayout* layout = block.layout();
        const QTextLine line = layout->lineForTextPosition(at);
        if (line.isValid() && line.lineNumber() > 0)
            from += layout->lineAt(line.lineNumber() - 1).textStart();
    }
    QTextCursor first(edit_.document());
    first.setPosition(from);
    QTextCursor last(edit_.document());
    last.setPosition(block.position() + block.length() - 1);
    const int top = edit_.cursorRect(first).top() - 1;
    const int bottom = edit_.cursorRect(last).bottom() + 1;
    edit_.viewport()->update(0, top, edit_.viewport()->width(), bottom - top + 1);
}

QString QtEditorView::documentUnits(std::size_t from, std::size_t to) const {
    if (to <= from) return {};
    QTextCursor cursor(edit_.document());
    cursor.setPosition(static_cast<int>(from));
    cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

std::string QtEditorView::encodeDocument() const {
    return EditorBytesFromQString(
               documentUnits(0, static_cast<std::size_t>(DocumentLength(*edit_.document()))))
        .bytes;
}

QString QtEditorView::mirrorAsShown() const {
    return AsSelectedText(mirror_.utf16(0, mirror_.units(), QChar::ParagraphSeparator));
}

// The last resort, when the widget and the mirror disagree on the length: the widget's text
// encoded afresh. Stray bytes survive through their code units; every line break becomes
// "\r\n".
void QtEditorView::resync() {
    const EditorBytes all = EditorBytesFromQString(
        documentUnits(0, static_cast<std::size_t>(DocumentLength(*edit_.document()))));
    mirror_.reset({});
    mirror_.replace(0, 0, all.bytes, all.strays);
}

void QtEditorView::onContentsChange(int position, int removed, int added) {
    changedAt_ = position;
    if (quiet_) return;
    const int length = DocumentLength(*edit_.document());
    // The document may count its final, invisible block end in both the removed and the
    // added run; the text the logic sees has no such character.
    if (position + added > length) {
        const int beyond = position + added - length;
        added -= beyond;
        removed -= beyond;
    }
    const bool consistent = position >= 0 && removed >= 0 && added >= 0 &&
                            static_cast<long long>(mirror_.units()) - removed + added == length;
    if (!consistent) {
        resync();
    } else if (!mirrorChange(static_cast<std::size_t>(position), static_cast<std::size_t>(removed),
                             static_cast<std::size_t>(added))) {
        return;  // the format changed, not the text
    }
    if (changed_) changed_();
}

// Qt may report a wider range than the edit (a format change, an input-method commit, a
// merge of blocks): only the units that differ are encoded and replaced. False when none do.
bool QtEditorView::mirrorChange(std::size_t position, std::size_t removed, std::size_t added) {
    // Whole units of the mirror; the text around the reported range is the same before and
    // after, so widening both sides alike keeps them comparable. A surrogate half next to the
    // range may have found or lost its partner: it joins the range too.
    const QTextDocument& document = *edit_.document();
    GbkMirror::Span span = mirror_.wholeUnits(position, position + removed);
    const auto pairsAt = [&document](std::size_t at) {
        return at > 0 && document.characterAt(static_cast<int>(at) - 1).isHighSurrogate() &&
               document.characterAt(static_cast<int>(at)).isLowSurrogate();
    };
    if (pairsAt(span.from)) span = mirror_.wholeUnits(span.from - 1, span.to);
    if (pairsAt(span.to - removed + added)) span = mirror_.wholeUnits(span.from, span.to + 1);
    const QString before =
        AsSelectedText(mirror_.utf16(span.from, span.to, QChar::ParagraphSeparator));
    const QString after = documentUnits(span.from, span.to - removed + added);

    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    if (head > 0 && before[head - 1].isHighSurrogate()) --head;  // keep a pair whole
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const auto splitsPair = [tail](const QString& text, qsizetype head) {
        const qsizetype first = text.size() - tail;
        return first > head && text[first].isLowSurrogate() && text[first - 1].isHighSurrogate();
    };
    if (tail > 0 && (splitsPair(before, head) || splitsPair(after, head))) --tail;
    if (head == before.size() && head == after.size()) return false;

    const EditorBytes bytes = EditorBytesFromQString(after.mid(head, after.size() - head - tail));
    const std::size_t length = static_cast<std::size_t>(DocumentLength(*edit_.document()));
    if (!mirror_.replace(span.from + static_cast<std::size_t>(head),
                         static_cast<std::size_t>(before.size() - head - tail), bytes.bytes,
                         bytes.strays) ||
        mirror_.units() != length)
        resync();
    return true;
}

void QtEditorView::setText(std::string gbk) {
    const bool large = gbk.size() >= kLargeText;
    quiet_ = true;
    edit_.setPlainText(QStringFromEditorBytes(gbk));
    quiet_ = false;
    mirror_.reset(std::move(gbk));
    if (mirror_.units() != static_cast<std::size_t>(DocumentLength(*edit_.document()))) resync();
    if (changed_) changed_();
    // The copies a long text passed through on its way in (the file, its decoding, the
    // UTF-16 for the widget) are freed by now or when the opening returns. glibc keeps such
    // blocks: after the first one is freed its mmap threshold grows to their size, so the
    // next ones come from the heap and stay there. Once the event loop runs they go back.
    if (large) QTimer::singleShot(0, this, [] { malloc_trim(0); });
}

std::size_t QtEditorView::selectionStart() const {
    return mirror_.byteOf(static_cast<std::size_t>(edit_.textCursor().selectionStart()));
}

std::size_t QtEditorView::selectionLength() const {
    const QTextCursor cursor = edit_.textCursor();
    return mirror_.byteOf(static_cast<std::size_t>(cursor.selectionEnd())) -
           mirror_.byteOf(static_cast<std::size_t>(cursor.selectionStart()));
}

void QtEditorView::setSelectionStart(std::size_t start) {
    QTextCursor cursor = edit_.textCursor();
    cursor.setPosition(static_cast<int>(mirror_.unitOf(start)));
    edit_.setTextCursor(cursor);
}

void QtEditorView::setSelectionLength(std::size_t length) {
    QTextCursor cursor = edit_.textCursor();
    const int startUnit = cursor.selectionStart();
    const std::size_t startByte = mirror_.byteOf(static_cast<std::size_t>(startUnit));
    const std::size_t endByte = startByte + std::min(length, textLength() - startByte);
    cursor.setPosition(startUnit);
    cursor.setPosition(static_cast<int>(mirror_.unitOf(endByte)), QTextCursor::KeepAnchor);
    edit_.setTextCursor(cursor);
}

std::string QtEditorView::selectedText() const {
    return mirror_.bytes().substr(selectionStart(), selectionLength());
}

void QtEditorView::insertAtSelection(const QString& text) {
    QTextCursor cursor = edit_.textCursor();
    cursor.insertText(text);
    edit_.setTextCursor(cursor);
}

// The given bytes go to the mirror as they are, line breaks and stray bytes included.
void QtEditorView::replaceSelection(const std::string& gbk) {
    QTextCursor cursor = edit_.textCursor();
    const auto from = static_cast<std::size_t>(cursor.selectionStart());
    const auto removed = static_cast<std::size_t>(cursor.selectionEnd()) - from;
    if (removed == 0 && gbk.empty()) return;
    const QString shown = QStringFromEditorBytes(gbk);
    quiet_ = true;
    cursor.insertText(shown);
    quiet_ = false;
    edit_.setTextCursor(cursor);
    const auto length = static_cast<std::size_t>(DocumentLength(*edit_.document()));
    if (length != mirror_.units() - removed + static_cast<std::size_t>(shown.size()) ||
        !mirror_.replace(from, removed, gbk) || mirror_.units() != length)
        resync();
    if (changed_) changed_();
}

void QtEditorView::deleteSelection() {
    QTextCursor cursor = edit_.textCursor();
    cursor.removeSelectedText();
    edit_.setTextCursor(cursor);
}

void QtEditorView::pasteClipboard() {
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty()) insertAtSelection(text);
}

void QtEditorView::selectAll() {
    edit_.selectAll();
}

bool QtEditorView::isEnabled() const {
    return edit_.isEnabledTo(edit_.parentWidget());
}

void QtEditorView::setEnabled(bool enabled) {
    edit_.setEnabled(enabled);
}

void QtEditorView::alignLeft() {
    QTextOption option = edit_.document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    edit_.document()->setDefaultTextOption(option);
}

void QtEditorView::focus() {
    edit_.setFocus(Qt::OtherFocusReason);
}

void QtEditorView::paintNow() {
    edit_.viewport()->repaint();
}

void QtEditorView::setFontSize(int points) {
    if (points <= 0) return;
    fontSize_ = points;
    QFont font = edit_.font();
    font.setPointSize(points);
    edit_.setFont(font);
}

void QtEditorView::setTextColour(Colour c) {
    textColour_ = c;
    QPalette palette = edit_.palette();
    palette.setColor(QPalette::Active, QPalette::Text, QColorOf(c));
    palette.setColor(QPalette::Inactive, QPalette::Text, QColorOf(c));
    // A disabled editor shows the welcome text, to be read in the colour chosen for it.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColorOf(c));
    edit_.setPalette(palette);
}

void QtEditorView::setBackColour(Colour c) {
    backColour_ = c;
    QPalette palette = edit_.palette();
    palette.setColor(QPalette::Base, QColorOf(c));
    edit_.setPalette(palette);
    setTextColour(textColour_);
    styleScrollBars();
}

// The stock scroll bars are light whatever the ground; these take the editor's ground, with
// a handle that shows against it.
void QtEditorView::styleScrollBars() {
    const QColor ground = QColorOf(backColour_);
    const QColor handle = EdgeOn(ground);
    const QString sheet =
        QStringLiteral(
            "QScrollBar{background:%1;border:none;margin:0;}"
            "QScrollBar:vertical{width:12px;}QScrollBar:horizontal{height:12px;}"
            "QScrollBar::handle{background:%2;border-radius:4px;margin:2px;}"
            "QScrollBar::handle:vertical{min-height:24px;}"
            "QScrollBar::handle:horizontal{min-width:24px;}"
            "QScrollBar::handle:hover{background:%3;}"
            "QScrollBar::add-line,QScrollBar::sub-line{width:0;height:0;border:none;}"
            "QScrollBar::add-page,QScrollBar::sub-page{background:none;}")
            .arg(ground.name(), handle.name(), Mix(handle, ground, 0.8).name());
    edit_.verticalScrollBar()->setStyleSheet(sheet);
    edit_.horizontalScrollBar()->setStyleSheet(sheet);
}

Rect QtEditorView::geometry() const {
    const QRect r = edit_.geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void QtEditorView::setGeometry(const Rect& r) {
    edit_.setGeometry(r.x, r.y, r.width, r.height);
}

int QtEditorView::frameInset() const {
    return edit_.frameWidth();
}

// The same picture again (each resize of the window hands it over) is not decoded again.
bool QtEditorView::setBackgroundPicture(const std::string& bytes, int originX, int originY) {
    const QByteArrayView given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!pictureGround_ || given != pictureBytes_) {
        pictureBytes_ = given.toByteArray();
        const QImage image = DecodePicture(pictureBytes_);
        picture_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
    }
    pictureOrigin_ = QPoint(originX, originY);
    if (!pictureGround_) startPictureGround();
    edit_.viewport()->update();
    return !picture_.isNull();
}

void QtEditorView::startPictureGround() {
    pictureGround_ = true;
    QWidget* viewport = edit_.viewport();
    viewport->installEventFilter(this);
    // Every pixel is painted from the picture or the button face, the text over it.
    viewport->setAutoFillBackground(false);
    viewport->setAttribute(Qt::WA_OpaquePaintEvent);
    // A scroll moves the pixels already drawn, picture and all: the whole area is drawn anew.
    for (QScrollBar* bar : {edit_.verticalScrollBar(), edit_.horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, viewport, qOverload<>(&QWidget::update));
}

void QtEditorView::clearBackgroundPicture() {
    if (!pictureGround_) return;
    pictureGround_ = false;
    pictureBytes_.clear();
    picture_ = QPixmap();
    QWidget* viewport = edit_.viewport();
    viewport->removeEventFilter(this);
    viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
    viewport->setAutoFillBackground(true);
    for (QScrollBar* bar : {edit_.verticalScrollBar(), edit_.horizontalScrollBar()})
        disconnect(bar, &QScrollBar::valueChanged, viewport, qOverload<>(&QWidget::update));
    viewport->update();
}

// Runs before the widget's own painting, which draws the text without a ground of its own.
bool QtEditorView::eventFilter(QObject* watched, QEvent* event) {
    if (pictureGround_ && event->type() == QEvent::Paint && watched == edit_.viewport())
        paintPictureGround(static_cast<QPaintEvent*>(event)->rect());
    return QObject::eventFilter(watched, event);
}

void QtEditorView::paintPictureGround(const QRect& area) {
    QWidget* viewport = edit_.viewport();
    QPainter painter(viewport);
    painter.fillRect(area, QGuiApplication::palette().color(QPalette::Button));
    if (picture_.isNull()) return;
    const QRect source = QRect(pictureOrigin_, viewport->size()) & picture_.rect();
    if (!source.isEmpty()) painter.drawPixmap(source.topLeft() - pictureOrigin_, picture_, source);
}

}  // namespace kalamo
