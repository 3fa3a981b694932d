/*
 * Keeps daily writing totals and goals in an SQLite file, reaching SQLite through a library opened
 * at first use. open() binds every entry point once into api_, creates the file owner-only, opens
 * it, sets a busy timeout and ensures both tables exist. Each public method opens its own
 * connection and holds it in a Database, which closes it on every return path. A failure leaves a
 * message in error_ that names the step, and the method returns false or nullopt.
 */
#include "platform/linux/sqlite_writing_record_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/linux/library_names.h"

namespace kalamo {

// The entry points used, resolved from the library once.
struct SqliteWritingRecordStore::Api {
    decltype(&sqlite3_open_v2) open = nullptr;
    decltype(&sqlite3_close) close = nullptr;
    decltype(&sqlite3_busy_timeout) busyTimeout = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_prepare_v2) prepare = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_bind_text) bindText = nullptr;
    decltype(&sqlite3_bind_int64) bindInt64 = nullptr;
    decltype(&sqlite3_column_text) columnText = nullptr;
    decltype(&sqlite3_column_int64) columnInt64 = nullptr;

    // All thirteen entry points must resolve. The && stops at the first missing one, library_
    // keeps its reason, and open() drops the half-filled Api.
    bool bind(SharedLibrary& library) {
        return Bind(library, open, "sqlite3_open_v2") && Bind(library, close, "sqlite3_close") &&
               Bind(library, busyTimeout, "sqlite3_busy_timeout") &&
               Bind(library, exec, "sqlite3_exec") && Bind(library, errmsg, "sqlite3_errmsg") &&
               Bind(library, prepare, "sqlite3_prepare_v2") &&
               Bind(library, finalize, "sqlite3_finalize") &&
               Bind(library, reset, "sqlite3_reset") && Bind(library, step, "sqlite3_step") &&
               Bind(library, bindText, "sqlite3_bind_text") &&
               Bind(library, bindInt64, "sqlite3_bind_int64") &&
               Bind(library, columnText, "sqlite3_column_text") &&
               Bind(library, columnInt64, "sqlite3_column_int64");
    }
};

namespace {

using Api = SqliteWritingRecordStore::Api;

// day is the primary key of both tables, so a day has at most one row of totals and at most one
// goal.
const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS days(day TEXT PRIMARY KEY, chars INTEGER NOT NULL, "
    "seconds INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS goals(day TEXT PRIMARY KEY, goal INTEGER NOT NULL);";

// Negative additions take back what a session counted before the writer deleted it; a day
// never drops below nothing.
const char* const kAdd =
    "INSERT INTO days(day, chars, seconds) VALUES(?1, max(?2, 0), max(?3, 0)) "
    "ON CONFLICT(day) DO UPDATE SET chars = max(chars + ?2, 0), seconds = max(seconds + ?3, 0)";

// The deleters carry the Api because close and finalize are reached through bound pointers, not
// linked symbols.
struct Closer {
    const Api* api;
    void operator()(sqlite3* db) const { api->close(db); }
};
struct Finalizer {
    const Api* api;
    void operator()(sqlite3_stmt* s) const { api->finalize(s); }
};
using Database = std::unique_ptr<sqlite3, Closer>;
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// The return code is ignored: a failure leaves s null, and callers test the Statement for null. A
// length of -1 reads the SQL up to its terminator.
Statement Prepare(const Api& api, sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    api.prepare(db, sql, -1, &s, nullptr);
    return Statement(s, Finalizer{&api});
}

// No callback or message buffer is passed; callers get the message through fail().
bool Exec(const Api& api, sqlite3* db, const char* sql) {
    return api.exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

std::string SqliteWritingRecordStore::DefaultLibrary() {
    return KALAMO_SQLITE3_LIBRARY;
}

SqliteWritingRecordStore::SqliteWritingRecordStore(std::string path, std::string library)
    : path_(std::move(path)), library_(std::move(library)) {}

SqliteWritingRecordStore::~SqliteWritingRecordStore() = default;

sqlite3* SqliteWritingRecordStore::open() {
    // Set before binding, so a library lacking a symbol is tried once; later calls only repeat the
    // kept reason.
    if (!bound_) {
        bound_ = true;
        auto api = std::make_unique<Api>();
        if (api->bind(library_)) api_ = std::move(api);
    }
    if (!api_) {
        error_ = library_.reason();
        return nullptr;
    }
    sqlite3* db = nullptr;
    // The record is the writer's own: made private before SQLite fills it, and its journals
    // take the file's mode.
    const int made = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // With O_EXCL, an existing record keeps its mode. The descriptor is closed at once because
    // SQLite opens the file itself.
    if (made >= 0) ::close(made);
    const int rc =
        api_->open(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still return a handle, so the message is read from it and the handle is
    // closed; closing a null handle does nothing.
    if (rc != SQLITE_OK) {
        fail(db, "open");
        api_->close(db);
        return nullptr;
    }
    // A locked database is retried for up to 5000 ms before a statement fails as busy.
    api_->busyTimeout(db, 5000);
    // Runs on every open; IF NOT EXISTS makes it a no-op once the tables exist.
    if (!Exec(*api_, db, kSchema)) {
        fail(db, "schema");
        api_->close(db);
        return nullptr;
    }
    return db;
}

// Returns false so callers can write return fail(...). A null handle has no message to ask for,
// and it reads as out of memory.
bool SqliteWritingRecordStore::fail(sqlite3* db, const char* what) {
    error_ = std::string(what) + ": " + (db ? api_->errmsg(db) : "out of memory");
    return false;
}

bool SqliteWritingRecordStore::addToDays(const std::vector<DayRecord>& additions) {
    sqlite3* opened = open();  // binds api_ first
    // The Closer takes api_.get() only after open() has bound it. When open fails, db is null and
    // the deleter never runs.
    Database db(opened, Closer{api_.get()});
    if (!db) return false;
    const Api& api = *api_;
    // The write lock is taken before any statement, and every failure path rolls back, so the
    // batch lands whole or not at all.
    if (!Exec(api, db.get(), "BEGIN IMMEDIATE")) return fail(db.get(), "begin");
    Statement add = Prepare(api, db.get(), kAdd);
    for (const DayRecord& r : additions) {
        // A failed prepare skips the loop and is reported after it, so even an empty batch rolls
        // back in that case.
        if (!add) break;
        // The reset lets the one prepared statement run again; each pass overwrites all three
        // bindings.
        api.reset(add.get());
        // SQLITE_TRANSIENT makes SQLite copy the text, so the record's string need not outlive the
        // call.
        api.bindText(add.get(), 1, r.day.data(), static_cast<int>(r.day.size()), SQLITE_TRANSIENT);
        // Example: a day holding 100 chars given -150 ends at 0, and a first row given -5 is
        // stored as 0.
        api.bindInt64(add.get(), 2, r.chars);
        api.bindInt64(add.get(), 3, r.seconds);
        if (api.step(add.get()) != SQLITE_DONE) {
            fail(db.get(), "add");
            Exec(api, db.get(), "ROLLBACK");
            return false;
        }
    }
    if (!add) {
        fail(db.get(), "prepare");
        Exec(api, db.get(), "ROLLBACK");
        return false;
    }
    // ROLLBACK is tried after a failed COMMIT so the connection does not close with a transaction
    // still open.
    if (!Exec(api, db.get(), "COMMIT")) {
        fail(db.get(), "commit");
        Exec(api, db.get(), "ROLLBACK");
        return false;
    }
    return true;
}

std::optional<std::vector<DayRecord>> SqliteWritingRecordStore::readDays() {
    sqlite3* opened = open();  // binds api_ first
    Database db(opened, Closer{api_.get()});
    if (!db) return std::nullopt;
    const Api& api = *api_;
    Statement read = Prepare(api, db.get(), "SELECT day, chars, seconds FROM days ORDER BY day");
    // The comma operator records the message and then yields nullopt.
    if (!read) return fail(db.get(), "prepare"), std::nullopt;
    std::vector<DayRecord> days;
    int rc;
    while ((rc = api.step(read.get())) == SQLITE_ROW) {
        const auto* day = reinterpret_cast<const char*>(api.columnText(read.get(), 0));
        // A NULL day column reads as an empty string.
        days.push_back(
            {day ? day : "", api.columnInt64(read.get(), 1), api.columnInt64(read.get(), 2)});
    }
    // Any end other than SQLITE_DONE, such as staying busy past the timeout, drops the rows read
    // so far.
    if (rc != SQLITE_DONE) return fail(db.get(), "read"), std::nullopt;
    return days;
}

bool SqliteWritingRecordStore::setGoal(const GoalChange& change) {
    sqlite3* opened = open();  // binds api_ first
    Database db(opened, Closer{api_.get()});
    if (!db) return false;
    const Api& api = *api_;
    Statement set =
        Prepare(api, db.get(), "INSERT OR REPLACE INTO goals(day, goal) VALUES(?1, ?2)");
    if (!set) return fail(db.get(), "prepare");
    api.bindText(set.get(), 1, change.day.data(), static_cast<int>(change.day.size()),
                 SQLITE_TRANSIENT);
    api.bindInt64(set.get(), 2, change.goal);
    if (api.step(set.get()) != SQLITE_DONE) return fail(db.get(), "goal");
    return true;
}

std::optional<std::vector<GoalChange>> SqliteWritingRecordStore::readGoals() {
    sqlite3* opened = open();  // binds api_ first
    Database db(opened, Closer{api_.get()});
    if (!db) return std::nullopt;
    const Api& api = *api_;
    Statement read = Prepare(api, db.get(), "SELECT day, goal FROM goals ORDER BY day");
    if (!read) return fail(db.get(), "prepare"), std::nullopt;
    std::vector<GoalChange> goals;
    int rc;
    while ((rc = api.step(read.get())) == SQLITE_ROW) {
        const auto* day = reinterpret_cast<const char*>(api.columnText(read.get(), 0));
        // As with days, a NULL day reads as empty, and the rows come back in text order of day.
        goals.push_back({day ? day : "", api.columnInt64(read.get(), 1)});
    }
    if (rc != SQLITE_DONE) return fail(db.get(), "read"), std::nullopt;
    return goals;
}

}  // namespace kalamo
