#pragma once
// Defensive reading of JSON members for the table and record parsers (included by .cpp files only).
// A member of the wrong type takes its default and counts as one fault; parsers log a summary.
// Readers of the player's stored records also take what can be read safely: a whole number written
// as a numeric text ("500") or as a whole floating value (500.0) is read as that number.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace kf::detail {

struct JsonFields {
    int faults = 0;
    // Stored records: numbers written as numeric texts or whole floating values are read as numbers.
    bool numbersFromText = false;
    // Members read that way.
    int converted = 0;

    template <class T>
    bool Read(const nlohmann::json& obj, const char* key, T& out) {
        if (!obj.is_object()) return false;
        auto it = obj.find(key);
        if (it == obj.end()) return false;
        if (Convert(*it, out)) return true;
        ++faults;
        return false;
    }

    template <class T>
    bool Convert(const nlohmann::json& j, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            int v = 0;
            if (!Convert(j, v)) return false;
            out = static_cast<T>(v);
        } else if constexpr (std::is_integral_v<T>) {
            if (numbersFromText && (j.is_string() || j.is_number_float())) {
                if (!WholeNumber(j, out)) return false;
                ++converted;
            } else if (j.is_number_integer()) {
                if (j.is_number_unsigned()) {
                    auto v = j.get<uint64_t>();
                    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
                    out = static_cast<T>(v);
                } else {
                    auto v = j.get<int64_t>();
                    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                        v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                        return false;
                    out = static_cast<T>(v);
                }
            } else {
                return false;
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (numbersFromText && j.is_string()) {
                const auto& s = j.get_ref<const std::string&>();
                double d = 0;
                auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), d);
                if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(d)) return false;
                out = static_cast<T>(d);
                ++converted;
                return true;
            }
            if (!j.is_number()) return false;
            double d = j.get<double>();
            if (!(d == d)) return false;  // NaN
            out = static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            out = j.get<std::string>();
        } else {
            return ConvertOther(j, out);
        }
        return true;
    }

    // A whole number in range from a numeric text ("-12", no spaces or signs of other kinds) or a
    // floating value without a fraction.
    template <class T>
    static bool WholeNumber(const nlohmann::json& j, T& out) {
        if (j.is_string()) {
            const auto& s = j.get_ref<const std::string&>();
            T v{};
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return false;
            out = v;
            return true;
        }
        double d = j.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d)) return false;
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
            return false;
        out = static_cast<T>(d);
        return true;
    }

    template <class E>
    bool Convert(const nlohmann::json& j, std::vector<E>& out) {
        if (!j.is_array()) return false;
        std::vector<E> tmp;
        tmp.reserve(j.size());
        for (const auto& e : j) {
            E v{};
            if (!Convert(e, v)) {
                ++faults;
                continue;
            }
            tmp.push_back(std::move(v));
        }
        out = std::move(tmp);
        return true;
    }

    // Records: each record type provides a ReadRecord(JsonFields&, const json&, T&) overload.
    template <class T>
    bool ConvertOther(const nlohmann::json& j, T& out) {
        if (!j.is_object()) return false;
        ReadRecord(*this, j, out);
        return true;
    }
};

}  // namespace kf::detail
