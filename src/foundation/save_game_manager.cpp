#include "foundation/save_game_manager.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"

namespace kf::SaveKit {

namespace fs = std::filesystem;
namespace log = engine::log;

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

void SaveGameManager::RegisterMandatoryData(const std::string& name, ISaveData* data) { mMandatory[name] = data; }
void SaveGameManager::RegisterOptionalData(const std::string& name, ISaveData* data) { mOptional[name] = data; }

namespace {
// A save file is a plain name inside the data folder: no folders, no way out of it.
bool SafeName(const std::string& fileName) {
    bool ok = !fileName.empty() && fileName.find_first_of("/\\") == std::string::npos &&
              fileName.find("..") == std::string::npos && fileName.find('\0') == std::string::npos;
    if (!ok) log::Errorf("[SaveGameManager] Refused save file name \"{}\"", fileName);
    return ok;
}
}  // namespace

bool SaveGameManager::SaveToFile(const std::string& fileName, std::vector<uint8_t> data, bool hasBackup) {
    if (!SafeName(fileName)) return false;
    std::error_code ec;
    std::string path = Folder() + fileName, backup = Folder() + "_" + fileName;
    if (!SimpleEncrypt(data, engine::Platform::deviceUniqueIdentifier())) return false;
    if (hasBackup) {
        fs::remove(backup, ec);
        if (fs::exists(path, ec)) fs::rename(path, backup, ec);
        if (ec) {
            log::Errorf("[SaveGameManager] {}", ec.message());
            return false;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
        log::Errorf("[SaveGameManager] Could not write {}", path);
        return false;
    }
    return true;
}

bool SaveGameManager::LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data, bool) {
    if (!SafeName(fileName)) return false;
    std::error_code ec;
    std::string path = Folder() + fileName;
    if (!fs::exists(path, ec)) path = Folder() + "_" + fileName;
    if (!fs::exists(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::Errorf("[SaveGameManager] Could not read {}", path);
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return SimpleEncrypt(data, engine::Platform::deviceUniqueIdentifier());
}

void SaveGameManager::SaveFrom(const char* file, const std::map<std::string, ISaveData*>& from) {
    if (from.empty()) return;
    nlohmann::ordered_json j;
    j["_keys"] = nlohmann::ordered_json::array();
    j["_values"] = nlohmann::ordered_json::array();
    for (auto& [name, obj] : from) {
        j["_keys"].push_back(name);
        j["_values"].push_back(obj ? obj->GetData() : std::string());
    }
    std::string text = j.dump();
    SaveToFile(file, std::vector<uint8_t>(text.begin(), text.end()), true);
}

void SaveGameManager::Save(bool mandatory, bool optional) {
    if (mandatory) SaveFrom(MANDATORY_SAVE_NAME, mMandatory);
    if (optional) SaveFrom(OPTIONAL_SAVE_NAME, mOptional);
}

void SaveGameManager::LoadInto(const char* file, std::map<std::string, ISaveData*>& into, bool logParseError) {
    std::vector<uint8_t> bytes;
    std::map<std::string, std::string> texts;
    if (LoadFromFile(file, bytes) && !bytes.empty()) {
        auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (!j.is_discarded() && j.is_object() && j.contains("_keys") && j.contains("_values") &&
            j["_keys"].is_array() && j["_values"].is_array()) {
            for (size_t i = 0; i < j["_keys"].size() && i < j["_values"].size(); ++i)
                if (j["_keys"][i].is_string() && j["_values"][i].is_string())
                    texts[j["_keys"][i].get<std::string>()] = j["_values"][i].get<std::string>();
        } else if (logParseError) {
            log::Errorf("[SaveGameManager] The file {} does not parse", file);
        }
    }
    for (auto& [name, obj] : into) {
        if (!obj) continue;
        auto it = texts.find(name);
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
        uint32_t v = d[i] << 16 | (i + 1 < d.size() ? d[i + 1] << 8 : 0) | (i + 2 < d.size() ? d[i + 2] : 0);
        out += kB64[(v >> 18) & 63];
        out += kB64[(v >> 12) & 63];
        out += i + 1 < d.size() ? kB64[(v >> 6) & 63] : '=';
        out += i + 2 < d.size() ? kB64[v & 63] : '=';
    }
    return out;
}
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
        if ((s[i + 2] == '=' || s[i + 3] == '=') && i + 4 != s.size()) return false;
        uint32_t v = static_cast<uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (s[i + 2] != '=') out.push_back(static_cast<uint8_t>(v >> 8));
        if (s[i + 3] != '=') out.push_back(static_cast<uint8_t>(v));
    }
    return true;
}
}  // namespace

std::string SaveGameManager::StringToEncryptBase64(const std::string& data) {
    std::vector<uint8_t> bytes(data.begin(), data.end());
    if (!SimpleEncrypt(bytes, engine::Platform::deviceUniqueIdentifier())) return {};
    return ToBase64(bytes);
}

std::string SaveGameManager::EncryptBase64ToString(const std::string& data) {
    std::vector<uint8_t> bytes;
    if (!FromBase64(data, bytes)) {
        log::Error("[SaveGameManager] The text is not Base64");
        return {};
    }
    if (!SimpleEncrypt(bytes, engine::Platform::deviceUniqueIdentifier())) return {};
    return std::string(bytes.begin(), bytes.end());
}

bool SaveGameManager::DeleteSave(const std::string& fileName) {
    if (!SafeName(fileName)) return false;
    std::error_code ec;
    fs::remove(Folder() + fileName, ec);
    if (!ec) fs::remove(Folder() + "_" + fileName, ec);
    if (ec) {
        log::Errorf("[SaveGameManager] {}", ec.message());
        return false;
    }
    return true;
}

void SaveGameManager::DeleteAll() {
    DeleteSave(MANDATORY_SAVE_NAME);
    DeleteSave(OPTIONAL_SAVE_NAME);
    mMandatory.clear();
    mOptional.clear();
}

}  // namespace kf::SaveKit
