/*
 * Tests the update check: cutting text between two markers, reading a leading decimal as a version
 * number, and fetching the update page from a stub server to compare the latest version with the
 * current one shown in the window. A greater number leads to a Yes/No question, and Yes opens the
 * update page. The download button opens the address cut from the page only when it is a web
 * address.
 */
#include "tools/update_checker.h"

#include <gtest/gtest.h>

#include "base/gbk.h"
#include "platform/linux/curl_http_client.h"
#include "support/test_kalamo.h"
#include "tools/stub_http_server.h"

namespace kalamo::test {
namespace {

TEST(ExtractBetween, Cases) {
    // The text is cut after the first start marker, up to the first end marker that follows it; no
    // end marker, or nothing in between, gives empty.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a最新版本为：7.4.100<div>b", "7.4.100"},
        {"最新版本为：7.4<div>最新版本为：9.9<div>", "7.4"},  // the first start marker counts
        {"最新版本为：7.4 and no end", ""},
        {"<div>最新版本为：7.4", ""},  // an end marker before the start does not count
        {"最新版本为：<div>", ""},
        {"nothing here", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateChecker::ExtractBetween(c.text, "最新版本为：", "<div>"), c.expected)
            << GbkToUtf8(c.text);
}

TEST(VersionNumber, ReadsTheLeadingDecimal) {
    // Full-width digits and leading spaces, ideographic ones included, are read; a sign counts
    // only when it touches the digits. Reading stops at the second dot, so 7.10 is 7.1.
    struct Case {
        const char* text;
        double expected;
    } cases[] = {{"7.3.730", 7.3},  {"7.10", 7.1},     {"", 0.0},        {"abc", 0.0},
                 {"８.１", 8.1},    {"-2.5x", -2.5},   {".5", 0.5},      {"12", 12.0},
                 {" 7.4.100", 7.4}, {"\t\r\n 8", 8.0}, {"　７.５", 7.5}, {" - 1", 0.0},
                 {"  ", 0.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(UpdateChecker::VersionNumber(c.text), c.expected);
}

struct UpdateFixture {
    TestKalamo t;
    CurlHttpClient http;
    ToolEnvironment env;
    // WebLinks is built before the checker, which is handed it.
    WebLinks links{t.k, env};
    UpdateChecker checker{t.k, http, env, links};

    // The current version 7.3.730 reads as 7.3, the number each latest version is compared with.
    UpdateFixture() { t.ui.setText("当前版本显示", "当前版本号：7.3.730"); }
};

std::string Page(const char* latest) {
    return GbkToUtf8(std::string("<p>最新版本为：") + latest +
                     "<div>最新版本下载地址：https://dl.example.net/k.tar<div></p>");
}

TEST(UpdateCheck, AsksOnlyForANewerMajorOrMinor) {
    struct Case {
        const char* latest;
        bool asks;
    } cases[] = {
        {"7.4.100", true}, {"7.3.999", false}, {"7.10", false}, {"8.0", true}, {" 7.4.100", true}};
    for (const Case& c : cases) {
        StubHttpServer server(Page(c.latest));
        UpdateFixture f;
        f.env.updateUrl = server.url() + "/update";
        f.t.ui.answerNext(MessageAnswer::Yes);
        f.checker.CheckForUpdate();
        EXPECT_EQ(f.t.ui.text("最新版本显示"), std::string("最新版本号：") + c.latest);
        ASSERT_EQ(f.t.ui.messages().size(), c.asks ? 1u : 0u) << c.latest;
        if (!c.asks) continue;
        const MessageBoxSpec& box = f.t.ui.messages()[0].box;
        EXPECT_EQ(box.caption, "发现新版本");
        EXPECT_EQ(box.text, "发现有更新，是否进入更新界面？");
        EXPECT_EQ(box.buttons, MessageButtons::YesNo);
        // Yes opens the update page itself, and the page is fetched exactly once.
        EXPECT_EQ(f.t.ui.openedUrls(), std::vector<std::string>{server.url() + "/update"});
        EXPECT_EQ(server.targets(), std::vector<std::string>{"/update"});
    }
}

TEST(UpdateCheck, NoPageOrNoMarkersLeavesAnEmptyVersion) {
    StubHttpServer noEnd(GbkToUtf8("最新版本为：7.4.100 and nothing after"));
    // A page lacking the end marker and an unreachable server both show the label with an empty
    // version and ask nothing.
    for (const std::string& url : {noEnd.url(), StubHttpServer::DeadUrl()}) {
        UpdateFixture f;
        f.env.updateUrl = url;
        f.checker.CheckForUpdate();
        EXPECT_TRUE(f.t.ui.messages().empty());
        EXPECT_EQ(f.t.ui.text("最新版本显示"), "最新版本号：");
    }
}

TEST(UpdateCheck, WithoutAnAddressNothingHappens) {
    UpdateFixture f;
    // An empty update URL does nothing, so the earlier label text stays.
    f.t.ui.setText("最新版本显示", "获取最新版本失败");
    f.checker.CheckForUpdate();
    EXPECT_EQ(f.t.ui.text("最新版本显示"), "获取最新版本失败");
    EXPECT_TRUE(f.t.ui.messages().empty());
}

TEST(UpdateCheck, TheDownloadAddressMustBeAWebAddress) {
    struct Case {
        const char* page;
        const char* opened;  // null: refused with a message
    } cases[] = {
        {"最新版本下载地址：https://dl.example.net/k.tar<div>", "https://dl.example.net/k.tar"},
        {"最新版本下载地址：file:///etc/passwd<div>", nullptr},
        {"最新版本下载地址：<div>", nullptr},
        {"no address", nullptr},
    };
    for (const Case& c : cases) {
        StubHttpServer server(GbkToUtf8(c.page));
        UpdateFixture f;
        f.env.updateUrl = server.url();
        f.checker.OpenLatestDownload();
        if (c.opened) {
            EXPECT_EQ(f.t.ui.openedUrls(), std::vector<std::string>{c.opened});
        } else {
            EXPECT_TRUE(f.t.ui.openedUrls().empty()) << GbkToUtf8(c.page);
            EXPECT_EQ(f.t.ui.messageTexts(),
                      std::vector<std::string>{"没有找到最新版本的下载地址。"});
        }
    }
}

}  // namespace
}  // namespace kalamo::test
