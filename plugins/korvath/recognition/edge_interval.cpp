#include "plugins/korvath/recognition/edge_interval.h"

#include <algorithm>
#include <cmath>

namespace korvath {

bool EdgeInterval::IsValid() {
    std::sort(offsets.begin(), offsets.end());
    // Two drawn copies of one edge count once.
    std::vector<double> kept;
    for (double offset : offsets) {
        if (!kept.empty() && offset - kept.back() <= 1) continue;
        kept.push_back(offset);
    }
    offsets = std::move(kept);
    if (offsets.size() < 2 || from >= to) return false;
    const bool allAbove = offsets.front() > 0;
    const bool allBelow = offsets.back() < 0;
    return !allAbove && !allBelow;
}

int EdgeInterval::Overlap(EdgeInterval& iv, EdgeInterval& out) {
    if (std::abs(iv.from - from) <= 3 && std::abs(iv.to - to) <= 3) {
        offsets.insert(offsets.end(), iv.offsets.begin(), iv.offsets.end());
        return 0;
    }
    if (iv.from >= from && to >= iv.to) {
        SplitAround(*this, iv, out);
        return 1;
    }
    if (from >= iv.from && iv.to >= to) {
        SplitAround(iv, *this, out);
        return 1;
    }
    const double a = std::max(from, iv.from);
    const double c = std::min(to, iv.to);
    if (c <= a) return -1;
    out = EdgeInterval();
    out.from = a;
    out.to = c;
    out.offsets = iv.offsets;
    out.offsets.insert(out.offsets.end(), offsets.begin(), offsets.end());
    EdgeInterval& later = iv.from > from ? iv : *this;
    EdgeInterval& earlier = iv.from > from ? *this : iv;
    later.from = c;
    earlier.to = a;
    return 1;
}

void EdgeInterval::SplitAround(EdgeInterval& outer, EdgeInterval& inner, EdgeInterval& out) {
    out = EdgeInterval();
    out.from = outer.from;
    out.to = inner.from;
    out.offsets = outer.offsets;
    outer.from = inner.to;
    inner.offsets.insert(inner.offsets.end(), outer.offsets.begin(), outer.offsets.end());
}

void EdgeInterval::PairEdges(int w) {
    width = w;
    pairs.clear();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        for (std::size_t j = i + 1; j < offsets.size(); ++j) {
            const double a = offsets[i];
            const double b = offsets[j];
            const bool opposite = (a < 0 && b > 0) || (a > 0 && b < 0) || ((a == 0) != (b == 0));
            if (!opposite) continue;
            if (std::abs(std::abs(a - b) - w) <= 2) {
                pairs.emplace_back(a, b);
                break;
            }
        }
    }
}

void EdgeInterval::ExtendBy(EdgeInterval& other) {
    to = other.to;
    texts.insert(texts.end(), other.texts.begin(), other.texts.end());
    other.pairs.clear();
}

} // namespace korvath
