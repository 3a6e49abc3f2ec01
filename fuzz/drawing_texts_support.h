// The texts of an imported drawing as a recognition fuzz target takes them: one text a line,
// "x y text" (numbers as C reads them, the text the rest of the line, UTF-8). Lines that do
// not start with two finite numbers within 1e7 of the origin are skipped; at most 256 texts.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"

namespace fuzz {

struct DrawnText {
    double x = 0.0;
    double y = 0.0;
    std::wstring text;
};

inline std::vector<DrawnText> DrawnTexts(const std::uint8_t* data, std::size_t size) {
    std::vector<DrawnText> out;
    const std::string all(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    while (at < all.size() && out.size() < 256) {
        std::size_t end = all.find('\n', at);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(at, end - at);
        at = end + 1;
        const char* p = line.c_str();
        char* next = nullptr;
        const double x = std::strtod(p, &next);
        if (next == p) continue;
        p = next;
        const double y = std::strtod(p, &next);
        if (next == p || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e7 || std::fabs(y) > 1e7) continue;
        if (*next == ' ') ++next;
        const std::string text(next);
        out.push_back({x, y, WideFromUtf8(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())});
    }
    return out;
}

} // namespace fuzz
