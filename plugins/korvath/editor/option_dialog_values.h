// The values behind the editor's option dialogs that do not depend on their windows: the
// layout export options the module keeps, the whole-number text of the export dialog's
// boxes, the merge boxes' effect on the beam's flags, and the continuity byte's fields.
#pragma once

#include <cstdint>
#include <string>

namespace korvath {

// The 导出梁排布图设置 values, kept for the life of the module.
struct LayoutExportOptions {
    int order = 0; // 0 by beam number, 1 longest first, 2 shortest first
    int maxWidth = 0;
    int textHeight = 250;
};
LayoutExportOptions& ExportOptions();

// A finished edit of a number box: up to 100 characters read as a number, truncated, a
// negative value giving 0, written back with no decimals.
std::wstring NormalizeWholeNumberText(const std::wstring& text);
// The whole number OK reads from a box (truncated; no clamping).
int WholeNumberOfText(const std::wstring& text);

// The merge groups (1 top, 3 side, 2 bottom) whose box was changed from the state it was
// loaded with: only those toggle the beam's flag.
struct MergeBoxes {
    bool top = false;
    bool side = false;
    bool bottom = false;
};
// Bit g set for each group g to toggle.
unsigned MergeGroupsToToggle(const MergeBoxes& loaded, const MergeBoxes& ticked);

// The continuity byte: bits 0-1 bottom bars of frame beams, 2-3 bottom bars of beams of kind
// L, JZL or QL, 4-5 side bars; 0 自动, 1 连接, 2 断开.
int BottomBarContinuity(std::uint8_t byte, bool nonFrame);
int SideBarContinuity(std::uint8_t byte);
// Values above 2 are stored as 2; a negative one (no selection) as 0.
std::uint8_t WithBottomBarContinuity(std::uint8_t byte, bool nonFrame, int value);
std::uint8_t WithSideBarContinuity(std::uint8_t byte, int value);

} // namespace korvath
