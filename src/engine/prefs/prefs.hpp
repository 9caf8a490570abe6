#pragma once
// The preference store: 32-bit integers, floats and texts under string keys, kept durably.
// The SQLite backend commits every write at once (WAL journal), so Save() has nothing left to do;
// a Transaction makes several writes one atomic commit. Keys and values are bound parameters.
// Reading a key with the wrong getter (GetInt on a text, GetFloat on an int…) gives the default.
// Game thread only. Until UseSqlite or UseMemory is called the store is an empty memory store.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kf::engine {

class PrefsBackend;

class Prefs {
public:
    // Opens (or creates) the SQLite store at path. A file that is damaged, empty, a folder or not a
    // preference store is set aside as "<path>.corrupt-<time>" (with its "-wal" and "-shm") and a
    // fresh store is made in its place. False, with a log line, only when no store can be kept at path at all: the
    // memory backend then stands in so the game still runs, and SavingFailed() tells so.
    static bool UseSqlite(const std::string& path);
    // A fresh in-memory store (tests, and the fallback when no file can be opened).
    static void UseMemory();
    // Closes the store (flushing it).
    static void Close();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // True while the SQLite file is the store (false: memory).
    static bool IsPersistent();
    // True when the last UseSqlite could not keep a store on disk (the player must be told).
    static bool SavingFailed();
    // True while a Transaction is open.
    static bool InTransaction();

    // Several writes as one atomic commit. Nested transactions join the outermost one; if any of them
    // ends without Commit(), nothing of the outermost one is kept.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        bool done_ = false;
        uint64_t generation_ = 0;  // the store this transaction was opened on
    };
};

}  // namespace kf::engine
