// Rows of the preference file as a damaged or foreign writer may have left them: any keys, kinds
// and values (of any SQLite type) open as a store whose getters answer their defaults or the
// stored value, never a crash.
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/prefs/prefs.hpp"
#include "fuzz_setup.hpp"

namespace {
// Set once at start-up. Every input then builds its table at this same path.
std::string dbPath;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("prefs_rows");
    dbPath = (kf::fuzz::DataDir() / "prefs.db").string();
    return 0;
}

// Input: rows of [kind byte][value type byte][key length][key][value length][value].
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kf::engine::Prefs;
    // The store outlives a single input, so it is closed before its file is cleared and written
    // again through a separate connection.
    Prefs::Close();
    kf::fuzz::ClearDataDir();
    sqlite3* db = nullptr;
    if (sqlite3_open(dbPath.c_str(), &db) != SQLITE_OK) std::abort();
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    // The value column declares no type, so SQLite keeps integers, reals, texts, blobs and nulls
    // just as they are bound.
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // With OR REPLACE a repeated key overwrites its earlier row instead of failing on the primary
    // key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1, &st, nullptr);
    std::vector<std::string> keys;
    size_t at = 0;
    // Cuts the length down to the bytes left, so at cannot pass size: a length of 200 with 10
    // bytes left gives 10 characters.
    auto take = [&](size_t n) {
        std::string out(reinterpret_cast<const char*>(data + at), std::min(n, size - at));
        at += out.size();
        return out;
    };
    while (at + 4 <= size && keys.size() < 64) {
        // The signed cast makes bytes from 128 up negative, so the stored kind runs from -3 to 3:
        // byte 250 is -6 and is stored as -2.
        const int kind = static_cast<int8_t>(data[at++]);
        const int type = data[at++] % 5;
        const std::string key = take(data[at++]);
        // A key may have used up the input, and then there is no length byte to read and the value
        // is empty.
        const std::string value = take(at < size ? data[at++] : 0);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, kind % 4);
        int64_t whole = 0;
        for (char c : value) whole = whole * 131 + static_cast<unsigned char>(c);
        switch (type) {
            case 0:
                sqlite3_bind_int64(st, 3, whole);
                break;
            case 1:
                sqlite3_bind_double(st, 3, static_cast<double>(whole) / 7.0);
                break;
            case 2:
                sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            case 3:
                sqlite3_bind_blob(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
                break;
            default:
                sqlite3_bind_null(st, 3);
                break;
        }
        sqlite3_step(st);
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(st);
        keys.push_back(key);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!Prefs::UseSqlite(dbPath)) std::abort();  // a readable table always opens
    for (const auto& k : keys) {
        (void)Prefs::GetInt(k, -1);
        (void)Prefs::GetFloat(k, -1.0f);
        (void)Prefs::GetString(k, "none");
        (void)Prefs::HasKey(k);
    }
    Prefs::SetInt("after", 1);
    if (Prefs::GetInt("after") != 1) std::abort();
    Prefs::Close();
    return 0;
}
