// Save files: any bytes in the save folder, and any Base64 text, decode to data or to nothing,
// never a crash; what decodes is handed to the registered object.
#include <cstdint>
#include <string>

#include "foundation/save_game_manager.hpp"
#include "fuzz_setup.hpp"

namespace {
class Sink : public kf::SaveKit::ISaveData {
public:
    std::string GetData() override { return "{}"; }
    void SetData(const std::string& data) override { got = data; }
    void RegisterSaveData() override {}
    std::string got;
};
Sink sink;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("save_file");
    auto& m = kf::SaveKit::SaveGameManager::I();
    m.SetFolder(kf::fuzz::DataDir().string());
    m.RegisterMandatoryData("sink", &sink);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using kf::SaveKit::SaveGameManager;
    auto& m = SaveGameManager::I();
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)m.EncryptBase64ToString(text);
    (void)SaveGameManager::DecodeSaveFile(text, m.ScrambleKey());
    // The same bytes as the main file and, cut in half, as its backup.
    kf::fuzz::PutFile(SaveGameManager::MANDATORY_SAVE_NAME, data, size);
    kf::fuzz::PutFile(std::string("_") + SaveGameManager::MANDATORY_SAVE_NAME, data, size / 2);
    m.Load(true, false);
    kf::fuzz::ClearDataDir();
    return 0;
}
