#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ui/layouts/window_layout.h"
#include "ui/qt/control_events.h"
#include "ui/qt/event_relay.h"
#include "ui/qt/pending_controls.h"

class QTabWidget;
class QTimer;

namespace kalamo {

class QtEditorView;
class StatusParts;

// A window built from its layout table: every control at its place with its text and
// states, its timers running, its edit boxes seen through editor views. It reports size
// changes, moves, closing, drops and becoming the active window (got focus) to the logic;
// its controls report through ControlEvents.
//
// A window made with Controls::OnFirstUse is only its frame until it is shown or one of its
// controls is asked for: start-up then pays nothing for the windows it does not show. A layout
// with a timer running from the start is built at once, so that the timer ticks as before.
// With Controls::HiddenGroupsOnFirstUse the window is made at once but for the controls of
// its hidden top-level group boxes: those are made when the group is shown or one of them is
// asked for something their kept state cannot answer (PendingControls).
class LayoutWindow : public QWidget, private EventSink {
    Q_OBJECT
  public:
    enum class Controls { Now, HiddenGroupsOnFirstUse, OnFirstUse };
    LayoutWindow(const WindowSpec& spec, const EventRelay& relay,
                 Controls controls = Controls::Now);
    ~LayoutWindow() override;

    bool controlsBuilt() const { return built_; }
    // False while the controls of this hidden top-level group are not made yet.
    bool groupBuilt(const std::string& group) const { return !unmadeGroups_.count(group); }
    void setVisible(bool visible) override;

    const std::string& name() const { return spec_.name; }
    const WindowSpec& spec() const { return spec_; }
    const ControlSpec* controlSpec(const std::string& control) const;
    QWidget* widget(const std::string& control) const;
    QtEditorView* editorView(const std::string& control) const;
    StatusParts* statusParts() const;
    ControlEvents& controlEvents() { return events_; }

    std::string text(const std::string& control) const;
    void setText(const std::string& control, const std::string& gbk);
    bool isControlVisible(const std::string& control) const;
    void setControlVisible(const std::string& control, bool visible);
    bool isControlEnabled(const std::string& control) const;
    void setControlEnabled(const std::string& control, bool enabled);
    bool isChecked(const std::string& control) const;
    void setChecked(const std::string& control, bool checked);
    int listIndex(const std::string& control) const;
    void setListIndex(const std::string& control, int index);
    Colour pickerColour(const std::string& control) const;
    void setPickerColour(const std::string& control, Colour colour);
    Colour textColour(const std::string& control) const;
    void setTextColour(const std::string& control, Colour colour);
    void setBackColour(const std::string& control, Colour colour);
    void setStateColour(const std::string& control, ButtonState state, bool fill, Colour colour);
    // Places are in the parent's coordinates, as the layout gives them.
    Rect place(const std::string& control) const;
    void setPlace(const std::string& control, const Rect& place);
    void selectTabPage(const std::string& tabControl, int page);
    int selectedTabPage(const std::string& tabControl) const;

    int timerPeriod(const std::string& timer) const;
    void setTimerPeriod(const std::string& timer, int milliseconds);

    // Drops anywhere over the window reach the logic as drops on `target`.
    void acceptDrops(const std::string& target);
    // Reports a change of size or place that a hidden widget cannot report itself yet.
    void reportPlace();
    // From a handler of the will-be-destroyed event: the window stays open.
    void cancelClose() { closeCancelled_ = closing_; }
    // Drawn unscaled from the top-left corner over the ground colour; bytes that do not decode
    // take it away. True when they decoded.
    bool setBackgroundPicture(const QByteArray& bytes);
    bool hasBackgroundPicture() const { return !backgroundPicture_.isNull(); }

  signals:
    // The window was hidden or closed (not minimised).
    void hidden();

  protected:
    // Runs before the logic hears of a new size.
    virtual void sizeChanged() {}
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void handle(const UiEvent& event) override;
    void ensureBuilt() const;
    void build();
    void findHiddenGroups();
    // The control's group when that is not made yet, else nullptr.
    const std::string* unmadeGroupOf(const std::string& control) const;
    // The control's layout entry while its group is unmade, so that its kept state answers.
    const ControlSpec* keptSpec(const std::string& control) const;
    void buildGroup(const std::string& group);
    void make(const ControlSpec& control);
    void handOverPending(const ControlSpec& control, bool pages);
    void keepDropsForTheWindow(QWidget& w);
    void giveLabelsBuddies();
    void addControl(const ControlSpec& spec);
    void addTabPage(const ControlSpec& spec);
    void addTimer(const ControlSpec& spec);
    QWidget* parentFor(const ControlSpec& spec);
    QTabWidget* tabControlOf(const ControlSpec& page) const;
    QPoint pageLift(const ControlSpec& control) const;
    void placePageControls(QWidget& page);
    void send(EventKind kind) const;
    bool refuseForeignDrag(QObject* watched, QEvent* event) const;
    QWidget* editBoxOf(const QObject* source) const;

    const WindowSpec spec_;
    const EventRelay& relay_;
    // The controls report through here; what they raise while being built is no user's doing.
    EventRelay controlRelay_;
    bool built_ = false;
    bool building_ = false;
    const Controls mode_;
    std::map<std::string, std::string> groupOf_;  // a control of a hidden group, its group
    std::set<std::string> unmadeGroups_;
    PendingControls pending_;
    ControlEvents events_;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, QTimer*> timers_;
    std::map<QWidget*, QPoint> pageLifts_;  // how far a page's controls are lifted
    std::map<std::string, std::unique_ptr<QtEditorView>> editors_;
    std::unique_ptr<StatusParts> statusParts_;
    std::string dropTarget_;
    std::set<QWidget*> ownDragsOnly_;  // edit boxes' viewports that take their own drags only
    QSize reportedSize_;
    QPoint reportedPos_;
    bool closing_ = false;
    bool closeCancelled_ = false;
    QPixmap backgroundPicture_;
};

}  // namespace kalamo
