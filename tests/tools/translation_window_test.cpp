#include "tools/translation_window.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "platform/linux/curl_http_client.h"
#include "support/test_kalamo.h"
#include "tools/stub_http_server.h"
#include "ui/layouts/tool_window_layouts.h"

namespace kalamo::test {
namespace {

constexpr char kPrefix[] =
    "/v2/Http.svc/Translate?appId=7C1A0E93D4B26F58A0C3E71D9B4F2A86C5E0D713&text=";

std::string Reply(const char* gbk) {
    return GbkToUtf8(
        std::string("<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">") +
        gbk + "</string>");
}

std::string In(const char* control) {
    return std::string(kTranslationWindow) + "." + control;
}

struct TranslationFixture {
    StubHttpServer server{Reply("Hello&#xD;&#xD;&amp;")};
    TestKalamo t;
    CurlHttpClient http;
    ToolEnvironment env;
    TranslationWindow window{t.k, http, env};

    TranslationFixture() {
        env.translateUrl = server.url() + "/";
        t.editor.setEnabled(true);
    }
    void select(const std::string& text, std::size_t start, std::size_t length) {
        t.editor.setText(text);
        t.editor.setSelectionStart(start);
        t.editor.setSelectionLength(length);
    }
};

TEST(Translation, RequestCarriesEveryByteEncodedAndThePair) {
    struct Case {
        const char* selected;
        int pair;
        const char* query;
    } cases[] = {
        {"你好", 0, "%E4%BD%A0%E5%A5%BD&from=zh-CHS&to=en"},
        {"a b", 12, "%61%20%62&from=en&to=zh-CHS"},
        {"好", 11, "%E5%A5%BD&from=zh-CHS&to=id"},
        {"x", 23, "%78&from=id&to=zh-CHS"},
    };
    for (const Case& c : cases) {
        TranslationFixture f;
        f.window.Open();
        EXPECT_EQ(f.t.ui.timerPeriod(In("时钟1")), 1000);
        f.t.ui.setListIndex(In("组合框1"), c.pair);
        f.select(c.selected, 0, std::string(c.selected).size());
        f.window.OnTick();
        f.window.OnTick();  // the same selection again: no second request
        EXPECT_EQ(f.server.targets(), std::vector<std::string>{kPrefix + std::string(c.query)});
        EXPECT_EQ(f.t.ui.text(In("编辑框1")), c.selected);
        EXPECT_EQ(f.t.ui.text(In("编辑框2")), "Hello&amp;");  // only &#xD; goes
    }
}

TEST(Translation, BlankPairsAndClearedSelections) {
    TranslationFixture f;
    f.window.Open();
    f.t.ui.setText(In("编辑框2"), "earlier");
    f.t.ui.setListIndex(In("组合框1"), 25);
    f.select("词", 0, 2);
    f.window.OnTick();
    EXPECT_TRUE(f.server.targets().empty());
    EXPECT_EQ(f.t.ui.text(In("编辑框2")), "earlier");

    f.t.editor.setSelectionLength(0);
    f.window.OnTick();
    EXPECT_EQ(f.t.ui.text(In("编辑框1")), "词");
    f.t.ui.setText(In("编辑框1"), "");
    f.window.OnTick();
    EXPECT_EQ(f.t.ui.text(In("编辑框1")), " 目前还没有选中的词，在软件中选中词语会自动翻译");
}

TEST(Translation, NoServiceStopsPolling) {
    struct Case {
        std::string url;
        bool message;
    } cases[] = {{"", false}, {StubHttpServer::DeadUrl(), true}};
    for (const Case& c : cases) {
        TestKalamo t;
        CurlHttpClient http;
        ToolEnvironment env;
        env.translateUrl = c.url;
        TranslationWindow window(t.k, http, env);
        window.Open();
        EXPECT_EQ(t.ui.timerPeriod(In("时钟1")), 0);
        if (c.message) {
            EXPECT_EQ(t.ui.messageTexts(), std::vector<std::string>{"网络连接失败，请关闭后重试"});
            EXPECT_EQ(t.ui.text(In("编辑框1")), "网络连接失败，请关闭后重试");
        } else {
            EXPECT_TRUE(t.ui.messages().empty());
            EXPECT_NE(t.ui.text(In("编辑框1")).find("KALAMO_TRANSLATE_URL"), std::string::npos);
        }
    }
}

TEST(Translation, ReplyWithoutTheElementIsEmpty) {
    EXPECT_EQ(TranslationWindow::ReplyText("<html>error</html>"), "");
    EXPECT_EQ(TranslationWindow::ReplyText(
                  "<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">open"),
              "");
}

TEST(Translation, InsertLandsAfterTheSelectionOnACharacterBoundary) {
    struct Case {
        const char* text;
        std::size_t start, length;
        const char* source;
        const char* expected;
    } cases[] = {
        {"你好世界", 0, 4, "你好", "你好（Hello【Kalamo翻译】)世界"},
        // The source no longer matches: its length would split 好, which stays whole.
        {"你好世界", 0, 0, "abc", "你（Hello【Kalamo翻译】)好世界"},
        {"ab", 1, 1, "b很长的文字", "ab（Hello【Kalamo翻译】)"},
    };
    for (const Case& c : cases) {
        TranslationFixture f;
        f.select(c.text, c.start, c.length);
        f.t.ui.setText(In("编辑框1"), c.source);
        f.t.ui.setText(In("编辑框2"), "Hello");
        f.window.OnInsertClicked();
        EXPECT_EQ(f.t.editor.text(), c.expected) << GbkToUtf8(c.expected);
        const std::string expected = c.expected;
        EXPECT_EQ(f.t.editor.selectionStart(), expected.find(")") + 1);
    }
    TranslationFixture f;
    f.select("abc", 0, 1);
    f.t.ui.setText(In("编辑框2"), "");
    f.window.OnInsertClicked();
    EXPECT_EQ(f.t.editor.text(), "abc");
}

}  // namespace
}  // namespace kalamo::test
