// What the raft panel gives the members its commands draw, and how a text picked in the
// drawing goes into the box beside the "》" button that asked for it.
#pragma once

#include <optional>
#include <string>

namespace nostrel {

class ZrdRaft;
struct RaftPanelSettings;

// The raft gets the name the 名称 pattern gives (the box keeps the advanced pattern: "B1+"
// names B1 and leaves B2+), the bars, the elevation and the thickness of the 筏板 page.
void ApplyRaftSettings(RaftPanelSettings& settings, ZrdRaft& raft);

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

// The box's new text for a picked text; nothing when the box stays as it is.
std::optional<std::wstring> RewritePickedText(PickTarget target, const wchar_t* text);
// Puts a picked text into its box of settings.
void ApplyPickedText(RaftPanelSettings& settings, PickTarget target, const wchar_t* text);

} // namespace nostrel
