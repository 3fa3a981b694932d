#pragma once

#include <cstddef>
#include <string>

#include "ui/ui_types.h"

namespace kalamo {

// The editor 编辑框1 as the logic sees it: GBK text with "\r\n" line breaks;
// every position and length counts bytes of that text.
class EditorView {
  public:
    virtual ~EditorView() = default;

    // The text as it is now; the reference holds until the text next changes.
    virtual const std::string& text() const = 0;
    virtual void setText(std::string gbk) = 0;
    virtual std::size_t textLength() const = 0;

    virtual std::size_t selectionStart() const = 0;
    virtual std::size_t selectionLength() const = 0;
    // Setting the start alone puts the caret there with nothing selected.
    virtual void setSelectionStart(std::size_t start) = 0;
    virtual void setSelectionLength(std::size_t length) = 0;
    virtual std::string selectedText() const = 0;
    virtual void replaceSelection(const std::string& gbk) = 0;
    virtual void deleteSelection() = 0;
    virtual void pasteClipboard() = 0;
    virtual void selectAll() = 0;

    virtual bool isEnabled() const = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void alignLeft() = 0;
    virtual void focus() = 0;
    // Paints the editor now, before a long task keeps the event loop from doing it.
    virtual void paintNow() = 0;

    virtual int fontSize() const = 0;
    virtual void setFontSize(int points) = 0;
    virtual Colour textColour() const = 0;
    virtual void setTextColour(Colour c) = 0;
    virtual Colour backColour() const = 0;
    virtual void setBackColour(Colour c) = 0;

    virtual Rect geometry() const = 0;
    virtual void setGeometry(const Rect& r) = 0;

    // Background picture.
    // How far inside its geometry the text area begins: the width of the editor's frame.
    virtual int frameInset() const = 0;
    // From now on the text area's ground is the picture in `bytes` (a picture file's whole
    // bytes), unscaled, with the picture's point (originX, originY) at the area's top-left
    // corner and the button-face colour where the picture does not reach. The text is drawn
    // over it without a ground of its own, and scrolls while the picture stays. Bytes that
    // do not decode give the button-face colour all over. True when they decoded.
    virtual bool setBackgroundPicture(const std::string& bytes, int originX, int originY) = 0;
    // The text area's own ground colour again, as before the first picture.
    virtual void clearBackgroundPicture() = 0;
};

}  // namespace kalamo
