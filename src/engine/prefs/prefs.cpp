#include "engine/prefs/prefs.hpp"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/files/stored_file.hpp"
#include "engine/prefs/memory_prefs_backend.hpp"
#include "engine/prefs/sqlite_prefs_backend.hpp"

namespace fs = std::filesystem;

namespace kf::engine {
namespace {

struct State {
    std::unique_ptr<PrefsBackend> backend;
    bool persistent = false;
    int depth = 0;              // open Transaction objects
    bool doomed = false;        // one of them ended without Commit
    uint64_t generation = 1;    // bumped whenever the store is replaced
    bool savingFailed = false;  // the last UseSqlite found no file to keep the store in
};

State& PrefsState() {
    static State s;
    return s;
}

PrefsBackend& ActiveBackend() {
    State& s = PrefsState();
    if (!s.backend) s.backend = std::make_unique<MemoryPrefsBackend>();
    return *s.backend;
}

// Drops an open transaction before the store is swapped: its writes are not kept.
void AbandonTransaction() {
    State& s = PrefsState();
    if (s.depth > 0) {
        log::Warn("[Prefs] Store replaced inside a transaction; its writes are rolled back");
        if (s.backend) s.backend->Rollback();
    }
    s.depth = 0;
    s.doomed = false;
    s.generation += 1;
}

void Replace(std::unique_ptr<PrefsBackend> backend, bool persistent) {
    AbandonTransaction();
    State& s = PrefsState();
    s.backend.reset();  // closes the old file before the new one is opened
    s.backend = std::move(backend);
    s.persistent = persistent;
}

// The first 16 bytes of every SQLite database file.
bool LooksLikeADatabase(const std::string& path) {
    static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                        'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return true;  // unreadable: SQLite tells why
    char head[16] = {};
    const size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n == sizeof head && std::memcmp(head, kMagic, sizeof head) == 0;
}

}  // namespace

bool Prefs::UseSqlite(const std::string& path) {
    // Close first: reopening the same file must not find our own old connection holding it.
    Replace(nullptr, false);
    PrefsState().savingFailed = false;
    // A store cut to nothing (with no journal that could still hold its rows), or one whose first
    // bytes are not a database's, is set aside before SQLite opens it, so what happened stays visible
    // and its journal is kept as it was.
    std::error_code ec;
    if (fs::exists(path, ec) && !fs::is_regular_file(path, ec))
        StoredFile::KeepAside(path, "Prefs", "is not a file (a folder or a pipe); a fresh store is made",
                              {"-wal", "-shm"});
    const auto size = fs::file_size(path, ec);
    if (!ec) {
        std::error_code walEc;
        const auto walSize = fs::file_size(path + "-wal", walEc);
        if (size == 0 && (walEc || walSize == 0))
            StoredFile::KeepAside(path, "Prefs", "is empty (0 bytes); a fresh store is made", {"-wal", "-shm"});
        else if (size > 0 && !LooksLikeADatabase(path))
            StoredFile::KeepAside(path, "Prefs", "is not a preference store; a fresh store is made", {"-wal", "-shm"});
    }
    SqlitePrefsBackend::Failure why = SqlitePrefsBackend::Failure::None;
    auto db = SqlitePrefsBackend::Open(path, 2000, &why);
    if (!db && why == SqlitePrefsBackend::Failure::NotAStore &&
        !StoredFile::KeepAside(path, "Prefs", "cannot be opened as a preference store; a fresh store is made",
                               {"-wal", "-shm"})
             .empty())
        db = SqlitePrefsBackend::Open(path, 2000, &why);
    if (!db) {
        log::Errorf(
            "[Prefs] Progress cannot be saved: \"{}\" cannot be opened or created. This run plays on a store in "
            "memory, lost at exit",
            path);
        PrefsState().savingFailed = true;
        Replace(std::make_unique<MemoryPrefsBackend>(), false);
        return false;
    }
    Replace(std::move(db), true);
    return true;
}

void Prefs::UseMemory() {
    Replace(std::make_unique<MemoryPrefsBackend>(), false);
    PrefsState().savingFailed = false;
}

void Prefs::Close() {
    if (PrefsState().backend) PrefsState().backend->Flush();
    Replace(nullptr, false);
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto v = ActiveBackend().Get(key);
    return v && v->kind == PrefKind::Int ? static_cast<int>(v->i) : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) {
    PrefValue v;
    v.kind = PrefKind::Int;
    v.i = value;
    ActiveBackend().Set(key, v);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto v = ActiveBackend().Get(key);
    return v && v->kind == PrefKind::Float ? static_cast<float>(v->f) : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    PrefValue v;
    v.kind = PrefKind::Float;
    v.f = value;
    ActiveBackend().Set(key, v);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = ActiveBackend().Get(key);
    return v && v->kind == PrefKind::String ? std::move(v->s) : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    PrefValue v;
    v.kind = PrefKind::String;
    v.s.assign(value);
    ActiveBackend().Set(key, v);
}

bool Prefs::HasKey(std::string_view key) { return ActiveBackend().Get(key).has_value(); }
void Prefs::DeleteKey(std::string_view key) { ActiveBackend().Delete(key); }
void Prefs::DeleteAll() { ActiveBackend().DeleteAll(); }
void Prefs::Save() { ActiveBackend().Flush(); }
bool Prefs::IsPersistent() { return PrefsState().persistent; }
bool Prefs::SavingFailed() { return PrefsState().savingFailed; }
bool Prefs::InTransaction() { return PrefsState().depth > 0; }

Prefs::Transaction::Transaction() {
    State& s = PrefsState();
    if (s.depth == 0) {
        ActiveBackend().Begin();
        s.doomed = false;
    }
    s.depth += 1;
    generation_ = s.generation;
}

Prefs::Transaction::~Transaction() {
    if (done_) return;
    done_ = true;
    State& s = PrefsState();
    if (generation_ != s.generation) return;
    s.doomed = true;
    if (--s.depth == 0) {
        ActiveBackend().Rollback();
        s.doomed = false;
    }
}

void Prefs::Transaction::Commit() {
    if (done_) return;
    done_ = true;
    State& s = PrefsState();
    if (generation_ != s.generation) return;
    if (--s.depth > 0) return;  // the outermost transaction decides
    if (s.doomed) {
        log::Warn("[Prefs] Transaction rolled back: a nested one ended without Commit");
        ActiveBackend().Rollback();
    } else if (!ActiveBackend().Commit()) {
        log::Error("[Prefs] Transaction not committed; its writes are rolled back");
    }
    s.doomed = false;
}

}  // namespace kf::engine
