// The bar ids a foundation or roof member keeps, as the rebar listing and the recalculation
// take them: handed over whole, or listed by the part of a partition each bar stands in.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class HandledObject;
class HandledTableOnlyAdd;
class PartitionObj;
struct Point2d;
} // namespace sys

namespace korvath {

// Appends the ids to `handles` (where given) and forgets them.
void HandOverBarIds(std::vector<std::uint64_t>& ids, std::vector<std::uint64_t>* handles);

// Sets the point by which a partition places the bar and answers true, for a bar entity of a
// class the member lays; false for any other object.
using BarPointOf = bool (*)(const sys::HandledObject& bar, sys::Point2d* point);

enum class UnknownBar {
    kSkipped,     // an object of another class is not listed
    kAtLastPoint, // it is placed at the point of the bar before it (the origin for the first)
};

// Without a list: the count of the ids. Without a partition: every id listed. With one: the
// bars still in the database that it places in its selected part. Answers the count of all
// the ids either way.
int ListBarIdsIn(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list,
                 const sys::PartitionObj* partition, BarPointOf pointOf, UnknownBar unknown);

// True when the partition places the bar entity, of a class the member lays, in `part`.
using BarInPart = bool (*)(const sys::HandledObject& bar, const sys::PartitionObj& partition,
                           std::int32_t part);

// Without a list: 0. Without a partition, or with its part 0 (every part) selected: every id
// listed. With another part selected: the bars still in the database that `inPart` places
// in it. Answers the count listed.
int ListBarIdsInSelectedPart(const std::vector<std::uint64_t>& ids, sys::HandledTableOnlyAdd* list,
                             const sys::PartitionObj* partition, BarInPart inPart);

} // namespace korvath
