#pragma once
// Saves named pieces of game data into a "mandatory" and an "optional" file in the user data
// folder, each with one backup copy, scrambled with the device's identifier (kept beside the files
// as "save_key", so a damaged device id never makes them unreadable). Every file is written
// atomically; a file that does not decode falls back to its backup and is kept aside. The player's
// progress lives in the preference store; nothing in the game registers here today.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singleton.hpp"

namespace kf::SaveKit {

class ISaveData {
public:
    virtual ~ISaveData() = default;
    // The JSON text of the data to save.
    virtual std::string GetData() = 0;
    // The saved JSON text back (empty when nothing was saved under the object's name).
    virtual void SetData(const std::string& data) = 0;
    virtual void RegisterSaveData() = 0;
};

class SaveGameManager : public Singleton<SaveGameManager> {
public:
    static constexpr const char* MANDATORY_SAVE_NAME = "zyglkeihtyigdjypjnfzaikhjkj";
    static constexpr const char* OPTIONAL_SAVE_NAME = "kjqyihkpbmsladrbrhmpiicir";
    // The scrambling key kept beside the save files.
    static constexpr const char* SCRAMBLE_KEY_NAME = "save_key";
    // Largest save file read; a bigger one is kept aside.
    static constexpr size_t kMaxFileBytes = 8u << 20;

    void RegisterMandatoryData(const std::string& name, ISaveData* data);
    void RegisterOptionalData(const std::string& name, ISaveData* data);
    void Save(bool mandatory, bool optional);
    void Load(bool mandatory, bool optional);

    // Writes data (scrambled) to the file atomically; with a backup the current file first becomes
    // "_" + name (an empty or unreadable current file does not replace the backup).
    bool SaveToFile(const std::string& fileName, std::vector<uint8_t> data, bool hasBackup);
    // Reads the file, or its backup when it is missing, empty or unreadable; false (logged) when
    // neither can be read or there is no key to unscramble with.
    bool LoadFromFile(const std::string& fileName, std::vector<uint8_t>& data, bool hasBackup = true);
    bool LoadMandatoryFile(std::vector<uint8_t>& data) { return LoadFromFile(MANDATORY_SAVE_NAME, data); }
    bool SaveToMandatoryFile(std::vector<uint8_t> data) {
        return SaveToFile(MANDATORY_SAVE_NAME, std::move(data), true);
    }

    std::string StringToEncryptBase64(const std::string& data);
    std::string EncryptBase64ToString(const std::string& data);
    bool DeleteSave(const std::string& fileName);
    void DeleteAll();

    // XOR with the UTF-8 bytes of the device id; false (logged) when the id is empty.
    static bool SimpleEncrypt(std::vector<uint8_t>& data, std::string_view pad);

    // The folder the files live in (default: the user data folder). The key is read anew from there.
    void SetFolder(std::string folder) {
        folder_ = std::move(folder);
        key_.clear();
    }

    // The key the files are scrambled with: the one kept in "save_key", else the device id (which is
    // then kept there). Empty only when there is neither.
    std::string ScrambleKey();
    // The name-to-text map of a save file's bytes unscrambled with key; nullopt when they do not
    // decode.
    static std::optional<std::map<std::string, std::string>> DecodeSaveFile(std::string_view bytes,
                                                                            std::string_view key);

private:
    friend class Singleton<SaveGameManager>;
    SaveGameManager() = default;
    std::string Folder() const;
    // The kept key, then the device id when it differs (files written before the key was kept).
    std::vector<std::string> KeysToTry();
    void LoadInto(const char* file, std::map<std::string, ISaveData*>& into, bool logParseError);
    void SaveFrom(const char* file, const std::map<std::string, ISaveData*>& from);

    std::map<std::string, ISaveData*> mMandatory;
    std::map<std::string, ISaveData*> mOptional;
    std::string folder_;
    std::string keyFolder_, key_;  // the key read for that folder
};

}  // namespace kf::SaveKit
