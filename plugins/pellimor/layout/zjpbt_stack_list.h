// The stacks of the bar layout without their canvas: merging equal bar lines into one stack,
// where each stack stands, the floors of the longest one, the order columns are rewritten in,
// and the in-place value edits typed on a stack's numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugins/pellimor/layout/zjpbt_segment.h"

namespace pellimor {

using ZjpbtSegmentList = std::vector<Zjpbt_Segment>; // lowest piece first

inline constexpr std::int32_t kZjpbtStackSpacing = 400;
inline constexpr std::int32_t kZjpbtFirstStackX = 100;

// Field codes of the edit tags (100 × segment index + code).
enum ZjpbtField : int { kZjpbtTopExtension = 1, kZjpbtLap = 2, kZjpbtLength = 3, kZjpbtTopHook = 4, kZjpbtBottomHook = 5 };

// Lists of equal length whose pieces all have the same layout become one: the first of a
// group keeps its place and gains the others' column ids and section positions.
void MergeEqualStacks(std::vector<ZjpbtSegmentList>& lists);

inline std::int32_t StackX(std::size_t n) { return kZjpbtStackSpacing * static_cast<std::int32_t>(n) + kZjpbtFirstStackX; }

// The first list with the most segments; -1 with none.
int LongestStack(const std::vector<ZjpbtSegmentList>& lists);

// Every column a segment names, ordered by the column top of the last segment naming it,
// ascending; equal tops in ascending id order.
std::vector<std::uint64_t> WriteBackOrder(const std::vector<ZjpbtSegmentList>& lists);

// Applies the typed text to the field the tag names on stack `self` of `stacks`; an edit
// starting with '=' on a top extension or a length reaches the matching piece of every stack.
// `modified` is told each stack index before it changes. Answers whether the tag named a field.
bool ApplyZjpbtEdit(std::vector<ZjpbtSegmentList>& stacks, std::size_t self, int tag, const std::wstring& text,
                    const std::function<void(std::size_t)>& modified = {});

// The piece's length as drawn: bar plus lap, by the project's rounding unit and threshold.
std::int32_t ZjpbtShownLength(const Zjpbt_Segment& s, std::int32_t unit, std::int32_t threshold);

// A floor name fitted into the drawing's name room (19 characters): cut, never overrun.
std::wstring ZjpbtFloorLabel(const std::wstring& name);

} // namespace pellimor
