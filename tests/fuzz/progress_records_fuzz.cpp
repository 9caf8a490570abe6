// The talent record, the tournament bracket and the win cache as read from the preference store.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/talent_data.hpp"
#include "foundation/tournament_data.hpp"
#include "foundation/win_cache.hpp"
#include "fuzz_setup.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kf::fuzz::Setup();
    return 0;
}

// The first writing is compared with the second, not with the input, which may differ in spacing
// or order and still be valid. A refused input ends the check, but a record whose own writing is
// refused or changes aborts.
template <class T>
void RoundTrip(std::string_view text) {
    auto rec = T::FromJson(text);
    if (!rec) return;
    std::string once = rec->ToJson();
    auto again = T::FromJson(once);
    if (!again || again->ToJson() != once) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    RoundTrip<kf::TalentData>(text);
    RoundTrip<kf::TournamentData>(text);
    RoundTrip<kf::WinCache>(text);
    return 0;
}
