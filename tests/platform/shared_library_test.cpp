/*
 * Checks that a library that cannot be loaded, or a symbol it lacks, gives a null or empty result
 * and a reason naming what was absent. The same missing library name is handed to the HTTP client,
 * the record store and the character variants. Each must fail its operations as it fails for other
 * reasons, and its error text must name the library. The stub server supplies a reachable URL, so
 * only the library can be at fault.
 */
#include "platform/linux/shared_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/gbk.h"
#include "platform/linux/curl_http_client.h"
#include "platform/linux/opencc_character_variants.h"
#include "platform/linux/sqlite_writing_record_store.h"
#include "support/test_kalamo.h"
#include "tools/stub_http_server.h"

namespace kalamo::test {
namespace {

// Time limit passed to each HTTP call against the stub server.
constexpr std::chrono::milliseconds kWait{2000};

// True when `what` appears anywhere in `reason`. The reason only has to mention the name, not
// equal it.
bool Names(const std::string& reason, const std::string& what) {
    return reason.find(what) != std::string::npos;
}

// Each service opened on first use, given a library that is not there: its feature fails as
// it fails for other reasons, and the log learns which library was missing.
TEST(SharedLibrary, AMissingLibraryFailsItsFeatureAndIsNamed) {
    const std::string missing = "libkalamo-no-such.so.1";
    SharedLibrary none(missing);
    EXPECT_FALSE(none.load());
    EXPECT_EQ(none.find("anything"), nullptr);
    EXPECT_TRUE(Names(none.reason(), missing)) << none.reason();

    StubHttpServer server("body");
    CurlHttpClient http(missing);
    EXPECT_EQ(http.get(server.url(), kWait), "");
    EXPECT_FALSE(http.canConnect(server.url(), kWait));
    EXPECT_TRUE(Names(http.lastError(), missing)) << http.lastError();

    TempDir dir;
    SqliteWritingRecordStore record(dir.file("record.sqlite"), missing);
    EXPECT_FALSE(record.addToDays({{"2026-12-13", 5, 60}}));
    EXPECT_EQ(record.readDays(), std::nullopt);
    EXPECT_FALSE(record.setGoal({"2026-12-13", 100}));
    EXPECT_TRUE(Names(record.lastError(), missing)) << record.lastError();
    // The store must not create its database file when the library cannot be loaded.
    EXPECT_FALSE(std::filesystem::exists(dir.file("record.sqlite")));

    OpenccCharacterVariants variants(OpenccCharacterVariants::DefaultFolder(), missing);
    EXPECT_FALSE(variants.available());
    EXPECT_EQ(variants.traditionalOf(GbkToUtf8("汉")), "");
    EXPECT_TRUE(Names(variants.lastError(), missing)) << variants.lastError();
}

TEST(SharedLibrary, ASymbolTheLibraryLacksIsNullAndNamed) {
    // Loads the real SQLite library named by the store, so a known symbol resolves. The unknown
    // symbol then shows that find returns null with a reason naming the symbol, not the library.
    SharedLibrary sqlite(SqliteWritingRecordStore::DefaultLibrary());
    EXPECT_TRUE(sqlite.load());
    EXPECT_NE(sqlite.find("sqlite3_open_v2"), nullptr);
    EXPECT_EQ(sqlite.find("kalamo_no_such_symbol"), nullptr);
    EXPECT_TRUE(Names(sqlite.reason(), "kalamo_no_such_symbol")) << sqlite.reason();
}

}  // namespace
}  // namespace kalamo::test
