// The haunch's main-bar groups (配筋) as typed: count groups ("3C22/2C22+1C20", the "/" or "、"
// starting the second row) or spacing groups ("C18@100+C20@150"), never both in one text.
// Each group is a spacing spec record; in count form its 12-bit field holds the bar count.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace korvath {

struct HaunchBarGroups {
    std::vector<sys::RebarSpacingSpec> groups;
    // Index of the first group of the second row; 0 for one row.
    int secondRow = 0;
    bool spacingForm = false;
};

// Reads the groups; a text that holds none gives no groups.
HaunchBarGroups ParseBarGroups(const std::wstring& text);
std::wstring FormatBarGroups(const HaunchBarGroups& groups);

// The bar layers of a haunch of the given depth: the pitch of a count-form row of n bars over
// the span (height less twice the cover), and the bars a spacing-form group stacks over the
// height.
int MainBarPitch(int span, int inset, int count);
int SpacingFormBarCount(int height, int spacing);

} // namespace korvath
