#include "plugins/korvath/roof/cover_bar_pick.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

namespace {

constexpr double kCoverBarPickParallelDot = 0.9997;

// The number of a text that begins with a digit and holds exactly one run of digits.
bool SingleNumber(const std::wstring& text, int* value) {
    if (text.empty() || !IsDecimalDigit(text.front())) return false;
    std::size_t i = 0;
    long long n = 0;
    for (; i < text.size() && IsDecimalDigit(text[i]); ++i)
        n = std::min<long long>(n * 10 + (text[i] - L'0'), INT_MAX);
    for (; i < text.size(); ++i)
        if (IsDecimalDigit(text[i])) return false;
    *value = static_cast<int>(n);
    return true;
}

// Whether the candidate takes the text, reversing a candidate without texts that the text
// runs against; the text's start along the piece in *at.
bool Accepts(CoverBarCandidate& candidate, const CadTextPick& text, int* at) {
    const double dot = candidate.piece.direction.Dot(text.direction);
    if (std::fabs(dot) < kCoverBarPickParallelDot) return false;
    DirectedSegment piece = candidate.piece;
    if (dot < 0 && candidate.texts.empty()) piece.Reverse();
    const double p = text.origin.Subtract(piece.start).Dot(piece.direction);
    const double half = text.width / 2.0;
    if (p + half < 0.0 || p - half > piece.length) return false;
    candidate.piece = piece;
    *at = static_cast<int>(std::clamp(p - half, -2.0e9, 2.0e9));
    return true;
}

} // namespace

DirectedSegment::DirectedSegment(const sys::Point2d& from, const sys::Point2d& to)
    : start(from), end(to), direction(to.Subtract(from).Normalized()) {
    length = to.Subtract(from).Dot(direction);
}

void DirectedSegment::Reverse() {
    std::swap(start, end);
    direction = sys::Point2d(-direction.x, -direction.y);
}

RoofCoverBarSet CoverBarPick::Blank() {
    RoofCoverBarSet data;
    data.bars = RebarSpecN{};
    data.leftLength = 0;
    data.rightLength = 0;
    return data;
}

void CoverBarPick::Read() {
    candidates.clear();
    for (const DirectedSegment& piece : pieces)
        candidates.push_back({piece, {}});
    for (const CadTextPick& text : texts)
        for (CoverBarCandidate& candidate : candidates) {
            int at = 0;
            if (!Accepts(candidate, text, &at)) continue;
            candidate.texts.emplace_back(at, &text);
            break;
        }
    hasReference = false;
    for (CoverBarCandidate& candidate : candidates) {
        if (candidate.texts.empty()) continue;
        hasReference = true;
        reference = candidate.piece;
        std::stable_sort(candidate.texts.begin(), candidate.texts.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, text] : candidate.texts) {
            RebarSpecN spec;
            int number = 0;
            if (RebarSpecN::ParseSpacing(text->text, &spec)) {
                data.bars = spec;
            } else if (SingleNumber(text->text, &number)) {
                const auto held = static_cast<std::uint16_t>(std::min(number, 0xFFFF));
                if (data.leftLength == 0)
                    data.leftLength = held;
                else if (data.rightLength == 0)
                    data.rightLength = held;
            }
        }
        return;
    }
    if (candidates.empty()) return;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const CoverBarCandidate& a, const CoverBarCandidate& b) { return a.piece.length > b.piece.length; });
    hasReference = true;
    reference = candidates.front().piece;
}

} // namespace korvath
