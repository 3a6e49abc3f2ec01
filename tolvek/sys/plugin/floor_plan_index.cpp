/*
 * Indexes the members of a floor by box and answers box searches from that. File walks the floor
 * once, at construction, and numbers the kept entities consecutively; members_ and, when loops are
 * kept, rooms_ are indexed by that number. Grid entries are numbered apart, and memberOf_ maps
 * them back. A search takes candidates from NearNumbers and then tests the member's present box,
 * which lets a refiling add a grid entry and leave the old one behind. Loops lie in two shared
 * arrays that PutLoops fills and Compact repacks.
 */
#include "tolvek/sys/plugin/floor_plan_index.h"

#include <algorithm>
#include <utility>

#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

constexpr int kMaxCellsPerAxis = 32;

bool PlanBox(const Entity& entity, Bound2d& box) {
    return entity.GetProperty(2, &box);
}

} // namespace

void FoundLoops::Clear() {
    members_.clear();
    memberEnds_.clear();
    loopEnds_.clear();
    points_.clear();
}

// Both end arrays are running totals, so a start is the end before it. With memberEnds_ {2, 3} and
// loopEnds_ {4, 7, 12}, loop 0 of member 1 is loop 2 overall: it begins at point 7 and has 12 - 7
// = 5 points. Neither i nor k is checked against its range.
const PolyVertex* FoundLoops::Loop(std::size_t i, std::size_t k, std::size_t& count) const {
    const std::size_t loop = LoopBegin(i) + k;
    const std::size_t begin = loop == 0 ? 0 : loopEnds_[loop - 1];
    count = loopEnds_[loop] - begin;
    return points_.data() + begin;
}

FloorPlanIndex::FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, BoxOf boxOf, Holds holds,
                               double cellSide)
    : database_(database), floorId_(floorId), keep_(std::move(keep)), holds_(holds),
      grid_(cellSide, kMaxCellsPerAxis) {
    if (!boxOf) boxOf = &PlanBox;
    File([&boxOf](const Entity& entity, Loops&, Bound2d& box) {
        // File files whatever box is not empty, so a refused one is emptied here in case boxOf had
        // already written to it.
        if (!boxOf(entity, box)) box.SetEmpty();
    });
}

FloorPlanIndex::FloorPlanIndex(Database& database, std::uint64_t floorId, Keep keep, LoopsOf loopsOf, double cellSide)
    : database_(database), floorId_(floorId), keep_(std::move(keep)), holds_(Holds::kObjects),
      grid_(cellSide, kMaxCellsPerAxis), keepsLoops_(true) {
    File(loopsOf);
}

void FloorPlanIndex::File(const LoopsOf& loopsOf) {
    auto* floor = dynamic_cast<BlockTable*>(floorId_ != 0 ? database_.GetObject(floorId_) : nullptr);
    // Id 0 or an id that names no block table leaves the index empty, and searches then find
    // nothing.
    if (floor == nullptr) return;
    const std::int32_t count = floor->EntityCount();
    Loops loops;
    for (std::int32_t i = 0; i < count; ++i) {
        auto* entity = dynamic_cast<Entity*>(database_.GetObject(floor->EntityAt(i)));
        if (entity == nullptr || !keep_(*entity)) continue;
        Bound2d box;
        loops.clear();
        loopsOf(*entity, loops, box);
        // A member without a box is kept, unfiled, for a box that a refiling may give it.
        const auto number = static_cast<std::uint32_t>(members_.size());
        byHandle_.emplace(entity->Handle(), number);
        members_.push_back({entity->Handle(), box, holds_ == Holds::kObjects ? entity : nullptr});
        if (keepsLoops_) {
            rooms_.emplace_back();
            PutLoops(number, loops);
        }
        if (box.IsEmpty()) continue;
        ++filed_;
        // The grid entry and its memberOf_ element must be added together, since an entry's number
        // is its position there. If the second of three members has no box, memberOf_ is {0, 2}
        // and grid entry 1 means member 2.
        grid_.Add(box);
        memberOf_.push_back(number);
    }
}

std::vector<std::uint32_t> FloorPlanIndex::NearNumbers(const Bound2d& box) const {
    std::vector<std::uint32_t> near;
    grid_.Near(box, near);
    for (std::uint32_t& number : near) number = memberOf_[number];
    // Ascending member numbers are the floor's order; a refiled member may come twice.
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    return near;
}

void FloorPlanIndex::Find(const Bound2d& box, std::vector<Entity*>& out) const {
    out.clear();
    if (box.IsEmpty()) return;
    const std::vector<std::uint32_t> near = NearNumbers(box);
    if (holds_ == Holds::kObjects) {
        for (std::uint32_t number : near) {
            Entity* entity = members_[number].object;
            // The box is tested first, so that the object's own memory is read just for members
            // that meet the box.
            if (members_[number].box.Intersects(box) && !entity->IsErased()) out.push_back(entity);
        }
        return;
    }
    for (std::uint32_t number : near) {
        const Member& member = members_[number];
        if (!member.box.Intersects(box)) continue;
        auto* entity = dynamic_cast<Entity*>(database_.GetObject(member.handle));
        if (entity != nullptr && keep_(*entity)) out.push_back(entity);
    }
}

void FloorPlanIndex::FindLoops(const Bound2d& box, FoundLoops& out) const {
    out.Clear();
    if (!keepsLoops_ || box.IsEmpty()) return;
    std::vector<std::uint32_t> near = NearNumbers(box);
    // The grid answers by cells, and for a refiled member by its former box too, so candidates
    // that miss the box are dropped before anything is fetched or copied for them.
    std::erase_if(near, [&](std::uint32_t number) { return !members_[number].box.Intersects(box); });
    // Each found object's erased flag lies in a line of its own, far from the index and from the
    // other objects: all are asked for before the loops are copied, so that the waits for them
    // overlap each other and the copying, and the flags are read once the loops are out.
    for (std::uint32_t number : near) {
        PrefetchLines(members_[number].object, sizeof(HandledObject), 1);
        PrefetchLines(points_.data() + rooms_[number].points, rooms_[number].pointCount * sizeof(PolyVertex), 2);
    }
    const auto erased = [&](std::uint32_t number) { return members_[number].object->IsErased(); };
    const auto copy = [&](bool passErased) {
        for (std::uint32_t number : near) {
            if (passErased && erased(number)) continue;
            const Room& room = rooms_[number];
            out.members_.push_back(members_[number].object);
            // Stored sizes become ends within the output: with 10 points already out, loops of 4
            // and 3 points append the ends 14 and 17.
            auto end = static_cast<std::uint32_t>(out.points_.size());
            for (std::uint32_t k = 0; k < room.loopCount; ++k) {
                end += loopSizes_[room.loops + k];
                out.loopEnds_.push_back(end);
            }
            out.memberEnds_.push_back(static_cast<std::uint32_t>(out.loopEnds_.size()));
            out.points_.insert(out.points_.end(), points_.begin() + room.points,
                               points_.begin() + room.points + room.pointCount);
        }
    };
    copy(false);
    // A member erased since it was filed is rare: the copies are made again without it.
    if (std::none_of(near.begin(), near.end(), erased)) return;
    out.Clear();
    copy(true);
}

const Entity* FloorPlanIndex::HeldObject(std::uint64_t handle) const {
    const auto it = byHandle_.find(handle);
    return it != byHandle_.end() ? members_[it->second].object : nullptr;
}

void FloorPlanIndex::PutLoops(std::uint32_t number, const Loops& loops) {
    Room& room = rooms_[number];
    std::size_t points = 0;
    for (const std::vector<PolyVertex>& loop : loops) points += loop.size();
    // Loops that fit are written over the old ones in place, and both counts must fit. A member's
    // first room starts at zero size, so making it gives up nothing.
    if (loops.size() > room.loopRoom || points > room.pointRoom) {
        // Outgrown: a room at the end, as large as the loops; the old one is given up.
        givenUp_ += room.loopRoom + room.pointRoom;
        room.loops = static_cast<std::uint32_t>(loopSizes_.size());
        room.loopRoom = static_cast<std::uint32_t>(loops.size());
        room.points = static_cast<std::uint32_t>(points_.size());
        room.pointRoom = static_cast<std::uint32_t>(points);
        loopSizes_.resize(loopSizes_.size() + loops.size());
        points_.resize(points_.size() + points);
    }
    room.loopCount = static_cast<std::uint32_t>(loops.size());
    room.pointCount = static_cast<std::uint32_t>(points);
    std::uint32_t at = room.points;
    for (std::size_t k = 0; k < loops.size(); ++k) {
        loopSizes_[room.loops + k] = static_cast<std::uint32_t>(loops[k].size());
        std::copy(loops[k].begin(), loops[k].end(), points_.begin() + at);
        at += static_cast<std::uint32_t>(loops[k].size());
    }
    // Say one member's loop grows from 4 points to 6, then 8. The first move gives up 1 + 4 = 5 of
    // 12 units, and 10 > 12 fails; the second brings it to 12 of 21, and 24 > 21 repacks the store
    // to 9.
    if (2 * givenUp_ > loopSizes_.size() + points_.size()) Compact();
}

// Copies the live loops into new arrays, packed in member order. Rooms shrink to their present
// counts, so a member whose loops had become smaller loses its spare room and moves again if it
// grows. The offsets in rooms_ are valid only for the new arrays, which therefore replace the old
// ones before returning.
void FloorPlanIndex::Compact() {
    std::vector<std::uint32_t> loopSizes;
    std::vector<PolyVertex> points;
    loopSizes.reserve(loopSizes_.size());
    points.reserve(points_.size());
    for (Room& room : rooms_) {
        const auto loops = static_cast<std::uint32_t>(loopSizes.size());
        const auto at = static_cast<std::uint32_t>(points.size());
        loopSizes.insert(loopSizes.end(), loopSizes_.begin() + room.loops,
                         loopSizes_.begin() + room.loops + room.loopCount);
        points.insert(points.end(), points_.begin() + room.points, points_.begin() + room.points + room.pointCount);
        room = Room{loops, room.loopCount, room.loopCount, at, room.pointCount, room.pointCount};
    }
    loopSizes_ = std::move(loopSizes);
    points_ = std::move(points);
    givenUp_ = 0;
}

void FloorPlanIndex::Refile(std::uint64_t handle, const Bound2d& box, const Loops& loops) {
    const auto it = byHandle_.find(handle);
    if (it == byHandle_.end()) return;
    // Without kept loops rooms_ is empty, and PutLoops would index past its end.
    if (keepsLoops_) PutLoops(it->second, loops);
    FileAgain(it->second, box);
}

void FloorPlanIndex::Refile(std::uint64_t handle, const Bound2d& box) {
    const auto it = byHandle_.find(handle);
    if (it != byHandle_.end()) FileAgain(it->second, box);
}

void FloorPlanIndex::FileAgain(std::uint32_t number, const Bound2d& box) {
    Member& member = members_[number];
    // A member rebuilt again and again in the same shape is filed once.
    if (box.IsEmpty() || (member.box.min == box.min && member.box.max == box.max)) {
        // filed_ counts members whose box is not empty, so it drops when a box is lost and stays
        // put when an empty one is refiled as empty. The member keeps its number and can be given
        // a box again later.
        if (member.box.IsEmpty() != box.IsEmpty()) filed_ += box.IsEmpty() ? -1 : 1;
        member.box = box;
        return;
    }
    if (member.box.IsEmpty()) ++filed_;
    member.box = box;
    // The entry for the former box stays in the grid and names the same member, so the box must be
    // updated in members_ as well for searches to judge by the new one.
    grid_.Add(box);
    memberOf_.push_back(number);
}

} // namespace sys
