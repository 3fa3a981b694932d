/*
 * Tests the web links and the curl client. The home page falls back to the guide file beside the
 * program unless a home URL is set. Only http and https addresses with a host and no spaces count
 * as web addresses. The curl client keeps to its time limit and refuses other schemes when run
 * against stub servers.
 */
#include "tools/web_links.h"

#include <gtest/gtest.h>

#include "platform/linux/curl_http_client.h"
#include "support/test_kalamo.h"
#include "tools/stub_http_server.h"

namespace kalamo::test {
namespace {

TEST(WebLinks, HomePageIsTheGuideBesideTheProgramUnlessNamed) {
    TestKalamo t;
    ToolEnvironment env;
    WebLinks links(t.k, env);

    links.OpenHomePage();  // no guide: said, nothing opened
    EXPECT_TRUE(t.ui.openedUrls().empty());
    ASSERT_EQ(t.ui.messages().size(), 1u);

    Spit(t.paths.run + "/user-guide.html", "<p>guide</p>");
    links.OpenHomePage();
    // A home URL, once set, takes over from the guide.
    env.homeUrl = "https://kalamo.test/home";
    links.OpenHomePage();
    EXPECT_EQ(t.ui.openedUrls(),
              (std::vector<std::string>{"file://" + t.paths.run + "/user-guide.html",
                                        "https://kalamo.test/home"}));
}

TEST(WebLinks, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool web;
    } cases[] = {{"https://a.b/c", true},
                 {"http://a.b", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"https://", false},
                 {"http://a b", false},
                 {"", false}};
    for (const Case& c : cases) EXPECT_EQ(WebLinks::IsWebAddress(c.url), c.web) << c.url;
}

TEST(CurlHttpClient, GivesUpOnSlowServersAndRefusesOtherSchemes) {
    CurlHttpClient http;
    StubHttpServer slow("late", 1500);
    // The 1500 ms delay outruns the 200 ms limit, so get gives empty; the stub's stop flag ends
    // its wait when it goes out of scope.
    EXPECT_EQ(http.get(slow.url(), std::chrono::milliseconds(200)), "");
    StubHttpServer quick("body");
    EXPECT_EQ(http.get(quick.url(), std::chrono::milliseconds(2000)), "body");
    EXPECT_TRUE(http.canConnect(quick.url(), std::chrono::milliseconds(2000)));
    EXPECT_FALSE(http.canConnect(StubHttpServer::DeadUrl(), std::chrono::milliseconds(2000)));
    // A non-http scheme is refused with an empty result.
    EXPECT_EQ(http.get("file:///etc/hostname", std::chrono::milliseconds(2000)), "");
}

}  // namespace
}  // namespace kalamo::test
