// The stepped edge of a flight's side outline in (y, z), where step i rises at y(i) from
// z[i] to z[i + 1] and its tread runs to y(i + 1). The solids and the profiles walk it alike.
#pragma once

#include <cstddef>
#include <vector>

namespace mirvale {

// From the top down, as an outline that came up the soffit goes on: for m = n … 1 the tread's
// far corner (y(m), z[m]) and its near corner (y(m - 1), z[m]).
template <class Y, class Add> void AddStepsTopDown(int n, Y y, const std::vector<double>& z, Add add) {
    for (int m = n; m >= 1; --m) {
        add(y(m), z[static_cast<std::size_t>(m)]);
        add(y(m - 1), z[static_cast<std::size_t>(m)]);
    }
}

// From the bottom up: for i = 0 … n - 1 the riser's foot (y(i), z[i]) and its top (y(i), z[i + 1]).
template <class Y, class Add> void AddStepsBottomUp(int n, Y y, const std::vector<double>& z, Add add) {
    for (int i = 0; i < n; ++i) {
        add(y(i), z[static_cast<std::size_t>(i)]);
        add(y(i), z[static_cast<std::size_t>(i + 1)]);
    }
}

} // namespace mirvale
