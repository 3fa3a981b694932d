/*
 * Tests the selection translator against a local stub server through the real curl client. Open
 * starts a one-second timer. Each tick reads the editor's selection and, when it differs from the
 * last one sent and a language pair is set, fetches the translation and fills the source and
 * result boxes. The insert button puts the bracketed result after the sent selection in the
 * editor. TranslationFixture wires one server, editor and window together, with the service URL
 * pointed at the stub.
 */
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

// Wraps the text in the service's string element and converts it from GBK to UTF-8, since the stub
// labels its reply UTF-8.
std::string Reply(const char* gbk) {
    return GbkToUtf8(
        std::string("<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">") +
        gbk + "</string>");
}

std::string In(const char* control) {
    return std::string(kTranslationWindow) + "." + control;
}

struct TranslationFixture {
    // Declared first, the server is built before, and destroyed after, the client and window that
    // talk to it; its reply holds two &#xD; entities that the window must drop.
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
    // Every byte, ASCII included, goes out as %XX, and the pair index picks from and to: 0 is
    // zh-CHS to en, 12 is en to zh-CHS, 11 is zh-CHS to id, and 23 is id to zh-CHS.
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
    // Pair 25 sends nothing and leaves the earlier result in place.
    f.t.ui.setListIndex(In("组合框1"), 25);
    f.select("词", 0, 2);
    f.window.OnTick();
    EXPECT_TRUE(f.server.targets().empty());
    EXPECT_EQ(f.t.ui.text(In("编辑框2")), "earlier");

    // An empty selection keeps the last source text; only an emptied source box gets the hint
    // back.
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
            EXPECT_EQ(t.ui.text(In("编辑框1")), "翻译服务尚未配置");
        }
    }
}

TEST(Translation, ReplyWithoutTheElementIsEmpty) {
    // Text outside the element, or an element that is never closed, gives an empty result.
    EXPECT_EQ(TranslationWindow::ReplyText("<html>error</html>"), "");
    EXPECT_EQ(TranslationWindow::ReplyText(
                  "<string xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/\">open"),
              "");
}

// The result goes after the selection it translates, never inside a character. The source
// box shows at most 32,767 characters of a long one, which must neither be sent again every
// second nor cut where the result lands.
TEST(Translation, InsertLandsAfterTheSelectionSentOnACharacterBoundary) {
    const std::string longSelection(33000, 'a');
    const struct {
        const char* name;
        std::string sentText;
        // The 33,000-byte case exceeds what the source box shows, yet two ticks still send once
        // and the result goes after all 33,000 bytes, before the last character.
        std::size_t sentLength;
        std::string textAtInsert;  // the editor's text when "插入翻译结果" is clicked
        std::size_t caretAtInsert;
        std::string expected;
    } cases[] = {
        {"same selection", "你好世界", 4, "你好世界", 0, "你好（Hello&amp;【Kalamo翻译】)世界"},
        // Its length from a caret elsewhere would split 好, which stays whole.
        {"text changed since", "abc", 3, "你好世界", 0, "你（Hello&amp;【Kalamo翻译】)好世界"},
        {"past the end", "ab", 1, "a", 0, "a（Hello&amp;【Kalamo翻译】)"},
        {"longer than the box", longSelection + "尾", longSelection.size(), longSelection + "尾", 0,
         longSelection + "（Hello&amp;【Kalamo翻译】)尾"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TranslationFixture f;
        f.window.Open();
        f.select(c.sentText, 0, c.sentLength);
        f.window.OnTick();
        f.window.OnTick();
        EXPECT_EQ(f.server.targets().size(), 1u) << "sent once";
        f.select(c.textAtInsert, c.caretAtInsert, 0);
        f.window.OnInsertClicked();
        EXPECT_EQ(f.t.editor.text(), c.expected) << GbkToUtf8(c.expected);
        // The caret ends just past the closing bracket of the inserted result.
        EXPECT_EQ(f.t.editor.selectionStart(), c.expected.find(")") + 1);
    }
    // With an empty result box, insert leaves the editor untouched, even before the window is
    // opened.
    TranslationFixture f;
    f.select("abc", 0, 1);
    f.t.ui.setText(In("编辑框2"), "");
    f.window.OnInsertClicked();
    EXPECT_EQ(f.t.editor.text(), "abc");
}

}  // namespace
}  // namespace kalamo::test
