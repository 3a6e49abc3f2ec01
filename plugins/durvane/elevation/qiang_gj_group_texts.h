// What the elevation's bar groups show of each bar and what a text typed on it changes. Every
// editable text is drawn under a key (item index << 32 | code) that the canvas's text box hands
// back to the shape; the code names the value (a length, a hook, the lap, the spec), and the
// edit goes to every bar of the group that has that value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/elevation/qiang_gj_shapes.h"

namespace durvane {

constexpr std::uint64_t GroupTextKey(std::size_t item, int code) {
    return (static_cast<std::uint64_t>(item) << 32) | static_cast<std::uint32_t>(code);
}
constexpr int GroupTextCode(std::uint64_t key) { return static_cast<int>(key & 0xFFFFFFFFu); }

// The code of a horizontal group's spec label (any other code is the index of the bar's joint
// whose lap the text shows).
constexpr int kSpecLabelCode = 100;

// The shown storey on the elevation: the canvas's bottom and top (mm).
struct ElevationSpan {
    std::int32_t bottom = 0;
    std::int32_t top = 0;
};

// The storey height of a bar's wall, which an ordinary bar's stored top is measured from.
std::int32_t BarStoreyHeight(const WallBar& bar);
// The top of a vertical or strengthening bar on the elevation: a dowel's own, an ordinary bar's
// stored top plus its storey height.
double VerticalBarTop(const CQiang_LiJin& bar);
double StrengtheningBarTop(const CQiang_ZQJin& bar);

// A vertical bar or dowel at x in colour c: its line, hooks (or closed top), joint, lengths and
// for a dowel the pile mark. Texts are keyed for the item.
void DrawVerticalSlot(sys::QuickDraw::IRender* r, const CQiang_LiJin& bar, double x, int colour,
                      const ElevationSpan& span, std::size_t item);
// The empty stretch under a bar that has no dowel, down to the elevation's bottom, with its length.
void DrawVerticalGap(sys::QuickDraw::IRender* r, const CQiang_LiJin& bar, double x, bool highlighted,
                     const ElevationSpan& span, std::size_t item);
// A strengthening bar: its line, its one hook (signed: the sign is the side) and its lengths.
void DrawStrengtheningSlot(sys::QuickDraw::IRender* r, const CQiang_ZQJin& bar, double x, int colour,
                           const ElevationSpan& span, std::size_t item);
// A horizontal bar's run from x1 to x2 at y with its joints at the given x (the bar's joint
// records of this edge, in their order, with their record index), their laps running in
// `direction` (+1 or -1); with label, the spec label ending at labelAt.
struct RunJoint {
    double x = 0.0;
    std::size_t index = 0;
};
// The mark a horizontal run's joint gets: kinds 0 and 1 as they are, 2, 3 and 6 of either
// sign as their size; -1 (no mark) for any other kind.
int MarkedJointKind(int kind);
struct RunLabel {
    bool shown = false;
    double at = 0.0;
};
void DrawHorizontalRun(sys::QuickDraw::IRender* r, const CQiang_SPGangJin& bar, double x1, double x2, double y,
                       int colour, const std::vector<RunJoint>& joints, double direction, RunLabel label,
                       std::size_t item);

// Whether a text typed under the code changes the group's bars: false for a code that edits
// nothing and for a number past what the code's value holds (nothing said), so that the
// elevation makes no undo step of it and stays unchanged.
bool VerticalGroupTextTakes(int code, const std::wstring& text);
bool StrengtheningGroupTextTakes(int code, const std::wstring& text);
bool HorizontalGroupTextTakes(int code, const std::wstring& text);

// The typed text applied to every bar of the group that carries the value of the code.
void EditVerticalGroupText(std::vector<LiJinGroupItem>& items, int code, const std::wstring& text,
                           const ElevationSpan& span);
void EditStrengtheningGroupText(std::vector<LiJinGroupItem>& items, int code, const std::wstring& text,
                                const ElevationSpan& span);
void EditHorizontalGroupText(std::vector<std::unique_ptr<SpJinGroupItem>>& items, int code, const std::wstring& text);

} // namespace durvane
