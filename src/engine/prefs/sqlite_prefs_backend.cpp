#include "engine/prefs/sqlite_prefs_backend.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>

#include "engine/base/log.hpp"

namespace kf::engine {
namespace {

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        log::Errorf("[Prefs] \"{}\" failed: {}", sql, err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        return false;
    }
    return true;
}

void BindText(sqlite3_stmt* st, int index, std::string_view text) {
    // SQLITE_TRANSIENT: SQLite copies the bytes, so the view may die right after.
    sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// The value of a row whose kind and value are in columns kindCol and kindCol + 1.
std::optional<PrefValue> ReadRow(sqlite3_stmt* st, int kindCol) {
    PrefValue v;
    const int kind = sqlite3_column_int(st, kindCol);
    const int valueCol = kindCol + 1;
    switch (kind) {
        case static_cast<int>(PrefKind::Int):
            v.kind = PrefKind::Int;
            v.i = sqlite3_column_int64(st, valueCol);
            return v;
        case static_cast<int>(PrefKind::Float):
            v.kind = PrefKind::Float;
            // SQLite keeps a NaN as NULL.
            v.f = sqlite3_column_type(st, valueCol) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                   : sqlite3_column_double(st, valueCol);
            return v;
        case static_cast<int>(PrefKind::String): {
            v.kind = PrefKind::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, valueCol));
            const int n = sqlite3_column_bytes(st, valueCol);
            if (text) v.s.assign(text, static_cast<size_t>(n));
            return v;
        }
        default:
            log::Warnf("[Prefs] Key of unknown kind {} ignored", kind);
            return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path, int busyMilliseconds,
                                                             Failure* why) {
    if (why) *why = Failure::None;
    std::unique_ptr<SqlitePrefsBackend> b(new SqlitePrefsBackend());
    b->path_ = path;
    int rc = sqlite3_open_v2(path.c_str(), &b->db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        log::Errorf("[Prefs] Cannot open \"{}\": {}", path, b->db_ ? sqlite3_errmsg(b->db_) : sqlite3_errstr(rc));
        if (why)
            *why = (rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT ? Failure::NotAStore
                                                                                 : Failure::CannotOpen;
        return nullptr;
    }
    sqlite3_extended_result_codes(b->db_, 1);
    sqlite3_busy_timeout(b->db_, busyMilliseconds);
    // WAL with synchronous=FULL: a write is on disk when its commit returns, even if the process dies
    // or the device loses power right after.
    if (!Exec(b->db_, "PRAGMA journal_mode=WAL") || !Exec(b->db_, "PRAGMA synchronous=FULL") ||
        !Exec(b->db_,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") ||
        !b->Prepare() || !b->LoadAll()) {
        const int code = sqlite3_errcode(b->db_) & 0xff;
        // Damage, a foreign file or a table of another shape; anything else (busy, locked, read-only,
        // I/O, full) says nothing about the file's content.
        const bool notAStore = code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT ||
                               code == SQLITE_ERROR || code == SQLITE_MISMATCH || code == SQLITE_CONSTRAINT;
        log::Errorf("[Prefs] \"{}\" is not a usable preference store ({})", path, sqlite3_errstr(code));
        if (why) *why = notAStore ? Failure::NotAStore : Failure::CannotOpen;
        return nullptr;
    }
    return b;
}

bool SqlitePrefsBackend::Prepare() {
    struct Item {
        sqlite3_stmt** st;
        const char* sql;
    } items[] = {
        {&get_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
    };
    for (auto& it : items) {
        if (sqlite3_prepare_v3(db_, it.sql, -1, SQLITE_PREPARE_PERSISTENT, it.st, nullptr) != SQLITE_OK) {
            log::Errorf("[Prefs] Cannot prepare \"{}\": {}", it.sql, sqlite3_errmsg(db_));
            return false;
        }
    }
    return true;
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    // An open transaction is dropped: closing the connection rolls it back.
    for (sqlite3_stmt* st : {get_, set_, delete_, deleteAll_, begin_, commit_, rollback_}) sqlite3_finalize(st);
    if (db_) sqlite3_close_v2(db_);
}

bool SqlitePrefsBackend::Run(sqlite3_stmt* st, const char* what) {
    int rc = sqlite3_step(st);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) log::Errorf("[Prefs] {} failed in \"{}\": {}", what, path_, sqlite3_errmsg(db_));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

bool SqlitePrefsBackend::LoadAll() {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        log::Errorf("[Prefs] Cannot read \"{}\": {}", path_, sqlite3_errmsg(db_));
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int n = sqlite3_column_bytes(st, 0);
        if (auto v = ReadRow(st, 1)) cache_.Set(std::string_view(key ? key : "", static_cast<size_t>(n)), *v);
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        log::Errorf("[Prefs] Cannot read \"{}\": {}", path_, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

std::optional<PrefValue> SqlitePrefsBackend::Get(std::string_view key) { return cache_.Get(key); }

// Reads the row from the file itself, bypassing the copy in memory.
std::optional<PrefValue> SqlitePrefsBackend::GetFromFile(std::string_view key) {
    BindText(get_, 1, key);
    std::optional<PrefValue> out;
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW)
        out = ReadRow(get_, 0);
    else if (rc != SQLITE_DONE)
        log::Errorf("[Prefs] Read failed in \"{}\": {}", path_, sqlite3_errmsg(db_));
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return out;
}

void SqlitePrefsBackend::Set(std::string_view key, const PrefValue& value) {
    // The copy in memory takes the value even if the file refuses it, so this run goes on consistently.
    cache_.Set(key, value);
    if (beginFailed_) return;
    BindText(set_, 1, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(value.kind));
    switch (value.kind) {
        case PrefKind::Int:
            sqlite3_bind_int64(set_, 3, value.i);
            break;
        case PrefKind::Float:
            sqlite3_bind_double(set_, 3, value.f);
            break;
        case PrefKind::String:
            BindText(set_, 3, value.s);
            break;
    }
    Run(set_, "Write");
}

void SqlitePrefsBackend::Delete(std::string_view key) {
    cache_.Delete(key);
    if (beginFailed_) return;
    BindText(delete_, 1, key);
    Run(delete_, "Delete");
}

void SqlitePrefsBackend::DeleteAll() {
    cache_.DeleteAll();
    if (!beginFailed_) Run(deleteAll_, "Delete all");
}

void SqlitePrefsBackend::Begin() {
    if (inTransaction_) return;
    inTransaction_ = Run(begin_, "Begin");
    // Without a transaction on file the writes must not land one by one: keep them in memory only,
    // and let Commit report the failure.
    beginFailed_ = !inTransaction_;
    cache_.Begin();
}

bool SqlitePrefsBackend::Commit() {
    if (!inTransaction_) {
        beginFailed_ = false;
        cache_.Rollback();
        return false;
    }
    inTransaction_ = false;
    if (Run(commit_, "Commit")) {
        cache_.Commit();
        return true;
    }
    // A failed COMMIT may leave the transaction open; take it back so nothing half-done remains.
    if (!sqlite3_get_autocommit(db_)) Run(rollback_, "Rollback");
    cache_.Rollback();
    return false;
}

void SqlitePrefsBackend::Rollback() {
    cache_.Rollback();
    beginFailed_ = false;
    if (!inTransaction_) return;
    inTransaction_ = false;
    if (!sqlite3_get_autocommit(db_)) Run(rollback_, "Rollback");
}

void SqlitePrefsBackend::Flush() {
    // Every write is already committed; folding the journal into the main file only keeps it small.
    if (!inTransaction_) sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace kf::engine
