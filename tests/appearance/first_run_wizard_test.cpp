#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "appearance/agreement_text.h"
#include "base/gbk.h"
#include "base/path_text.h"
#include "ui/layouts/first_run_layouts.h"
#include "ui/layouts/window_layout.h"

namespace kalamo::test {
namespace {

std::string W(const char* control) {
    return std::string(kWizardWindow) + "." + control;
}
std::string A(const char* control) {
    return std::string(kAgreementWindow) + "." + control;
}

// A fresh folder: the wizard opens at start-up.
struct Wizard : AppFixture {
    // The person's acts in the wizard, and in the agreement window when it opens.
    void script(std::function<void(FakeUi&)> inWizard,
                std::function<void(FakeUi&)> inAgreement = {}) {
        ui.onNextModal(std::move(inWizard));
        if (inAgreement) ui.onNextModal(std::move(inAgreement));
    }
    bool endedFromWizard() const {
        return k.ending && k.endWithoutShutDown && !ui.window(kMainWindow).visible &&
               ui.window(kMainWindow).closed;
    }
    bool nothingOfTheRunStored() const {
        return ini("文本设置", "first").empty() && ini("软件设置", "高度").empty() &&
               ini("文本设置", "文本颜色").empty() && machine.texts.count("dizhi") == 0;
    }
};

TEST(FirstRunWizard, StartingBeforeTheAgreementRemindsAndTheCloseLabelEndsTheProgram) {
    Wizard t;
    bool stayed = false;
    t.script([&](FakeUi& ui) {
        EXPECT_TRUE(ui.isAlwaysOnTop(kWizardWindow));
        ui.click(W("保存设置1"));
        stayed = ui.isWindowVisible(kWizardWindow) && ui.isVisible(W("分组框1")) &&
                 !ui.isVisible(W("加载")) && ui.isAlwaysOnTop(kWizardWindow) &&
                 ui.timerPeriod(W("时钟1")) == 0;
        ui.fire({kWizardWindow, "关闭按钮", EventKind::LeftPress});
    });
    t.start();
    EXPECT_TRUE(stayed);
    EXPECT_EQ(t.ui.messageTexts(),
              (std::vector<std::string>{"至少要接受下许可协议嘛~(*^__^*) ",
                                        "虽然您没有使用，但是也很感谢您支持我"}));
    for (const RecordedMessage& m : t.ui.messages()) {
        EXPECT_EQ(m.box.caption, "Kalamo");
        EXPECT_EQ(m.box.icon, MessageIcon::None);
    }
    EXPECT_TRUE(t.endedFromWizard());
    EXPECT_TRUE(t.nothingOfTheRunStored());
    EXPECT_FALSE(t.parts.called("applyAndSaveSettings"));
}

// Accepted, then "开始使用": the lines, the fade and the writes at each moment of the
// sequence, seen as each wait begins (milliseconds after the click).
TEST(FirstRunWizard, TheSequenceShowsItsLinesFadesAndStoresInOrder) {
    Wizard t;
    struct Moment {
        long long at;
        std::string line, second;
        int opacity;
        std::string textColour, height, bar, background, first, dizhi;
        bool operator==(const Moment&) const = default;
    };
    std::vector<Moment> seen;
    long long clickedAt = -1;
    t.ui.onWait([&](int) {
        if (clickedAt < 0) return;
        seen.push_back({t.ui.elapsedMs() - clickedAt, t.ui.text(W("加载")), t.ui.text(W("加载1")),
                        t.ui.windowOpacity(kWizardWindow), t.ini("文本设置", "文本颜色"),
                        t.ini("软件设置", "高度"), t.ini("软件设置", "状态栏"),
                        t.ini("文本设置", "背景颜色"), t.ini("文本设置", "first"),
                        t.machine.texts["dizhi"]});
    });
    std::string agreementText;
    t.script(
        [&](FakeUi& ui) {
            ui.click(W("保存设置"));
            EXPECT_EQ(t.ini("软件设置", "新手1"), "真");
            EXPECT_TRUE(ui.isAlwaysOnTop(kWizardWindow));
            clickedAt = ui.elapsedMs();
            ui.click(W("保存设置1"));
        },
        [&](FakeUi& ui) {
            EXPECT_FALSE(ui.isAlwaysOnTop(kWizardWindow));
            agreementText = ui.text(A("编辑框2"));
            ui.click(A("保存设置"));
        });
    t.start();

    const std::string run = t.paths.run;
    const std::string blank, hello = "正在为您安装", wait = "请不要强行关闭程序";
    const std::vector<Moment> expected = {
        {0, "您好", hello, 255, "", "", "", "", "", ""},
        {3000, blank, hello, 225, "", "", "", "", "", ""},
        {4000, "感谢您安装Kalamo", hello, 215, "", "", "", "", "", ""},
        {5500, blank, hello, 200, "", "", "", "", "", ""},
        {6500, "正在初始化运行环境", wait, 199, "白色", "838", "", "", "", ""},
        {10500, blank, wait, 199, "白色", "838", "", "", "", ""},
        {11500, "我们有很多令人激动的新功能", wait, 199, "白色", "838", "隐藏", "", "", ""},
        {15500, blank, wait, 199, "白色", "838", "隐藏", "", "", ""},
        {16500, "这不需要很长时间", wait, 199, "0", "838", "隐藏", "0", "", ""},
        {24500, blank, wait, 199, "0", "838", "隐藏", "0", "", ""},
        {25500, "Kalamo 高效率写作工具", wait, 199, "0", "838", "隐藏", "0", "真", run},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], expected[i]) << "at " << expected[i].at << " ms";
    EXPECT_EQ(t.ui.elapsedMs() - clickedAt, 26500);
    EXPECT_EQ(t.ui.windowOpacity(kWizardWindow), 199);
    EXPECT_EQ(t.ui.timerPeriod(W("时钟1")), 0);
    EXPECT_EQ(agreementText, AgreementText());
    EXPECT_GT(agreementText.size(), 5000u);
    EXPECT_TRUE(t.ui.messages().empty());

    // Start-up goes on: the main window at the stored size, the first run done.
    EXPECT_FALSE(t.ui.isWindowVisible(kWizardWindow));
    EXPECT_FALSE(t.k.ending);
    EXPECT_TRUE(t.ui.isWindowVisible(kMainWindow));
    EXPECT_EQ(t.ui.windowSize(kMainWindow), (Size{1119, 838}));
    EXPECT_EQ(t.ini("文本设置", "first"), "真");
}

// The colours chosen in the wizard colour the sequence, are stored, and are in effect after
// start-up.
TEST(FirstRunWizard, TheChosenColoursColourTheSequenceAndAreStored) {
    const struct {
        int list;
        Colour lines;
        const char* stored;
    } cases[] = {{0, Rgb(255, 255, 255), "0"}, {1, Rgb(0, 0, 0), "1"}};
    for (const auto& c : cases) {
        Wizard t;
        const Colour ground = Rgb(12, 34, 56);
        Colour background = 0, line = 0, second = 0;
        t.ui.onWait([&](int) {
            background = t.ui.windowBackground(kWizardWindow);
            line = t.ui.textColour(W("加载"));
            second = t.ui.textColour(W("加载1"));
        });
        t.script(
            [&](FakeUi& ui) {
                ui.setPickerColour(W("颜色"), ground);
                ui.setListIndex(W("文本颜色"), c.list);
                ui.setTextColour(W("加载"), Rgb(1, 2, 3));
                ui.setTextColour(W("加载1"), Rgb(1, 2, 3));
                ui.click(W("保存设置"));
                ui.click(W("保存设置1"));
            },
            [](FakeUi& ui) { ui.click(A("保存设置")); });
        t.start();
        EXPECT_EQ(background, ground) << c.list;
        EXPECT_EQ(line, c.lines) << c.list;
        EXPECT_EQ(second, c.lines) << c.list;
        EXPECT_EQ(t.ini("文本设置", "文本颜色"), c.stored);
        EXPECT_EQ(t.ini("文本设置", "背景颜色"), std::to_string(ground));
        EXPECT_EQ(t.ui.listIndex("文本颜色"), c.list);
        EXPECT_EQ(t.ui.pickerColour("颜色"), ground);
    }
}

TEST(FirstRunWizard, DecliningTheAgreementEndsTheProgramBeforeAnythingElseIsStored) {
    Wizard t;
    t.script([](FakeUi& ui) { ui.click(W("保存设置")); },
             [](FakeUi& ui) { ui.click(A("保存设置1")); });
    t.start();
    EXPECT_EQ(t.ui.modalsRun(), (std::vector<std::string>{kWizardWindow, kAgreementWindow}));
    EXPECT_EQ(t.ini("软件设置", "新手1"), "假");
    EXPECT_TRUE(t.endedFromWizard());
    EXPECT_TRUE(t.nothingOfTheRunStored());
    EXPECT_TRUE(t.ui.messages().empty());
}

// Closing the agreement unanswered still counts as seen; "立即访问" opens the user guide.
TEST(FirstRunWizard, AnAgreementClosedUnansweredCountsAndTheTutorialOpensTheGuide) {
    Wizard t;
    const std::string guide = t.dir.file("user-guide.html");
    Spit(guide, "<html></html>");
    t.script(
        [](FakeUi& ui) {
            ui.click(W("保存设置2"));
            ui.click(W("保存设置"));
            ui.click(W("保存设置1"));
        },
        [](FakeUi& ui) { ui.closeWindow(kAgreementWindow); });
    t.start();
    EXPECT_EQ(t.ui.openedUrls(), std::vector<std::string>{FileUrlOf(guide)});
    EXPECT_EQ(t.ini("软件设置", "新手1"), "");
    EXPECT_EQ(t.ini("文本设置", "first"), "真");
    EXPECT_TRUE(t.ui.isWindowVisible(kMainWindow));
}

// Without the guide beside the program, "立即访问" says so in a box that the wizard, always
// on top, does not cover; the wizard is on top again afterwards.
TEST(FirstRunWizard, TheMissingGuideIsToldAboveTheWizard) {
    Wizard t;
    bool onTopAgain = false;
    t.script([&](FakeUi& ui) {
        ui.click(W("保存设置2"));
        onTopAgain = ui.isAlwaysOnTop(kWizardWindow);
        ui.fire({kWizardWindow, "关闭按钮", EventKind::LeftPress});
    });
    t.start();
    ASSERT_FALSE(t.ui.messages().empty());
    const RecordedMessage& told = t.ui.messages().front();
    EXPECT_EQ(told.box.text, "找不到随程序附带的使用说明（user-guide.html）。");
    EXPECT_TRUE(told.onTopWindows.empty());
    EXPECT_TRUE(onTopAgain);
    EXPECT_TRUE(t.ui.openedUrls().empty());
}

// The agreement tells what the program does: the backup option by the words of its box, and
// what "拒绝" keeps when the agreement was opened from the panel.
TEST(AgreementText, NamesTheBackupOptionAsItsBoxReadsAndWhatDecliningKeeps) {
    const std::string text = AgreementText();
    const std::string box = FindControl(MainWindowLayout(), "自动保存")->text;
    const std::string option = box.substr(0, box.find("（"));
    EXPECT_EQ(option, "开启丢稿找回");
    EXPECT_NE(text.find("“" + option), std::string::npos);
    EXPECT_EQ(text.find("“自动保存”"), std::string::npos);
    EXPECT_EQ(text.find("程序会马上结束，不会留下你的任何文字"), std::string::npos);
    const std::size_t decline = text.find("“拒绝”");
    ASSERT_NE(decline, std::string::npos);
    const std::size_t paragraphEnd = text.find("\r\n", decline);
    EXPECT_NE(text.substr(decline, paragraphEnd - decline).find("“备份”"), std::string::npos);
}

// The system asks the program to end in the middle of the sequence: the wizard goes, the
// first run stays undone, and the main window never shows.
TEST(FirstRunWizard, AnEndAskedForDuringTheSequenceLeavesTheFirstRunUndone) {
    Wizard t;
    int waits = 0;
    t.ui.onWait([&](int) {
        if (++waits == 3) t.ui.fire({kMainWindow, {}, EventKind::TerminateRequested});
    });
    t.script(
        [](FakeUi& ui) {
            ui.click(W("保存设置"));
            ui.click(W("保存设置1"));
        },
        [](FakeUi& ui) { ui.click(A("保存设置")); });
    t.start();
    EXPECT_EQ(waits, 3);
    EXPECT_TRUE(t.endedFromWizard());
    EXPECT_EQ(t.ini("文本设置", "first"), "");
    EXPECT_EQ(t.machine.texts.count("dizhi"), 0u);
}

// From the settings panel the agreement opens without blocking; "我接受" closes it, "拒绝"
// ends the running program at once, keeping unsaved text as any end without a question does.
TEST(AgreementWindow, FromThePanelAcceptingClosesItAndDecliningEndsTheProgram) {
    AppFixture t;
    t.installed();
    t.start();
    t.ui.click("许可协议按钮");
    EXPECT_TRUE(t.ui.isWindowVisible(kAgreementWindow));
    EXPECT_FALSE(t.ui.window(kAgreementWindow).modal);
    EXPECT_EQ(t.ui.text(A("编辑框2")), AgreementText());
    t.ui.click(A("保存设置"));
    EXPECT_FALSE(t.ui.isWindowVisible(kAgreementWindow));
    EXPECT_EQ(t.ini("软件设置", "新手1"), "真");
    EXPECT_FALSE(t.k.ending);

    t.ui.setText("章节名称", "第九章");
    t.ui.fire({kMainWindow, "开始书写按钮", EventKind::Click});
    t.editor.replaceSelection("没保存");
    t.ui.click("许可协议按钮");
    t.ui.click(A("保存设置1"));
    EXPECT_EQ(t.ini("软件设置", "新手1"), "假");
    EXPECT_TRUE(t.k.ending);
    EXPECT_TRUE(t.ui.window(kMainWindow).closed);
    EXPECT_FALSE(t.ui.isWindowVisible(kAgreementWindow));
    EXPECT_TRUE(t.ui.messages().empty());
    EXPECT_EQ(Slurp(t.dir.file(GbkToUtf8("备份/第九章.txt"))), "第九章\r\n没保存");
}

// The tips timer shows a tip every 7.5 seconds, and not while a diary is written.
TEST(TipsTimer, TicksShowATipUnlessADiaryStoppedIt) {
    AppFixture t;
    t.installed();
    t.start();
    auto tips = [&] { return std::count(t.parts.calls.begin(), t.parts.calls.end(), "showTip"); };
    const auto before = tips();
    t.ui.wait(15000);
    EXPECT_EQ(tips() - before, 2);
    t.ui.chooseMenu("开始/新建/日记");
    const auto inDiary = tips();
    t.ui.wait(15000);
    EXPECT_EQ(tips(), inDiary);
    EXPECT_EQ(t.ui.statusText(2), "日记模式");
}

}  // namespace
}  // namespace kalamo::test
