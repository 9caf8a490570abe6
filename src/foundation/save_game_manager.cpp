/*
 * Stores the texts of registered objects in two scrambled files and hands them back on load. Save
 * gathers each object's GetData under its name, packs the pairs into one JSON object and passes it
 * through SaveToFile, which scrambles, keeps a backup and writes. Load tries the main file and
 * then the backup with each candidate key, and gives the texts to SetData. Objects must be
 * registered before either call, and the key must stay the same between writing and reading.
 */
#include "foundation/save_game_manager.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/files/stored_file.hpp"
#include "engine/platform/platform.hpp"

namespace kf::SaveKit {

namespace fs = std::filesystem;
namespace log = engine::log;

// Repeats the pad over the data and XORs in place, so a second run with the same pad restores the
// bytes: 0x7B with pad byte 0x41 becomes 0x3A, and 0x3A becomes 0x7B again. An empty pad is
// refused, as the remainder by its size would be undefined.
bool SaveGameManager::SimpleEncrypt(std::vector<uint8_t>& data, std::string_view pad) {
    if (pad.empty()) {
        log::Error("[SaveGameManager] The device has no identifier; the save file cannot be scrambled");
        return false;
    }
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(pad[i % pad.size()]);
    return true;
}

std::string SaveGameManager::Folder() const {
    return (folder_.empty() ? engine::Platform::UserDataDir() : folder_) + "/";
}

// Only the pointer is kept, so the object must outlive its registration. Registering a name again
// replaces the earlier object.
void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) { mMandatory[name] = data; }
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) { mOptional[name] = data; }

namespace {
// A save file is a plain name inside the data folder: no folders, no way out of it.
bool SafeName(const std::string& fileName) {
    // Two dots are refused anywhere in the name, so "a..b" fails too. A zero byte is refused
    // because C file calls would end the name there.
    bool ok = !fileName.empty() && fileName.find_first_of("/\\") == std::string::npos &&
              fileName.find("..") == std::string::npos && fileName.find('\0') == std::string::npos;
    if (!ok) log::Errorf("[SaveGameManager] Refused save file name \"{}\"", fileName);
    return ok;
}
}  // namespace

namespace {
constexpr const char* kTag = "SaveGameManager";

// A stored scrambling key: one line of 1 to 256 bytes.
std::string CleanKey(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    // The line break that ScrambleKey writes after the key is already trimmed; one inside the text
    // makes it unusable. The explicit length 3 is needed because the list itself begins with a
    // zero byte.
    if (text.empty() || text.size() > 256 || text.find_first_of(std::string_view("\0\n\r", 3)) != std::string::npos)
        return {};
    return text;
}
}  // namespace

std::string SaveGameManager::ScrambleKey() {
    const std::string folder = Folder();
    // The cached key holds only for the folder it was read from.
    if (keyFolder_ == folder && !key_.empty()) return key_;
    const std::string file = folder + SCRAMBLE_KEY_NAME;
    engine::StoredFile::ReadResult read = engine::StoredFile::Read(file, 4096, kTag);
    std::string key = read.ok() ? CleanKey(read.bytes) : std::string();
    // Done before the write below, which goes to the same path.
    if (read.ok() && key.empty()) engine::StoredFile::KeepAside(file, kTag, "holds no scrambling key");
    if (key.empty()) {
        // Until now the save files were scrambled with the device id: it becomes the kept key, so a
        // damaged device id later never makes them unreadable.
        key = engine::Platform::deviceUniqueIdentifier();
        // Nothing is cached here, so the next call asks for the device id again.
        if (key.empty()) return {};
        if (!engine::StoredFile::Write(file, key + "\n", kTag))
            log::Warn("[SaveGameManager] The scrambling key is not kept; the save files depend on the device id");
    }
    // Reached even when the key could not be written: it is still used from memory.
    keyFolder_ = folder;
    key_ = key;
    return key_;
}

// The order matters, as LoadInto stops at the first key that decodes. A device id equal to the
// kept key is not tried twice.
std::vector<std::string> SaveGameManager::KeysToTry() {
    std::vector<std::string> keys;
    if (std::string k = ScrambleKey(); !k.empty()) keys.push_back(std::move(k));
    std::string device = engine::Platform::deviceUniqueIdentifier();
    if (!device.empty() && (keys.empty() || keys.front() != device)) keys.push_back(std::move(device));
    return keys;
}

// Takes data by value because it is scrambled in place; the caller's bytes stay plain.
bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<uint8_t> data, bool hasBackup) {
    if (!SafeName(fileName)) return false;
    const std::string path = Folder() + fileName, backup = Folder() + "_" + fileName;
    // Scrambling comes before any file is touched, so a missing key leaves both the current file
    // and its backup as they were.
    if (!SimpleEncrypt(data, ScrambleKey())) return false;
    if (hasBackup) {
        // The current file becomes the backup in one rename (the old backup goes in the same step),
        // unless it is empty or unreadable: then the backup it would replace is worth more.
        engine::StoredFile::ReadResult current = engine::StoredFile::Read(path, kMaxFileBytes, kTag);
        if (current.ok() && !current.bytes.empty()) {
            if (::rename(path.c_str(), backup.c_str()) != 0) {
                log::Errorf("[SaveGameManager] Cannot keep \"{}\" as the backup: {}", path, std::strerror(errno));
                return false;
            }
        }
    }
    std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    // After the rename no main file exists until this write succeeds. If it fails, the data saved
    // before is still there under the backup name.
    return engine::StoredFile::Write(path, bytes, kTag);
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data, bool) {
    if (!SafeName(fileName)) return false;
    for (const std::string& path : {Folder() + fileName, Folder() + "_" + fileName}) {
        engine::StoredFile::ReadResult read = engine::StoredFile::Read(path, kMaxFileBytes, kTag);
        // An empty file counts as missing, so the backup gets its turn. If neither copy is usable,
        // data is left unchanged.
        if (!read.ok() || read.bytes.empty()) continue;
        data.assign(read.bytes.begin(), read.bytes.end());
        return SimpleEncrypt(data, ScrambleKey());
    }
    return false;
}

// Writes names and texts as two parallel arrays, for instance {"_keys":["a"],"_values":["{}"]}.
// With nothing registered it returns at once, so an existing file is not replaced by an empty one.
void SaveGameManager::SaveFrom(const char* file, const std::map<std::string, ISaveData*>& from) {
    if (from.empty()) return;
    nlohmann::ordered_json j;
    j["_keys"] = nlohmann::ordered_json::array();
    j["_values"] = nlohmann::ordered_json::array();
    for (auto& [name, obj] : from) {
        j["_keys"].push_back(name);
        // A null object still adds an empty text, which keeps the two arrays in step.
        j["_values"].push_back(obj ? obj->GetData() : std::string());
    }
    std::string text = j.dump();
    SaveToFile(file, std::vector<uint8_t>(text.begin(), text.end()), true);
}

void SaveGameManager::Save(bool mandatory, bool optional) {
    if (mandatory) SaveFrom(MANDATORY_SAVE_NAME, mMandatory);
    if (optional) SaveFrom(OPTIONAL_SAVE_NAME, mOptional);
}

std::optional<std::map<std::string, std::string>> SaveGameManager::DecodeSaveFile(std::string_view bytes,
                                                                                  std::string_view key) {
    std::vector<uint8_t> plain(bytes.begin(), bytes.end());
    if (plain.empty() || key.empty()) return std::nullopt;
    for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= static_cast<uint8_t>(key[i % key.size()]);
    // A wrong key normally shows here, since the bytes it yields are not a JSON object. That is an
    // ordinary result, not an error, and lets LoadInto go on to its next key.
    auto j = nlohmann::json::parse(plain.begin(), plain.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    auto keys = j.find("_keys");
    auto values = j.find("_values");
    if (keys == j.end() || values == j.end() || !keys->is_array() || !values->is_array()) return std::nullopt;
    std::map<std::string, std::string> texts;
    // Entries are paired by position: the surplus of a longer array is ignored, a pair with a
    // non-string is skipped, and the last of two equal names wins.
    for (size_t i = 0; i < keys->size() && i < values->size(); ++i)
        if ((*keys)[i].is_string() && (*values)[i].is_string())
            texts[(*keys)[i].get<std::string>()] = (*values)[i].get<std::string>();
    return texts;
}

void SaveGameManager::LoadInto(const char* file, std::map<std::string, ISaveData*>& into, bool logParseError) {
    std::map<std::string, std::string> texts;
    std::vector<std::string> bad;  // files that stand but do not decode
    bool found = false;
    for (const std::string& path : {Folder() + file, Folder() + "_" + file}) {
        engine::StoredFile::ReadResult read = engine::StoredFile::Read(path, kMaxFileBytes, kTag);
        // A missing file is not reported, so a first start logs nothing.
        if (read.status == engine::StoredFile::Status::Missing) continue;
        if (read.ok())
            for (const std::string& key : KeysToTry())
                if (auto decoded = DecodeSaveFile(read.bytes, key)) {
                    texts = std::move(*decoded);
                    found = true;
                    // Leaves only the loop over keys; the check of found below ends the loop over
                    // files.
                    break;
                }
        if (found) break;
        // Noted even if the backup decodes afterwards. Left in place, a damaged main file would be
        // renamed over that good backup by the next SaveToFile, which checks only that it is
        // readable and not empty.
        if (read.ok()) bad.push_back(path);
        const bool isMain = path == Folder() + file;
        // Trouble with the main file is logged in any case, trouble with the backup only when
        // logParseError is set.
        if (logParseError || isMain)
            log::Errorf("[SaveGameManager] The file {} {}{}", path, read.ok() ? "does not decode" : "cannot be read",
                        isMain ? "; trying its backup" : "");
    }
    // What does not decode is kept for a look later, out of the way of the next save.
    for (const std::string& path : bad) engine::StoredFile::KeepAside(path, kTag, "does not decode");
    if (!found && !bad.empty()) log::Errorf("[SaveGameManager] No copy of {} decodes; its data starts afresh", file);
    for (auto& [name, obj] : into) {
        if (!obj) continue;
        auto it = texts.find(name);
        // Each registered object gets a call, with empty text when nothing was found for it, so
        // loading also replaces data it held before.
        obj->SetData(it == texts.end() ? std::string() : it->second);
    }
}

void SaveGameManager::Load(bool mandatory, bool optional) {
    if (mandatory) LoadInto(MANDATORY_SAVE_NAME, mMandatory, false);
    if (optional) LoadInto(OPTIONAL_SAVE_NAME, mOptional, true);
}

namespace {
const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
std::string ToBase64(const std::vector<uint8_t>& d) {
    std::string out;
    for (size_t i = 0; i < d.size(); i += 3) {
        // Packs three bytes into 24 bits, with zeros for missing ones. The single byte 0x4D gives
        // 0x4D0000, whose first two groups are 19 and 16, so the text is "TQ==".
        uint32_t v = d[i] << 16 | (i + 1 < d.size() ? d[i + 1] << 8 : 0) | (i + 2 < d.size() ? d[i + 2] : 0);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < d.size() ? kB64[(v >> 6) & 63] : '=';
        out += i + 2 < d.size() ? kB64[v & 63] : '=';
    }
    return out;
}
// Appends to out and may leave part of the bytes there on failure; the caller passes an empty
// vector and drops it on false.
bool FromBase64(const std::string& s, std::vector<uint8_t>& out) {
    if (s.size() % 4 != 0) return false;
    auto val = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    for (size_t i = 0; i < s.size(); i += 4) {
        int a = val(s[i]), b = val(s[i + 1]);
        int c = s[i + 2] == '=' ? 0 : val(s[i + 2]), d = s[i + 3] == '=' ? 0 : val(s[i + 3]);
        if (a < 0 || b < 0 || c < 0 || d < 0) return false;
        if (s[i + 2] == '=' && s[i + 3] != '=') return false;
        // Padding may stand only in the last group of four.
        if ((s[i + 2] == '=' || s[i + 3] == '=') && i + 4 != s.size()) return false;
        uint32_t v = static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out.push_back(static_cast<uint8_t>(v >> 16));
        // A padded place yields no byte: "TQ==" gives 0x4D0000 and only its top byte is kept.
        if (s[i + 2] != '=') out.push_back(static_cast<uint8_t>(v >> 8));
        if (s[i + 3] != '=') out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}
}  // namespace

// An empty result means either empty input or no key.
std::string SaveGameManager::StringToEncryptBase64(const std::string& data) {
    std::vector<uint8_t> bytes(data.begin(), data.end());
    if (!SimpleEncrypt(bytes, ScrambleKey())) return {};
    return ToBase64(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& data) {
    std::vector<uint8_t> bytes;
    if (!FromBase64(data, bytes)) {
        log::Error("[SaveGameManager] The text is not Base64");
        return {};
    }
    if (!SimpleEncrypt(bytes, ScrambleKey())) return {};
    return std::string(bytes.begin(), bytes.end());
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    if (!SafeName(fileName)) return false;
    std::error_code ec;
    // Removing a file that does not exist sets no error, so deleting an absent save succeeds. The
    // backup is tried only when the main file gave no error.
    fs::remove(Folder() + fileName, ec);
    if (!ec) fs::remove(Folder() + "_" + fileName, ec);
    if (ec) {
        log::Errorf("[SaveGameManager] {}", ec.message());
        return false;
    }
    return true;
}

// Also forgets the registered objects, so they must register again before the next Save or Load.
// The key file stays.
void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.clear();
    mOptional.clear();
}

}  // namespace kf::SaveKit
