// What the raft panel gives the members its commands draw, and how a text picked in the
// drawing goes into the box beside the "》" button that asked for it.
#pragma once

#include <optional>
#include <string>

namespace nostrel {

class ZrdCatch;
class ZrdRaft;
class ZrdZD;
struct RaftPanelSettings;

// The raft gets the name the 名称 pattern gives (the box keeps the advanced pattern: "B1+"
// names B1 and leaves B2+), the bars, the elevation and the thickness of the 筏板 page.
void ApplyRaftSettings(RaftPanelSettings& settings, ZrdRaft& raft);
// Only the elevation and the thickness of the 筏板 page; the name pattern stays.
void ApplyRaftBand(const RaftPanelSettings& settings, ZrdRaft& raft);

// A new pit gets the 集水坑 page's name ("JSK1+" names JSK1 and leaves JSK2+), mouth and bottom
// bars, slope angle and depth.
void ApplyPitPage(RaftPanelSettings& settings, ZrdCatch& pit);
// A pier takes all of the pier template (in its own colour). With numbering it is named by the
// template's pattern and the template keeps the advanced pattern; without, the template's
// name stays as it is.
void ApplyPierTemplate(RaftPanelSettings& settings, ZrdZD& pier, bool numbering);

// The boxes a "》" button fills.
enum class PickTarget {
    kNone,
    kRaftThickness,
    kRaftElevation,
    kRaftTopBars,
    kRaftMiddleBars,
    kRaftBottomBars,
    kAddBarSpec,
    kPitDepth,
    kPitBottomBars,
    kPitMouthBars,
};

// The box's new text for a picked text; nothing when the box stays as it is. A number box
// takes the number at the start of the text cut to a whole number: 标高 with its sign, 板厚 and
// 坑深 with a negative number as 0. A thickness or depth of 0 is refused (a raft or pit of
// nothing), its refusal going into *said when given.
std::optional<std::wstring> RewritePickedText(PickTarget target, const wchar_t* text, std::wstring* said = nullptr);
// Puts a picked text into its box of settings; returns the refusal to say.
std::wstring ApplyPickedText(RaftPanelSettings& settings, PickTarget target, const wchar_t* text);

} // namespace nostrel
