/*
 * Moves the two ends of a drawn line, h and m, to where a support top bar ends, and reports its
 * left and right lengths. The lengths come first, from the marks or the unmarked default. Middle
 * supports are then measured from the crossings in v and return early. The other types first push
 * the end at a support outward by the probed width, and then place the free end by the edge or
 * middle rule, which may build on that moved end.
 */
#include "plugins/gravik/placement/top_bar_ends.h"

#include <cmath>
#include <regex>

namespace gravik {

namespace {

// Type 2 sets both sides; 21 leaves h and zeroes left, 22 leaves m and zeroes right.
bool MiddleSupport(TopBarEndType type) { return type == 2 || type == 21 || type == 22; }

// Drops the fraction before halving, so 251.9 gives 125.
std::int32_t HalfWidth(double width) { return static_cast<std::int32_t>(width) / 2; }

} // namespace

// Any other text, even an empty one, gives 1, measuring from the face.
int AnnotationRule(const std::wstring& setting) {
    if (setting == L"到支座中") return 0;
    if (setting == L"钢筋长") return 2;
    return 1;
}

// Takes 300 to 999 or four to five digits, leading zeros allowed: 0450 gives 450, 250 nothing.
// Five digits also keep stol within range.
std::optional<std::int32_t> DimensionTextValue(const std::wstring& text) {
    static const std::wregex dimension(L"^(\\d{4,5}|[3-9]\\d{2})$");
    if (!std::regex_match(text, dimension)) return std::nullopt;
    return static_cast<std::int32_t>(std::stol(text));
}

void ResolveTopBarEnds(sys::Point2d& h, sys::Point2d& m, TopBarEndType type, const std::vector<sys::Point2d>& v,
                       const std::vector<LengthMark>& marks, const TopBarEndSettings& settings,
                       const SupportWidthProbe& probe, std::int32_t& left, std::int32_t& right) {
    // Without a crossing there is nothing to measure from; the ends, left and right keep the
    // caller's values.
    if (v.empty()) return;
    const sys::Point2d u = m.Subtract(h).Normalized();
    std::int32_t value = settings.unmarkedLength;
    if (marks.empty()) {
        if (MiddleSupport(type)) left = right = value;
    } else {
        value = marks.front().value;
        if (MiddleSupport(type)) {
            // On a 3000 line, 2400 exceeds both 990 and 2010 and becomes 1200 a side; 900 stays
            // 900.
            if (marks.size() == 1) {
                if (type == 21) right = value;
                else if (type == 22) left = value;
                else {
                    // A number longer than most of the drawn line is the whole bar.
                    if (value > 990 && value > 0.67 * m.Subtract(h).Length()) value /= 2;
                    left = right = value;
                }
            } else {
                // The smaller key is the left side, and a tie goes to the first mark.
                const bool firstLeft = marks[0].key <= marks[1].key;
                left = firstLeft ? marks[0].value : marks[1].value;
                right = firstLeft ? marks[1].value : marks[0].value;
            }
        }
    }

    const std::size_t n = v.size();
    if (MiddleSupport(type)) {
        if (type == 21) left = 0;
        if (type == 22) right = 0;
        if (settings.middleRule == 1) {
            if (type != 21) h = v.front().Subtract(u.Multiply(left));
            if (type != 22) m = v.back().Add(u.Multiply(right));
        } else if (n >= 2) {
            // Half the support comes off each length: 1000 from the centre of a 200 support is 900
            // beyond its face. With over two crossings, each end uses its own outer pair.
            const double w0 = v[1].Subtract(v[0]).Length() / 2;
            const double wEnd = n > 2 ? v[n - 1].Subtract(v[n - 2]).Length() / 2 : w0;
            if (type != 21) h = v.front().Subtract(u.Multiply(left - w0));
            if (type != 22) m = v.back().Add(u.Multiply(right - wEnd));
        }
        return;
    }

    const sys::Point2d s = u.Multiply(50);
    std::int32_t a = 0, b = 0;
    if (type == 0 || type == 3) {
        a = probe ? probe(v.front().Add(s), v.front().Subtract(s), 0) : 0;
        if (a > 0) h = v.front().Subtract(u.Multiply(a - settings.endDeduction));
        left = 0;
        right = value;
    }
    if (type == 0 || type == 1) {
        // A miss answers -15, which leaves m in place but still counts in the halving below.
        b = probe ? probe(v.back().Subtract(s), v.back().Add(s), 15) : -15;
        if (b > 0) m = v.back().Add(u.Multiply(b - settings.endDeduction));
        left = value;
        right = 0;
    }
    if (type == 0) return;
    const int edge = settings.edgeRule;
    if ((n == 1 && edge == 1) || (n > 1 && settings.middleRule == 1)) {
        if (type == 3) m = v.back().Add(u.Multiply(value));
        if (type == 1) h = v.front().Subtract(u.Multiply(value));
    } else if (n == 1 && edge == 2) {
        // Measured from the end just moved, so this must follow the probing: 50 + 500 = 550.
        if (type == 3) m = h.Add(u.Multiply(value));
        if (type == 1) h = m.Subtract(u.Multiply(value));
    } else if (edge == 0 || (n > 1 && edge == 2)) {
        if (type == 3) {
            const std::int32_t wA = n > 1 ? HalfWidth(v[n - 1].Subtract(v[n - 2]).Length()) : a / 2;
            m = v.back().Add(u.Multiply(value - wA));
        }
        if (type == 1) {
            // After a miss, -15 / 2 truncates to -7, so a length of 500 reaches 507 from the
            // crossing.
            const std::int32_t wB = n > 1 ? HalfWidth(v[1].Subtract(v[0]).Length()) : b / 2;
            h = v.front().Subtract(u.Multiply(value - wB));
        }
    }
}

} // namespace gravik
