// The command line: any arguments (split at line breaks) either parse or are refused with exit
// code 2 and a message; help exits 0. Nothing throws past the parser.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup("command_line");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"kestrafel"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\n') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    auto r = kf::app::ParseOptions(static_cast<int>(argv.size()), argv.data());
    if (r.exitCode != -1 && r.exitCode != 0 && r.exitCode != 2) std::abort();
    if (r.exitCode == 2 && r.message.empty()) std::abort();
    if (r.exitCode == -1) (void)kf::app::FramesToRun(r.options);
    return 0;
}
