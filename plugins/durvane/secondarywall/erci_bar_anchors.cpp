// A secondary wall's bar item built from points picked in the wall's elevation, and its
// anchors: the item's ends and layout range measured from the corner each end is tied to, so
// that the item keeps its place when the wall's length or levels change.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cwchar>
#include <regex>
#include <string>

#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

namespace durvane {

namespace {

constexpr double kFlipDirection = -0.001;
constexpr double kZeroComponent = 0.01;
constexpr double kAlongAxis = 0.99;

// Half away from zero, held to the int32 range.
std::int32_t Nearest(double v) {
    // NaN is the only value unequal to itself; it and values past the int32 range are caught first
    // because casting them is undefined.
    if (!(v == v)) return 0;
    const double r = v > 0 ? v + 0.5 : v - 0.5;
    if (r >= 2147483647.0) return 2147483647;
    if (r <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(r);
}

std::int32_t TruncatedInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(v);
}

bool ParseInt32(const std::wstring& digits, std::int32_t& out) {
    errno = 0;
    wchar_t* end = nullptr;
    const long long v = std::wcstoll(digits.c_str(), &end, 10);
    if (errno != 0 || v > 2147483647LL || v < -2147483648LL) return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

} // namespace

void ParseCoordinatePairs(const std::wstring& text, CoordinatePairs& out) {
    static const std::wregex pair(L"((?:-)\\d+|\\d+),((?:-)\\d+|\\d+)");
    for (auto it = std::wsregex_iterator(text.begin(), text.end(), pair); it != std::wsregex_iterator(); ++it) {
        std::int32_t x = 0, y = 0;
        if (!ParseInt32((*it)[1].str(), x) || !ParseInt32((*it)[2].str(), y)) return;
        out.emplace_back(x, y);
    }
}

void ErCiXYJ::FromPoints(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& rangeStart,
                         const sys::Point2d& rangeEnd, std::uint8_t layerBits) {
    sys::Point2d d = end.Subtract(start).Normalized();
    // A bar picked from right to left, direction (-1, 0), is turned to (1, 0); the -0.001
    // tolerance keeps rounding noise in a zero component from flipping it.
    if (d.x < kFlipDirection || d.y < kFlipDirection) d = d.Negated();
    // Snapping makes nearly level or upright bars exact: a rise of 20 over 3000 gives y of about
    // 0.007, so the direction becomes (1, 0), and the axis tests below and in GetAnchors can rely
    // on it.
    for (double* c : {&d.x, &d.y}) {
        if (std::fabs(*c) < kZeroComponent) *c = 0.0;
        else if (std::fabs(*c) > kAlongAxis) *c = *c > 0 ? 1.0 : -1.0;
    }
    direction = d;
    const std::int32_t a1 = Nearest(start.Dot(d)), a2 = Nearest(end.Dot(d));
    alongStart = std::min(a1, a2);
    alongEnd = std::max(a1, a2);
    const sys::Point2d n = d.Perpendicular();
    std::int32_t c1 = Nearest(rangeStart.Dot(n)), c2 = Nearest(rangeEnd.Dot(n));
    // Level bars keep the range with c1 not above c2, upright bars the other way round; slanted
    // bars keep the picked order.
    if ((d.x > kAlongAxis && c2 < c1) || (d.y > kAlongAxis && c1 < c2)) std::swap(c1, c2);
    acrossStart = c1;
    acrossEnd = c2;
    if (c1 == c2) {
        rowFraction = 0.0f;
    } else {
        const double m = sys::Point2d::MidPoint(start, end).Dot(n);
        // The share of the range at which the picked bar lies: range 0 to 2000 and middle 500.7,
        // cut to 500, give 0.25. A bar outside the range is clamped to 0 or 1. Equal range ends
        // took the other branch, as they would divide by zero.
        const double f = (static_cast<double>(TruncatedInt(m)) - c1) / (static_cast<double>(c2) - c1);
        rowFraction = static_cast<float>(std::clamp(f, 0.0, 1.0));
    }
    layers = layerBits;
}

// Eight numbers come out as x, y pairs: bar start, bar end, range start, range end. The range
// start is measured from the origin, the range end from the far corner; in a 5000 x 3000 wall, a
// far-tied end at (4900, 500) gives 100, 2500.
std::array<std::int32_t, 8> ErCiXYJ::GetAnchors() const {
    const double length = owner != nullptr ? owner->Length() : 0;
    const double height = owner != nullptr ? owner->Height() : 0;
    sys::Point2d a, b;
    EndPoints(a, b);
    const sys::Point2d n = direction.Perpendicular();
    const sys::Point2d m = sys::Point2d::MidPoint(a, b);
    const double l = m.Dot(n);
    const sys::Point2d r1 = m.Add(n.Multiply(acrossStart - l));
    const sys::Point2d r2 = m.Add(n.Multiply(acrossEnd - l));
    std::array<std::int32_t, 8> out{};
    const sys::Point2d s = StartFromOrigin() ? a : sys::Point2d(length - a.x, height - a.y);
    const sys::Point2d e = EndFromFarCorner() ? sys::Point2d(length - b.x, height - b.y) : b;
    const sys::Point2d re(length - r2.x, height - r2.y);
    const sys::Point2d values[4] = {s, e, r1, re};
    for (int i = 0; i < 4; ++i) {
        out[2 * i] = Nearest(values[i].x);
        out[2 * i + 1] = Nearest(values[i].y);
    }
    // The repeated coordinates are redundant for an axis-parallel bar: ApplyAnchors overwrites
    // them when given the matching direction text.
    if (direction.y > kAlongAxis) {
        out[2] = out[0];
        out[7] = out[5];
    } else if (direction.x > kAlongAxis) {
        out[3] = out[1];
        out[6] = out[4];
    }
    return out;
}

void ErCiXYJ::ApplyAnchors(const CoordinatePairs& pairs, const std::wstring& directionText) {
    if (pairs.size() != 4 && pairs.size() != 2) return;
    const double length = owner != nullptr ? owner->Length() : 0;
    const double height = owner != nullptr ? owner->Height() : 0;
    auto point = [&](std::size_t i) { return sys::Point2d(pairs[i].first, pairs[i].second); };
    auto fromFar = [&](std::size_t i) { return sys::Point2d(length - pairs[i].first, height - pairs[i].second); };
    sys::Point2d s = StartFromOrigin() ? point(0) : fromFar(0);
    sys::Point2d e = EndFromFarCorner() ? fromFar(1) : point(1);
    sys::Point2d rs = s, re = s;
    if (pairs.size() == 4) {
        rs = point(2);
        re = fromFar(3);
    }
    // Ends tied to opposite corners would tilt a level bar when the wall grows: heights 500 and
    // 3000 - 2500 agree, but at 3300 the second becomes 800. The start's value therefore wins.
    if (directionText == L"sp") {
        e.y = s.y;
        re.x = rs.x;
    } else if (directionText == L"sz") {
        e.x = s.x;
        re.y = rs.y;
    }
    // FromPoints also sets rowFraction and layers, so it runs on a temporary and only direction
    // and positions are copied back; this item keeps its own row and layers.
    ErCiXYJ laid;
    laid.FromPoints(s, e, rs, re, 0);
    direction = laid.direction;
    alongStart = laid.alongStart;
    alongEnd = laid.alongEnd;
    acrossStart = laid.acrossStart;
    acrossEnd = laid.acrossEnd;
}

void ErCiXYJ::SetRangeText(const std::wstring& text, const std::wstring& directionText) {
    CoordinatePairs pairs;
    ParseCoordinatePairs(text, pairs);
    ApplyAnchors(pairs, directionText);
}

void ErCiXYJ::SetBendTexts(const std::wstring& startText, const std::wstring& endText) {
    CoordinatePairs pairs;
    ParseCoordinatePairs(startText, pairs);
    for (const auto& [angle, length] : pairs) startBends.push_back({angle, length});
    // ParseCoordinatePairs appends, so without this the start bends would be added to the end as
    // well.
    pairs.clear();
    ParseCoordinatePairs(endText, pairs);
    for (const auto& [angle, length] : pairs) endBends.push_back({angle, length});
}

} // namespace durvane
