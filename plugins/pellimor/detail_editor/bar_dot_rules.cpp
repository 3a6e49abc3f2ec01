/*
 * Holds two stateless tests: one matches path vertices to outline vertices by squared distance,
 * the other folds ASCII letters to upper case.
 */
#include "plugins/pellimor/detail_editor/bar_dot_rules.h"

namespace pellimor {

bool IsOuterStirrupPath(const std::vector<sys::PolyVertex>& path, const std::vector<sys::PolyVertex>& outline) {
    if (path.size() == 2)
        return false;
    std::size_t n = path.size();
    // A last vertex less than 10 from the first is a closing repeat; counted twice, one corner
    // near the outline would pass the test alone.
    if (n >= 2 && (path[n - 1].point - path[0].point).LengthSquared() < 100)
        --n;
    int counted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (const sys::PolyVertex& v : outline) {
            if ((path[i].point - v.point).LengthSquared() < 3528) {
                ++counted;
                break;
            }
        }
    }
    return counted > 1;
}

bool AsciiUpper(wchar_t c, std::uint8_t& out) {
    if (c >= L'A' && c <= L'Z') {
        out = static_cast<std::uint8_t>(c);
        return true;
    }
    if (c >= L'a' && c <= L'z') {
        out = static_cast<std::uint8_t>(c - 32);
        return true;
    }
    return false;
}

} // namespace pellimor
