/*
 * Assembles one run of the program as a single object whose members are the subsystems, each built
 * from the shared Kalamo and from members declared above it, because members are initialised in
 * declaration order and destroyed in reverse. PartOverrides lets a caller supply some interfaces;
 * pick hands a constructor the supplied part when its pointer is non-null and the member owned
 * here otherwise. The platform services sit in private members declared before the public parts
 * that take them. The private route methods and `on` tie window events to these parts through
 * `router`. Copying is deleted because members hold references to sibling members and lambdas
 * capture `this`.
 */
#pragma once

#include "app/router.h"
#include "app/start_up.h"
#include "appearance/agreement_window.h"
#include "appearance/appearance_controller.h"
#include "appearance/background_picture.h"
#include "appearance/first_run_wizard_window.h"
#include "appearance/tips_ticker.h"
#include "core/kalamo.h"
#include "documents/document_opener.h"
#include "documents/password_window.h"
#include "editor/find_replace.h"
#include "editor/insertions.h"
#include "editor/key_commands.h"
#include "editor/phrase_window.h"
#include "lists/schedule_window.h"
#include "lists/shopping_window.h"
#include "lists/transfer_window.h"
#include "platform/linux/curl_http_client.h"
#include "platform/linux/linux_transfer_folder.h"
#include "platform/linux/opencc_character_variants.h"
#include "platform/linux/passwd_account_name.h"
#include "platform/linux/sqlite_writing_record_store.h"
#include "platform/linux/system_random_source.h"
#include "platform/linux/tool_environment_reader.h"
#include "settings/settings_panel_controller.h"
#include "stats/manuscript_backup.h"
#include "stats/points_ledger.h"
#include "stats/statistics_window_controller.h"
#include "stats/task_board_controller.h"
#include "stats/text_changed_path.h"
#include "stats/writing_clock.h"
#include "stats/writing_record.h"
#include "stats/writing_record_window.h"
#include "tools/conversion_window.h"
#include "tools/default_editor.h"
#include "tools/name_generator.h"
#include "tools/player_window.h"
#include "tools/translation_window.h"
#include "tools/update_checker.h"
#include "tools/voice_recorder.h"
#include "tools/web_links.h"
#include "window/main_window_controller.h"
#include "writing/crash_recovery.h"
#include "writing/document_saver.h"
#include "writing/writing_modes.h"

namespace kalamo {

// Parts a test may answer itself; a null one is the program's own.
struct PartOverrides {
    FirstRunWizard* wizard = nullptr;
    Appearance* appearance = nullptr;
    DocumentCipher* documents = nullptr;
    StatisticsWindow* statistics = nullptr;
    TaskBoard* tasks = nullptr;
    UpdateCheck* updates = nullptr;
    SettingsPanel* panel = nullptr;
    RecordingPlayer* player = nullptr;
    HttpClient* http = nullptr;
    const ToolEnvironment* toolEnvironment = nullptr;
};

// The subsystems of one run, wired to the routing table. The toolkit delivers every
// event to `router`.
class KalamoApp {
  public:
    // The overrides are copied into o_; the default, with every pointer null, makes each pick
    // return the program's own member.
    explicit KalamoApp(Kalamo& k, PartOverrides overrides = {});
    KalamoApp(const KalamoApp&) = delete;
    KalamoApp& operator=(const KalamoApp&) = delete;

    // The main window's created and will-be-destroyed events.
    void onCreated();
    // The main window is on the screen after start-up.
    void onShown();
    void onWillBeDestroyed();
    // A signal or the session's end: no question can be asked.
    void onTerminateRequested();

    // Declared before every member whose initialiser reads it; moved lower, those initialisers
    // would read a reference that is not yet bound.
    Kalamo& k;

    // Public and declared before `looks`, which is given a reference to it.
    BackgroundPicture backgroundPicture{k};

  private:
    // Must stay above every member whose initialiser calls pick on one of its fields, or those
    // calls would read an unset struct.
    PartOverrides o_;
    // The writing tools' platform services.
    CurlHttpClient curl_;
    OpenccCharacterVariants variants_;
    SystemRandomSource random_;
    // Read at construction even when a test supplies its own environment; only the reference below
    // chooses which one the tools see.
    ToolEnvironment ownToolEnvironment_{ReadToolEnvironment()};
    PasswdAccountName account_;
    // Its path is built from k, which is already initialised because k is declared above.
    SqliteWritingRecordStore recordStore_{WritingRecordPath(k.s.places)};

    template <class Part, class Own>
    static Part& pick(Part* given, Own& own) {
        // For example, with o_.http null, `http` refers to curl_; with a test client set, curl_ is
        // still built but no part is handed it.
        return given ? *given : own;
    }

  public:
    // The writing tools and the web.
    const ToolEnvironment& toolEnvironment{pick(o_.toolEnvironment, ownToolEnvironment_)};
    HttpClient& http{pick(o_.http, curl_)};
    WebLinks links{k, toolEnvironment};
    // The first run's windows; declining the agreement ends the program as a signal does.
    AgreementWindow agreement{k, [this] { onTerminateRequested(); }};
    FirstRunWizardWindow wizard{k, agreement, links};
    UpdateChecker updateChecker{k, http, toolEnvironment, links};
    NameGenerator names{k, random_};
    TranslationWindow translation{k, http, toolEnvironment};
    ConversionWindow conversion{k, variants_};
    DefaultEditor defaultEditor{k, toolEnvironment};
    PlayerWindow playerWindow{k};
    VoiceRecorder recorder{k};

    // The looks; a test may answer the calls of the other parts itself, while the panel's
    // choices always reach the program's own.
    TipsTicker tips{k, random_, account_};
    AppearanceController looks{k, backgroundPicture, tips};
    // `looks` is always constructed, so the panel and `tips` work even when a test answers the
    // other parts' calls.
    Appearance& appearance{pick<Appearance>(o_.appearance, looks)};
    StatisticsWindowController statistics{k};
    PointsLedger points{k};
    TaskBoardController taskBoard{k, points};
    PasswordWindow passwordWindow{k};
    FindReplace findReplace{k};
    MainWindowController window{k, appearance};
    // The panel gets the task board and statistics window a test supplied, or the program's own.
    SettingsPanelController settingsPanel{k, window, appearance, pick(o_.tasks, taskBoard),
                                          pick(o_.statistics, statistics)};
    SettingsPanel& panel{pick<SettingsPanel>(o_.panel, settingsPanel)};
    WritingModes modes{k, panel, appearance};
    // The saver, recovery and opener all receive one and the same document cipher: the override
    // when set, otherwise passwordWindow.
    DocumentSaver saver{k, modes, pick(o_.documents, passwordWindow)};
    CrashRecovery recovery{k, modes, pick(o_.documents, passwordWindow)};
    DocumentLoader loader{k};
    Insertions insertions{k};
    DocumentOpener opener{k, modes, pick(o_.documents, passwordWindow),
                          pick<RecordingPlayer>(o_.player, playerWindow)};
    // `insertions` is declared above, so it is constructed before these lambdas can ever run.
    KeyCommands keyCommands{k, [this] { insertions.EvaluateExpression(); },
                            [this] { insertions.InsertCurrentTime(TimeVariant::Key); }};
    PhraseWindow phraseWindow{k};
    ManuscriptBackup backup{k};
    WritingRecord record{k, recordStore_};
    WritingRecordWindow recordWindow{k, record, recordStore_};
    // The record is passed by address, beside references to the statistics and backup declared
    // above.
    TextChangedPath textChanged{k, statistics, backup, &record};
    WritingClock writingClock{k};
    // The braces fill StartUpParts in its field order; three of the parts there can come from a
    // test.
    StartUp startUp{k,
                    {points, modes, saver, pick<FirstRunWizard>(o_.wizard, wizard), appearance,
                     pick(o_.statistics, statistics), pick<UpdateCheck>(o_.updates, updateChecker),
                     panel, loader, links}};
    ScheduleWindow scheduleWindow{k};
    ShoppingWindow shoppingWindow{k};
    TransferWindow transfer{k, modes, TransferFolderFromEnvironment()};
    // Declared last, so it is built after every part its actions reach and destroyed before any of
    // them.
    Router router;

  private:
    void routeMenus();
    void routeControls();
    void routeHotkeys();
    void routePasswordWindow();
    void routeFindReplace();
    void openNewWindow();
    void routeEditorKeys();
    void routePhraseWindow();
    void routeTextChanged();
    void routeStatisticsWindow();
    void routeBackupAndClock();
    void routeLists();
    void routeSettingsPanel();
    void routeTools();
    void routeBackgroundWindow();
    void routeAppearance();
    void routeFirstRun();
    void routeWritingRecord();
    // Where the writing record is kept: the folder of Kalamo's other kept files.
    static std::string WritingRecordPath(const KeptPlaces& places);
    void on(const std::string& window, const std::string& control, EventKind kind,
            std::function<void()> action);
};

}  // namespace kalamo
