// MoldCalculationRecord: what a floor's last "计算模板" measured, kept beside its formulas in
// the floor's file: each member's record as it stood then (a fingerprint of its stream
// record) and the members its quantities depend on (faces that covered its faces, bodies
// that shared an overlap with it), so that a report can tell which formulas are out of date,
// after a save and a reopen as well, and the formulas that deducted a member erased or undone
// since can be made again.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace sys {
class HandledObject;
}
class FloorMoldData;

struct MoldCalculatedMember {
    std::uint64_t fingerprint = 0;
    std::set<std::uint64_t> neighbours;
    // A hash of the formulas the calculation wrote for it: formulas that differ were edited
    // by hand, and are the user's, not the calculation's to write again.
    std::uint64_t formulas = 0;
    // Formulas edited by hand that deduct a member gone since: the user's to recompute. Held
    // until the member is calculated again, as the gone member no longer says it.
    bool outOfDate = false;

    bool operator==(const MoldCalculatedMember&) const = default;
};

struct MoldCalculationRecord {
    std::map<std::uint64_t, MoldCalculatedMember> members;
    // The calculated members that were live when their formulas were last written.
    std::set<std::uint64_t> live;
    // The options of the last calculation, which a rewrite of formulas follows.
    bool byPartition = false;
    bool joints = false;

    bool Empty() const { return members.empty() && live.empty(); }
    bool operator==(const MoldCalculationRecord&) const = default;
};

// A 64-bit FNV-1a hash of the object's stream record, as it stands once read back and saved
// twice (as a save and a reopen leave it): it changes with every stored value.
std::uint64_t MemberFingerprint(const sys::HandledObject& object);
// A 64-bit FNV-1a hash of a member's formulas in the floor's store (0 entries hash alike).
std::uint64_t MemberFormulas(const FloorMoldData& data, std::uint64_t member);
