/*
 * Finds which joints, copings or strengthening bars of one section lie under a pick box. The
 * section is drawn once more into a pick renderer, with the parts of one kind tagged, and the tags
 * of the touched parts are collected. Each tag is then matched against the addresses of the item's
 * own parts, so the callers get typed pointers into its record. Those pointers hold only while the
 * record's levels are neither added nor removed.
 */
#include "plugins/durvane/sections/section_part_hits.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace durvane {

namespace {

// The window renderer's commands used here.
constexpr int kEndPick = 7;
constexpr int kStartPick = 6;
constexpr int kWorldToPixel = 11;
constexpr int kRendererKind = 100;
// The pick renderer's: the list the touched items go to.
constexpr int kItemList = 3;
constexpr int kItemPick = 4;

// A pixel coordinate far off the window would not fit an int: it is held at the int range's
// edge, which keeps the box's side the same.
int PixelOf(double value) {
    // A NaN would pass through clamp unchanged and has no meaningful rounding, so it and the
    // infinities become 0.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::lround(std::clamp(value, -1.0e9, 1.0e9)));
}

// Tags are only compared with the addresses of known parts and never dereferenced, so an unknown
// tag is dropped. A part touched several times is returned once, in the order of first touch.
template <class Part>
std::vector<Part*> PartsHit(const std::vector<std::intptr_t>& tags, const std::vector<Part*>& own) {
    std::vector<Part*> hit;
    for (std::intptr_t tag : tags)
        for (Part* part : own)
            if (reinterpret_cast<std::intptr_t>(part) == tag && std::find(hit.begin(), hit.end(), part) == hit.end())
                hit.push_back(part);
    return hit;
}

} // namespace

bool HitParts(sys::QuickDraw& canvas, SectionPartEnumerator enumerator, Q_TuYuan* item, const sys::Bound2d& box,
              std::vector<std::intptr_t>& out) {
    out.clear();
    sys::QuickDraw::IRender* r = canvas.renderer;
    // The null enumerator also covers HitJoints being called with a kind other than 1, 11 or 12.
    if (r == nullptr || enumerator == nullptr || item == nullptr || box.IsEmpty()) return false;
    if (r->Command(kRendererKind, nullptr) != 1) return false;
    sys::Point2d a = box.min, b = box.max;
    r->Command(kWorldToPixel, &a);
    r->Command(kWorldToPixel, &b);
    // World y may run opposite to pixel y, so the corners are sorted again after the conversion.
    sys::quick::PickRecord record{PixelOf(std::min(a.x, b.x)), PixelOf(std::min(a.y, b.y)),
                                  PixelOf(std::max(a.x, b.x)), PixelOf(std::max(a.y, b.y)), kItemPick};
    // A click gives a box without size, which is widened in pixels so that the reach is the same
    // at any zoom: a half size of 5 around pixel (100, 40) covers 95 to 105 and 35 to 45.
    if (box.min.x == box.max.x && box.min.y == box.max.y) {
        record.left -= canvas.pickHalfSize;
        record.top -= canvas.pickHalfSize;
        record.right += canvas.pickHalfSize;
        record.bottom += canvas.pickHalfSize;
    }
    auto* pick = reinterpret_cast<sys::QuickDraw::IRender*>(r->Command(kStartPick, &record));
    if (pick == nullptr) return false;
    pick->Command(kItemList, &out);
    enumerator(*item, pick);
    // The list belongs to the caller, so it is detached before the pick ends.
    pick->Command(kItemList, nullptr);
    r->Command(kEndPick, pick);
    // Zero cannot be the address of a part. Dropping it first makes the result true only when a
    // real tag is left.
    out.erase(std::remove(out.begin(), out.end(), std::intptr_t{0}), out.end());
    return !out.empty();
}

std::vector<SectionJointSpec*> HitJoints(sys::QuickDraw& canvas, Q_TuYuan& item, int kind, const sys::Bound2d& box) {
    const SectionPartEnumerator enumerator = kind == 1    ? &Q_TuYuan::EnumRightJoints
                                             : kind == 11 ? &Q_TuYuan::EnumLeftJoints
                                             : kind == 12 ? &Q_TuYuan::EnumMiddleJoints
                                                          : nullptr;
    std::vector<std::intptr_t> tags;
    if (!HitParts(canvas, enumerator, &item, box, tags)) return {};
    std::vector<SectionJointSpec*> own;
    for (WallSectionLevel& level : item.record.levels) own.push_back(&level.joints);
    return PartsHit(tags, own);
}

std::vector<QiangCopingSpec*> HitCopings(sys::QuickDraw& canvas, Q_TuYuan& item, const sys::Bound2d& box) {
    std::vector<std::intptr_t> tags;
    if (!HitParts(canvas, &Q_TuYuan::EnumCopings, &item, box, tags)) return {};
    // The bottom coping belongs to the record and not to a level, so it is added apart from the
    // loop.
    std::vector<QiangCopingSpec*> own{&item.record.bottomCoping};
    for (WallSectionLevel& level : item.record.levels) own.push_back(&level.coping);
    return PartsHit(tags, own);
}

std::vector<SectionStrengtheningBar*> HitStrengtheningParts(sys::QuickDraw& canvas, Q_TuYuan& item,
                                                            const sys::Bound2d& box) {
    std::vector<std::intptr_t> tags;
    if (!HitParts(canvas, &Q_TuYuan::EnumParts, &item, box, tags)) return {};
    std::vector<SectionStrengtheningBar*> own{&item.record.bottomParts[0], &item.record.bottomParts[1]};
    for (WallSectionLevel& level : item.record.levels)
        for (SectionStrengtheningBar& part : level.topParts) own.push_back(&part);
    return PartsHit(tags, own);
}

} // namespace durvane
