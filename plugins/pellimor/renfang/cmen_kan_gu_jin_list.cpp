// The door stirrup in the rebar list: its shape (a tie by its length, a hoop by its sides,
// another path as a sketch of its segments), and the list's edits of its lengths, bar, name
// and count.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <vector>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/geometry/bar_shape_sketches.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// Stations added past the last of a group that has no step of its own stand this far apart.
constexpr std::int32_t kDefaultStep = 200;
constexpr std::int32_t kMostStations = 65535;
// A six-vertex stirrup whose two end legs lie level and point apart is drawn with its last
// leg lifted by this, so that the two legs do not overlap in the sketch.
constexpr double kLiftedLeg = 25;

// A hook code one step nearer to 0, keeping the side it turns to.
int ShapeHook(std::uint8_t code) {
    const int signedCode = static_cast<std::int8_t>(code);
    return signedCode > 0 ? signedCode - 1 : signedCode < 0 ? signedCode + 1 : 0;
}

bool Near(double a, double b) { return std::fabs(a - b) < 5; }

} // namespace

void CMenKan_GuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    const int s = ShapeHook(startHook), e = ShapeHook(endHook);
    switch (kind) {
    case kStraightTie:
        if (!segmentLengths.empty()) visitor->StraightBar(static_cast<std::uint32_t>(std::max(segmentLengths[0], 0)), s, e, 90);
        return;
    case kRectangularHoop: {
        if (segmentLengths.size() < 2) return;
        const std::int32_t a = std::max(segmentLengths[0], 0), b = std::max(segmentLengths[1], 0);
        visitor->Stirrup(static_cast<std::uint32_t>(std::max(a, b)), static_cast<std::uint32_t>(std::min(a, b)), s, e,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    }
    default: {
        if (paths.empty()) return;
        std::vector<sys::PolyVertex> path = paths.front();
        if (path.size() == 6) {
            const auto& v = path;
            const bool level = Near(v[0].point.y, v[1].point.y) && Near(v[4].point.y, v[5].point.y);
            const bool apart = (v[0].point.x - v[1].point.x) * (v[5].point.x - v[4].point.x) < 0;
            if (level && Near(v[0].point.y, v[5].point.y) && apart) {
                path[4].point.y += kLiftedLeg;
                path[5].point.y += kLiftedLeg;
            }
        }
        DescribeStirrupSketch(path, std::vector<int>(segmentLengths.begin(), segmentLengths.end()), *visitor, s, e);
        return;
    }
    }
}

bool CMenKan_GuJin::ApplyListEdit(int code, const wchar_t* text) {
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (ApplyCapBarListEdit(code, text, gradeDiameter, name)) return true;
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    if (column != 1 && column != 6) return false;
    // The whole number at the start of the text; 0 (none) changes nothing. A negative one is
    // refused aloud: the record keeps its lengths unsigned and a count below 0 is none; so is a
    // count beyond the 65535 stations the record can count in the group that grows.
    const std::int32_t n = sys::ReadTypedLeadingInt32(text);
    if (n == 0) return false;
    if (n < 0 || (column == 6 && n > kMostStations)) {
        if (column == 1)
            SayTypedOutOfRange(L"长度", text, L"1～2147483647");
        else
            SayTypedOutOfRange(L"根数", text, L"1～65535");
        return false;
    }
    if (column == 1) {
        const std::size_t index = kind == kStraightTie ? 0 : static_cast<std::size_t>(code & 0xFF);
        if (index >= segmentLengths.size()) return false;
        segmentLengths[index] = n;
        return true;
    }
    std::int32_t reached = 0;
    bool cut = false;
    for (std::vector<std::int32_t>& group : stationGroups) {
        if (cut) {
            group.clear();
            continue;
        }
        if (reached + static_cast<std::int32_t>(group.size()) >= n) {
            group.resize(static_cast<std::size_t>(n - reached));
            cut = true;
            continue;
        }
        reached += static_cast<std::int32_t>(group.size());
    }
    if (!cut && !stationGroups.empty()) {
        // A last group emptied by an earlier edit goes on from the last station of any group.
        std::vector<std::int32_t>& last = stationGroups.back();
        std::int32_t at = 0;
        for (const auto& group : stationGroups)
            if (!group.empty()) at = group.back();
        const std::int32_t step = last.size() >= 2 ? last[1] - last[0] : kDefaultStep;
        for (std::int32_t k = reached; k < n; ++k) last.push_back(at += step);
    }
    return true;
}

} // namespace pellimor
