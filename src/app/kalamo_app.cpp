/*
 * Builds the program's whole event routing and runs its life cycle. The constructor calls each
 * route method once, and each adds rows to router: a window, a control, an event kind and an
 * action that calls one of the member parts. All the parts share the Kalamo k. onCreated, onShown,
 * onWillBeDestroyed and onTerminateRequested run start-up, the recovery offer and shut-down in a
 * fixed order. An orderly close can be cancelled and leave the window open; a terminate request
 * cannot.
 */
#include "app/kalamo_app.h"

#include "base/gbk.h"
#include "ui/layouts/background_window_layout.h"
#include "ui/layouts/first_run_layouts.h"
#include "ui/layouts/main_menus.h"
#include "ui/layouts/tool_window_layouts.h"
#include "ui/layouts/window_layout.h"

namespace kalamo {

namespace {
// The key code that the chapter-name box reacts to; any other key pressed there is ignored.
constexpr int kVkEnter = 13;
}  // namespace

// o_ is set in the initializer list before the body runs, so routeSettingsPanel can already read
// o_.tasks when the constructor reaches it.
KalamoApp::KalamoApp(Kalamo& kalamo, PartOverrides overrides) : k(kalamo), o_(overrides) {
    routeMenus();
    routeControls();
    routeHotkeys();
    routePasswordWindow();
    routeFindReplace();
    routeEditorKeys();
    routePhraseWindow();
    routeTextChanged();
    routeStatisticsWindow();
    routeBackupAndClock();
    routeLists();
    routeSettingsPanel();
    routeTools();
    routeBackgroundWindow();
    routeAppearance();
    routeFirstRun();
    routeWritingRecord();
}

void KalamoApp::onCreated() {
    // The run marker's folder lies in the data folder: made first, that folder would take the
    // umask's mode instead of being private. Start-up prepares again and reports a failure.
    k.s.places.prepare();
    // Noted after prepare() and before RunStartUp; both ending paths below clear it again with
    // NoteEnded.
    recovery.NoteRunning();
    startUp.RunStartUp();
}

void KalamoApp::onShown() {
    // Recovery is offered from the shown event, not from onCreated, so any offer comes once the
    // main window is on screen.
    recovery.OfferRecovery();
}

void KalamoApp::onWillBeDestroyed() {
    // Set once onTerminateRequested has already run its quiet shut-down, so the close it then
    // causes skips the orderly one.
    if (k.endWithoutShutDown) return;
    // Raised only while RunShutDown runs. If that call says no, the flag drops back at the cancel
    // branch.
    k.ending = true;
    if (startUp.RunShutDown()) {
        // Only after a shut-down that went through: flush the record, finish the transfer, then
        // mark the run ended. This is the same order the terminate path uses.
        record.flush();
        transfer.OnProgramEnding();
        recovery.NoteEnded();
        return;
    }
    // The shut-down was refused, so the program is not ending. The flag is lowered and the pending
    // close of the main window is cancelled.
    k.ending = false;
    k.s.ui.cancelClose(kMainWindow);
}

// Also while an orderly close is asking its questions: the text is rescued all the same.
void KalamoApp::onTerminateRequested() {
    // Makes a second terminate request, or one after an earlier terminate, do nothing.
    if (k.endWithoutShutDown) return;
    // The quiet form runs here, with no questions to answer, even if an orderly close is part way
    // through.
    startUp.RunQuietShutDown();
    record.flush();
    transfer.OnProgramEnding();
    recovery.NoteEnded();
    // Both flags are set before the windows close below, so the WillBeDestroyed raised by closing
    // the main window returns at once instead of starting the orderly shut-down.
    k.ending = true;
    k.endWithoutShutDown = true;
    // Asked to end while the first run is on screen: its windows go first, and start-up ends.
    for (const char* window : {kAgreementWindow, kWizardWindow})
        if (k.s.ui.isWindowVisible(window)) k.s.ui.closeWindow(window);
    k.s.ui.closeWindow(kMainWindow);
}

void KalamoApp::routeMenus() {
    // Menu rows ignore the event; the wrapper drops it and calls the bare action.
    auto menu = [this](const std::string& id, std::function<void()> action) {
        router.add({kMainWindow, id, EventKind::MenuChosen,
                    [action = std::move(action)](const UiEvent&) { action(); }});
    };
    menu(kMenuNewWindow, [this] { openNewWindow(); });
    // Each writing mode has a "new" item and a "write" item, and both start the same mode.
    // modeItems and starts must stay in the same order. For example, i = 2 routes kMenuNewDiary
    // and kMenuWriteDiary to StartDiary.
    const std::pair<const char*, const char*> modeItems[] = {
        {kMenuNewTemporary, kMenuWriteTemporary},
        {kMenuNewArticle, kMenuWriteArticle},
        {kMenuNewDiary, kMenuWriteDiary},
        {kMenuNewSchedule, kMenuWriteSchedule},
        {kMenuNewShoppingList, kMenuWriteShoppingList}};
    const std::function<void()> starts[] = {
        [this] { modes.StartTemporaryText(); }, [this] { modes.StartArticle(); },
        [this] { modes.StartDiary(); }, [this] { modes.StartSchedule(); },
        [this] { modes.StartShoppingList(); }};
    // The count 5 must match the length of both arrays above.
    for (int i = 0; i < 5; ++i) {
        menu(modeItems[i].first, starts[i]);
        menu(modeItems[i].second, starts[i]);
    }
    menu(kMenuOpenFile, [this] { opener.OpenDocument({}); });
    menu(kMenuInsertSchedule, [this] { scheduleWindow.Open(); });
    menu(kMenuInsertTime, [this] { insertions.InsertCurrentTime(TimeVariant::Menu); });
    menu(kMenuInsertDivider, [this] { insertions.InsertDivider(); });
    menu(kMenuFind, [this] { findReplace.OpenFindWindow(); });
    menu(kMenuReplace, [this] { findReplace.OpenReplaceWindow(); });
    menu(kMenuLargeFont, [this] { keyCommands.ToggleLargeFont(LargeFontVariant::Menu); });
    menu(kMenuSimplifiedTraditional, [this] { conversion.Open(); });
    menu(kMenuPhraseKeys, [this] { phraseWindow.Open(); });
    menu(kMenuCalculate, [this] { insertions.EvaluateExpression(); });
    menu(kMenuRandomName, [this] { names.Open(); });
    menu(kMenuRecoverDrafts, [this] { backup.OpenBackupFolder(); });
    menu(kMenuTranslate, [this] { translation.Open(); });
    menu(kMenuBackground, [this] { appearance.OpenBackgroundWindow(); });
    menu(kMenuPrint, [this] { backup.PrintText(); });
    menu(kMenuTransfer, [this] { transfer.Open(); });
    menu(kMenuStartRecording, [this] { recorder.StartRecording(); });
    // The same opener as the file item, but limited to the wave-file filter.
    menu(kMenuOpenRecording, [this] { opener.OpenDocument({}, DocumentOpener::kWaveFiles); });
    menu(kMenuWriteRecoverDrafts, [this] { backup.OpenBackupFolder(); });
    menu(kMenuStatistics, [this] { settingsPanel.ToggleStatisticsOption(); });
    menu(kMenuRecord, [this] { recordWindow.Open(); });
    menu(kMenuAppCentreHome, [this] { settingsPanel.ShowAppCentre(); });
    menu(kMenuClearEditing, [this] { modes.ClearEditing(); });
    menu(kMenuSettings, [this] { settingsPanel.ToggleSettingsPanel(); });
    // Exit closes the main window rather than ending the process, so the WillBeDestroyed row in
    // routeControls decides what happens, and the close may still be cancelled.
    menu(kMenuExit, [this] { k.s.ui.closeWindow(kMainWindow); });
}

void KalamoApp::routeControls() {
    on(kMainWindow, {}, EventKind::WillBeDestroyed, [this] { onWillBeDestroyed(); });
    on(kMainWindow, {}, EventKind::TerminateRequested, [this] { onTerminateRequested(); });
    // The statistics window is docked again after the main window has taken its new size, and
    // again on every move below.
    on(kMainWindow, {}, EventKind::SizeChanged, [this] {
        window.onSizeChanged();
        statistics.dock();
    });
    on(kMainWindow, {}, EventKind::Moved, [this] { statistics.dock(); });
    on(kMainWindow, {}, EventKind::TrayLeftClick, [this] { window.onTrayLeftClick(); });
    on(kMainWindow, {}, EventKind::TrayRightClick, [this] { window.onTrayRightClick(); });
    on(kMainWindow, "开始按钮", EventKind::LeftPress, [this] { k.s.ui.popupMenu(kMenuStart); });
    on(kMainWindow, "章节名称提示", EventKind::LeftPress, [this] { k.s.ui.popupMenu(kMenuStart); });
    on(kMainWindow, "标题栏", EventKind::LeftPress, [this] { window.onTitlePressed(); });
    on(kMainWindow, "标题栏", EventKind::DoubleClick, [this] { window.onTitleDoubleClicked(); });
    on(kMainWindow, "最小化按钮1", EventKind::LeftPress, [this] { window.onMinimisePressed(); });
    on(kMainWindow, "关闭按钮", EventKind::LeftPress, [this] { window.onClosePressed(); });
    for (const ResizeGrip& g : kResizeGrips) {
        // The edge is copied into each action, so every grip row keeps its own edge and does not
        // depend on the loop variable.
        ResizeEdge edge = g.edge;
        on(kMainWindow, g.control, EventKind::LeftPress,
           [this, edge] { window.onGripPressed(edge); });
    }
    on(kMainWindow, "状态条1", EventKind::LeftPress, [this] { statistics.setShown(true); });
    on(kMainWindow, "开始书写按钮", EventKind::Click, [this] { modes.ToggleWriting(false); });
    on(kMainWindow, "开始书写按钮", EventKind::RightPress, [this] { modes.ShowWritingMenu(); });
    // Routed directly because the action needs the key. Enter toggles writing the same way the
    // start-writing button does, then hands the focus back to the editor.
    router.add({kMainWindow, "章节名称", EventKind::KeyPress, [this](const UiEvent& e) {
                    if (e.key != kVkEnter) return;
                    modes.ToggleWriting(false);
                    k.s.editor.focus();
                }});
    // The one drop target takes both dropped files and dropped text, each from its own field of
    // the event.
    router.add({kMainWindow, "拖放对象1", EventKind::FilesDropped,
                [this](const UiEvent& e) { opener.OnFilesDropped(e.files); }});
    router.add({kMainWindow, "拖放对象1", EventKind::TextDropped,
                [this](const UiEvent& e) { opener.OnTextDropped(e.text); }});
    on(kMainWindow, "录音按钮", EventKind::LeftPress, [this] { recorder.OnRecordButtonPressed(); });
    on(kMainWindow, "保存设置", EventKind::Click, [this] { settingsPanel.ApplyAndSaveSettings(); });
    on(kMainWindow, "透明标签1", EventKind::LeftPress,
       [this] { settingsPanel.HideSettingsPanel(); });
}

void KalamoApp::routeHotkeys() {
    // F8 only shows the settings panel, while the menu item toggles it. F9 is the same clear as
    // the menu item, and F4 and F6 open the schedule and shopping windows.
    router.addHotkey(&k.hotkeys.f8, [this] { settingsPanel.ShowSettingsPanel(); });
    router.addHotkey(&k.hotkeys.f9, [this] { modes.ClearEditing(); });
    router.addHotkey(&k.hotkeys.f1, [this] { settingsPanel.ShowSupportPage(); });
    router.addHotkey(&k.hotkeys.f4, [this] { scheduleWindow.Open(); });
    router.addHotkey(&k.hotkeys.f6, [this] { shoppingWindow.Open(); });
}

void KalamoApp::routePasswordWindow() {
    router.add({kPasswordWindow, "信息2", EventKind::Click,
                [this](const UiEvent&) { passwordWindow.OnConfirmClicked(); }});
    router.add({kPasswordWindow, "编辑框1", EventKind::KeyPress,
                [this](const UiEvent& e) { passwordWindow.OnEditKey(e.key); }});
}

void KalamoApp::openNewWindow() {
    // A new window is a second process of the same executable, started with no arguments, not a
    // second window in this process.
    k.s.ui.startProcess(k.s.paths.executablePath(), {});
}

void KalamoApp::routeFindReplace() {
    // This local on hides the member on in this method. It takes a FindReplace member function
    // with no arguments and calls it on findReplace.
    auto on = [this](const char* window, const char* control, EventKind kind,
                     void (FindReplace::*action)()) {
        router.add(
            {window, control, kind, [this, action](const UiEvent&) { (findReplace.*action)(); }});
    };
    on(kFindWindow, "编辑框1", EventKind::TextChanged, &FindReplace::OnFindTextChanged);
    on(kFindWindow, "按钮1", EventKind::Click, &FindReplace::OnFindNextClicked);
    on(kFindWindow, "按钮2", EventKind::Click, &FindReplace::OnFindCancelled);
    // Rows with an empty control, here and in the methods below, take events of the window as a
    // whole.
    on(kFindWindow, "", EventKind::WillBeDestroyed, &FindReplace::OnFindClosing);
    // The key handler needs the event's key, so it cannot go through the member-pointer helper
    // above.
    router.add({kFindWindow, "编辑框1", EventKind::KeyPress,
                [this](const UiEvent& e) { findReplace.OnFindKey(e.key); }});
    on(kReplaceWindow, "编辑框1", EventKind::TextChanged, &FindReplace::OnReplaceTextChanged);
    on(kReplaceWindow, "按钮1", EventKind::Click, &FindReplace::OnReplaceFindNextClicked);
    on(kReplaceWindow, "按钮2", EventKind::Click, &FindReplace::OnReplaceClicked);
    on(kReplaceWindow, "按钮3", EventKind::Click, &FindReplace::OnReplaceAllClicked);
    on(kReplaceWindow, "按钮4", EventKind::Click, &FindReplace::OnReplaceCancelled);
}

// Every key that reaches the editor; the window's shortcuts have taken theirs before.
void KalamoApp::routeEditorKeys() {
    // Keys arrive with their modifiers, and keyCommands decides what each one means.
    router.add({kMainWindow, "编辑框1", EventKind::KeyPress,
                [this](const UiEvent& e) { keyCommands.onEditorKey(e.key, e.modifiers); }});
}

void KalamoApp::routePhraseWindow() {
    router.add({kMainWindow, "快捷键输入", EventKind::Click,
                [this](const UiEvent&) { phraseWindow.Open(); }});
    router.add({kPhraseWindow, "快捷键", EventKind::ListChosen,
                [this](const UiEvent&) { phraseWindow.OnListChosen(); }});
    router.add({kPhraseWindow, "保存设置", EventKind::Click,
                [this](const UiEvent&) { phraseWindow.OnSaveClicked(); }});
}

// Every change of the editor's text, in this order: the counts, the backup, the daily keys.
void KalamoApp::routeTextChanged() {
    router.add({kMainWindow, "编辑框1", EventKind::TextChanged,
                [this](const UiEvent&) { textChanged.onTextChanged(); }});
    // The pacing timer's tick goes to the same textChanged object as the text changes.
    router.add({kMainWindow, kPacingTimer, EventKind::TimerTick,
                [this](const UiEvent&) { textChanged.onTick(); }});
}

void KalamoApp::routeStatisticsWindow() {
    // Whenever the statistics window gets the focus, it hands the focus back.
    router.add({kStatisticsWindow, "", EventKind::GotFocus,
                [this](const UiEvent&) { statistics.handFocusBack(); }});
}

void KalamoApp::routeBackupAndClock() {
    router.add({kMainWindow, "丢稿找回按钮", EventKind::Click,
                [this](const UiEvent&) { backup.OpenBackupFolder(); }});
    router.add({kMainWindow, "自动保存", EventKind::CheckClicked,
                [this](const UiEvent&) { backup.onOptionClicked(); }});
    // One tick of this main-window clock drives four parts in turn: the writing clock, the record,
    // the record window, and the watch for a waiting transfer.
    router.add({kMainWindow, "时钟2", EventKind::TimerTick, [this](const UiEvent&) {
                    writingClock.onTick();
                    record.onTick();
                    recordWindow.OnClockTick();
                    transfer.WatchForTransfer();
                }});
}

// The schedule and shopping windows and the transfer window; their openings are routed with
// the menus, the hotkeys and the writing clock.
void KalamoApp::routeLists() {
    // Unlike the member on, this local helper passes the event through, because some of the
    // handlers below need its key.
    auto on = [this](const char* window, const char* control, EventKind kind,
                     std::function<void(const UiEvent&)> action) {
        router.add({window, control, kind, std::move(action)});
    };
    on(kScheduleWindow, "开始书写按钮", EventKind::Click,
       [this](const UiEvent&) { scheduleWindow.OnAddClicked(); });
    on(kScheduleWindow, "编辑框3", EventKind::KeyPress,
       [this](const UiEvent& e) { scheduleWindow.OnContentKey(e.key); });
    // The box name is captured, so one handler can tell which of the two time boxes was pressed.
    for (const char* box : {"编辑框1", "编辑框2"})
        on(kScheduleWindow, box, EventKind::LeftPress,
           [this, box](const UiEvent&) { scheduleWindow.OnTimeBoxPressed(box); });
    on(kShoppingWindow, "开始书写按钮", EventKind::Click,
       [this](const UiEvent&) { shoppingWindow.OnAddClicked(); });
    on(kShoppingWindow, "开始书写按钮1", EventKind::Click,
       [this](const UiEvent&) { shoppingWindow.OnTotalClicked(); });
    // Both number boxes share one key handler, and it is not told which box the key came from.
    for (const char* box : {"编辑框1", "编辑框2"})
        on(kShoppingWindow, box, EventKind::KeyPress,
           [this](const UiEvent& e) { shoppingWindow.OnNumberBoxKey(e.key); });
    on(kShoppingWindow, "编辑框1", EventKind::LeftPress,
       [this](const UiEvent&) { shoppingWindow.OnPriceBoxPressed(); });
    // The quantity box reacts both to a press and to getting the focus, for example when reached
    // with Tab.
    for (EventKind kind : {EventKind::LeftPress, EventKind::GotFocus})
        on(kShoppingWindow, "编辑框2", kind,
           [this](const UiEvent&) { shoppingWindow.OnQuantityBoxEntered(); });
    // Buttons 1 and 2 send and buttons 3 and 4 receive, each pair passing false and then true.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"保存设置1", [this] { transfer.OnSendClicked(false); }},
        {"保存设置2", [this] { transfer.OnSendClicked(true); }},
        {"保存设置3", [this] { transfer.OnReceiveClicked(false); }},
        {"保存设置4", [this] { transfer.OnReceiveClicked(true); }}};
    for (const auto& [button, action] : buttons)
        on(kTransferWindow, button, EventKind::Click,
           [action = action](const UiEvent&) { action(); });
    // This main-window button opens the transfer window. The conversion window is opened by 繁简转换按钮
    // in routeTools.
    on(kMainWindow, "繁简转换按钮1", EventKind::Click, [this](const UiEvent&) { transfer.Open(); });
    on(kTransferWindow, "时钟1", EventKind::TimerTick,
       [this](const UiEvent&) { transfer.OnPollTick(); });
    on(kTransferWindow, "", EventKind::WillBeDestroyed,
       [this](const UiEvent&) { transfer.OnClosing(); });
}

void KalamoApp::routeSettingsPanel() {
    // The task board is chosen once, at construction, and captured by reference. Whichever object
    // pick returns must therefore outlive the router's rows.
    TaskBoard& tasks = pick(o_.tasks, taskBoard);
    router.add({kMainWindow, "刷新任务按钮", EventKind::Click,
                [&tasks](const UiEvent&) { tasks.refresh(); }});
}

}  // namespace kalamo

namespace kalamo {

void KalamoApp::routeTools() {
    on(kMainWindow, "随机取名按钮", EventKind::Click, [this] { names.Open(); });
    on(kMainWindow, "划词翻译按钮", EventKind::Click, [this] { translation.Open(); });
    on(kMainWindow, "繁简转换按钮", EventKind::Click, [this] { conversion.Open(); });
    // Replacing and restoring the system text editor are two separate buttons, each with one call.
    on(kMainWindow, "替换系统记事本按钮", EventKind::Click,
       [this] { defaultEditor.ReplaceSystemEditor(); });
    on(kMainWindow, "还原系统记事本按钮", EventKind::Click,
       [this] { defaultEditor.RestoreSystemEditor(); });
    on(kMainWindow, "博客渠道更新按钮", EventKind::Click,
       [this] { updateChecker.OpenLatestDownload(); });
    // The authors' pages and the outside tools are not online: each link opens the user guide.
    for (const char* link :
         {"官方博客按钮", "使用帮助按钮", "开源按钮", "称号说明按钮", "邮箱订阅按钮",
          "联系作者按钮", "超级链接框1", "手写查字按钮1", "手写查字按钮2", "手写查字按钮3"})
        on(kMainWindow, link, EventKind::Click, [this] { links.OpenHomePage(); });
    // Each kind of name has one button that draws a name and one that copies it.
    on(kNameWindow, "保存设置8", EventKind::Click, [this] { names.DrawPersonName(); });
    on(kNameWindow, "保存设置9", EventKind::Click, [this] { names.CopyPersonName(); });
    on(kNameWindow, "保存设置13", EventKind::Click, [this] { names.DrawPlaceName(); });
    on(kNameWindow, "保存设置14", EventKind::Click, [this] { names.CopyPlaceName(); });
    on(kTranslationWindow, "时钟1", EventKind::TimerTick, [this] { translation.OnTick(); });
    // The translation window's button inserts the result, even though it bears the conversion
    // button's name.
    on(kTranslationWindow, "繁简转换按钮", EventKind::Click,
       [this] { translation.OnInsertClicked(); });
    on(kTranslationWindow, "", EventKind::WillBeDestroyed, [this] { translation.OnClosing(); });
    on(kPlayerWindow, "音乐相关1", EventKind::Click, [this] { playerWindow.OnOpenClicked(); });
    on(kPlayerWindow, "音乐相关2", EventKind::Click, [this] { playerWindow.OnPlayPauseClicked(); });
    on(kPlayerWindow, "音乐相关3", EventKind::Click, [this] { playerWindow.OnStopClicked(); });
    on(kPlayerWindow, "", EventKind::WillBeDestroyed, [this] { playerWindow.OnClosing(); });
    on(kConversionWindow, "转化为简体", EventKind::Click,
       [this] { conversion.OnToSimplifiedClicked(); });
    on(kConversionWindow, "转化为繁体", EventKind::Click,
       [this] { conversion.OnToTraditionalClicked(); });
}

}  // namespace kalamo

namespace kalamo {

// Opened by the menu item (with the menus) and by the settings panel's button.
void KalamoApp::routeBackgroundWindow() {
    on(kMainWindow, "进入个性化", EventKind::Click, [this] { appearance.OpenBackgroundWindow(); });
    // The plain-colour choice, browsing for a picture and confirming all go to backgroundPicture,
    // while opening the window goes through appearance.
    on(kBackgroundWindow, "纯色选项", EventKind::CheckClicked,
       [this] { backgroundPicture.OnPlainColourClicked(); });
    on(kBackgroundWindow, "保存设置1", EventKind::Click,
       [this] { backgroundPicture.OnBrowseClicked(); });
    on(kBackgroundWindow, "保存设置", EventKind::Click,
       [this] { backgroundPicture.OnConfirmClicked(); });
}

// The theme page's choices and the two window options.
void KalamoApp::routeAppearance() {
    on(kMainWindow, "颜色", EventKind::ColourChanged, [this] { looks.OnColourChanged(); });
    on(kMainWindow, "按钮类型", EventKind::ListChosen, [this] { looks.OnThemeChosen(); });
    on(kMainWindow, "顶图类型", EventKind::ListChosen, [this] { looks.OnTopPictureChosen(); });
    on(kMainWindow, "文本颜色", EventKind::ListChosen, [this] { looks.OnTextColourChosen(); });
    // The translucency handler is given the window part, the only appearance action here that
    // takes an argument.
    on(kMainWindow, "透明化选择", EventKind::CheckClicked,
       [this] { looks.OnTranslucencyClicked(window); });
    on(kMainWindow, "总在最前选择", EventKind::CheckClicked,
       [this] { looks.OnAlwaysOnTopClicked(); });
}

void KalamoApp::routeFirstRun() {
    on(kWizardWindow, "保存设置", EventKind::Click, [this] { wizard.OnViewAgreementClicked(); });
    on(kWizardWindow, "保存设置2", EventKind::Click, [this] { wizard.OnTutorialClicked(); });
    on(kWizardWindow, "关闭按钮", EventKind::LeftPress, [this] { wizard.OnCloseClicked(); });
    on(kWizardWindow, "保存设置1", EventKind::Click, [this] { wizard.OnStartClicked(); });
    // The wizard's own timer drives its fade.
    on(kWizardWindow, "时钟1", EventKind::TimerTick, [this] { wizard.OnFadeTick(); });
    on(kAgreementWindow, "保存设置", EventKind::Click, [this] { agreement.OnAcceptClicked(); });
    on(kAgreementWindow, "保存设置1", EventKind::Click, [this] { agreement.OnDeclineClicked(); });
    // The agreement can also be opened from the main window, modeless, outside the first run.
    on(kMainWindow, "许可协议按钮", EventKind::Click, [this] { agreement.OpenModeless(); });
    // The main window's 时钟1 is separate from 时钟2 in routeBackupAndClock; its ticks only show a
    // tip.
    on(kMainWindow, "时钟1", EventKind::TimerTick, [this] { appearance.ShowTip(); });
}

// One row of the routing table whose action needs nothing of the event.
void KalamoApp::on(const std::string& window, const std::string& control, EventKind kind,
                   std::function<void()> action) {
    // The action is moved into the wrapper, which ignores the event, so each row owns its own
    // copy.
    router.add({window, control, kind, [action = std::move(action)](const UiEvent&) { action(); }});
}

}  // namespace kalamo

namespace kalamo {

void KalamoApp::routeWritingRecord() {
    // The record window routes only its two buttons; its clock updates come from the main clock in
    // routeBackupAndClock.
    on(kRecordWindow, "确定按钮", EventKind::Click, [this] { recordWindow.OnConfirmClicked(); });
    on(kRecordWindow, "导出按钮", EventKind::Click, [this] { recordWindow.OnExportClicked(); });
}

std::string KalamoApp::WritingRecordPath(const KeptPlaces& places) {
    // The path uses only the places passed in, so it depends on no other state of the app. The
    // file name is converted with GbkToUtf8 before it is joined to the data folder with a slash.
    return places.dataFolder() + "/" + GbkToUtf8("写作记录.sqlite");
}

}  // namespace kalamo
