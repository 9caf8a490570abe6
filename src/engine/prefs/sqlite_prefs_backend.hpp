#pragma once
// Preferences in one SQLite file: table prefs(key TEXT PRIMARY KEY, kind INTEGER, value), WAL journal,
// synchronous=FULL, every write committed at once. Keys and values only ever reach SQLite as bound
// parameters of prepared statements. Reads are served from a copy in memory, loaded when the file
// opens and kept in step with every write, commit and rollback.
#include <memory>
#include <string>

#include "engine/prefs/memory_prefs_backend.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace kf::engine {

class SqlitePrefsBackend : public PrefsBackend {
public:
    // Why Open gave nothing: the file is damaged or not a preference database (it may be set aside),
    // or it cannot be reached right now (busy, locked, no permission, disk full: leave it alone).
    enum class Failure { None, NotAStore, CannotOpen };
    // Null (with a log line) when the file cannot be opened or is not a preference database; why,
    // when given, says which.
    // busyMilliseconds: how long a write waits for another connection to let go of the file.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path, int busyMilliseconds = 2000,
                                                    Failure* why = nullptr);
    ~SqlitePrefsBackend() override;

    std::optional<PrefValue> Get(std::string_view key) override;
    void Set(std::string_view key, const PrefValue& value) override;
    void Delete(std::string_view key) override;
    void DeleteAll() override;
    void Begin() override;
    bool Commit() override;
    void Rollback() override;
    void Flush() override;
    // Reads the row from the file itself, bypassing the copy in memory (tests, diagnostics).
    std::optional<PrefValue> GetFromFile(std::string_view key);

private:
    SqlitePrefsBackend() = default;
    bool Prepare();
    bool LoadAll();
    // Runs a statement that returns no rows, then resets it; false (logged) on failure.
    bool Run(sqlite3_stmt* st, const char* what);

    sqlite3* db_ = nullptr;
    std::string path_;
    MemoryPrefsBackend cache_;
    bool inTransaction_ = false;
    bool beginFailed_ = false;  // a transaction is open in memory only
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace kf::engine
