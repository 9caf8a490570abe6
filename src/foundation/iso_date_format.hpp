#pragma once
// Date-times of stored records as ISO 8601 texts: "2026-12-30T07:05:09.1234567+07:00", the fraction
// up to seven digits without trailing zeros (none when zero) and the device's UTC offset; the zero
// date is written without fraction and offset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.hpp"

namespace kf {

class IsoDateFormat {
public:
    // A local date-time of the device, written with the given UTC offset in minutes.
    static std::string Write(engine::DateTime local, int offsetMinutes);
    // The same with the device's current offset.
    static std::string Write(engine::DateTime local);
    // Reads a text written by Write (or without offset, or with "Z"); a time written with another
    // offset is moved to the device's offset. nullopt when the text is not such a date-time.
    static std::optional<engine::DateTime> Read(std::string_view text, int deviceOffsetMinutes);
    static std::optional<engine::DateTime> Read(std::string_view text);
    // Device local time minus UTC time, in whole minutes.
    static int DeviceOffsetMinutes();
};

}  // namespace kf
