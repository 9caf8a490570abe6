// kestrafel: the game's entry point. Parses the command line and hands over to the app.
#include <cstdio>

#include "app/app.hpp"
#include "app/options.hpp"

int main(int argc, char** argv) {
    kf::app::ParseResult parsed = kf::app::ParseOptions(argc, argv);
    if (parsed.exitCode >= 0) {
        std::FILE* out = parsed.exitCode == 0 ? stdout : stderr;
        std::fputs(parsed.message.c_str(), out);
        std::fputs("\n", out);
        return parsed.exitCode;
    }
    return kf::app::Run(parsed.options);
}
