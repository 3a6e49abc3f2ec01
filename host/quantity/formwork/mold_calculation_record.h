// MoldCalculationRecord: what a floor's last "计算模板" measured, kept beside its formulas for
// the life of the open project: each member's record as it stood then (a fingerprint of its
// stream record) and the members its quantities depend on (faces that covered its faces,
// bodies that shared an overlap with it), so that a report can tell which formulas are out
// of date, and the formulas that deducted a member erased or undone since can be made again.
#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace sys {
class HandledObject;
}

struct MoldCalculatedMember {
    std::uint64_t fingerprint = 0;
    std::set<std::uint64_t> neighbours;
};

struct MoldCalculationRecord {
    std::map<std::uint64_t, MoldCalculatedMember> members;
    // The calculated members that were live when their formulas were last written.
    std::set<std::uint64_t> live;
    // The options of the last calculation, which a rewrite of formulas follows.
    bool byPartition = false;
    bool joints = false;
};

// A 64-bit FNV-1a hash of the object's stream record: it changes with every stored value.
std::uint64_t MemberFingerprint(const sys::HandledObject& object);
