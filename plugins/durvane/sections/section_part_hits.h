// The parts of a section drawing that a box on the canvas meets: the item is drawn into the
// canvas's pick renderer with only the parts of one kind tagged (joints of the right, left or
// middle bar, copings, strengthening parts), and the tags that the box touched name the parts.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/sections/q_tu_yuan.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace durvane {

// Q_TuYuan::EnumRightJoints and its kin: they draw the item tagging one kind of part.
using SectionPartEnumerator = void (*)(Q_TuYuan& item, sys::QuickDraw::IRender* renderer);

// The tags of the parts that the world box meets, in the order they were drawn. False, with
// nothing found, without a window renderer (kind 1) or its pick renderer, without an enumerator
// or item, or for an empty box; a box of no size is tested in the canvas's pick square around
// its point.
bool HitParts(sys::QuickDraw& canvas, SectionPartEnumerator enumerator, Q_TuYuan* item, const sys::Bound2d& box,
              std::vector<std::intptr_t>& out);

// The same, as the item's own parts: only tags that name a part of its record count.
// kind 1 right, 11 left, 12 middle bar.
std::vector<SectionJointSpec*> HitJoints(sys::QuickDraw& canvas, Q_TuYuan& item, int kind, const sys::Bound2d& box);
std::vector<QiangCopingSpec*> HitCopings(sys::QuickDraw& canvas, Q_TuYuan& item, const sys::Bound2d& box);
std::vector<SectionStrengtheningBar*> HitStrengtheningParts(sys::QuickDraw& canvas, Q_TuYuan& item,
                                                            const sys::Bound2d& box);

} // namespace durvane
