// AnswerFoundationQuery: the numbered queries (GetProperty) that the host, the calculations and
// the other members put to a footing or pile cap, answered once for all of them. Each member
// gives its own footprint, levels and record through a FoundationMemberView, so that its own
// arithmetic (which elevation its box starts from, how its bottom is rounded) stays its own.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The keys, as the callers number them.
inline constexpr int kQueryElevations = 1;       // std::int32_t[2]: top, bottom
inline constexpr int kQueryPlanBound = 2;        // sys::Bound2d, extended by the footprint
inline constexpr int kQueryBound = 3;            // sys::Bound3d, extended by the footprint at both levels
inline constexpr int kQueryOutlines = 4;         // std::vector<std::vector<sys::PolyVertex>>, appended
inline constexpr int kQueryParams = 7;           // the member's own record type
inline constexpr int kQuerySeismicGrade = 1001;  // std::int32_t: the floor's
inline constexpr int kQueryConcreteGrade = 1002; // std::int32_t
inline constexpr int kQueryRaftBottomBroken = 1008;
inline constexpr int kQueryCorners = 1009; // FoundationCornerQuery
inline constexpr int kQueryRaftTopBroken = 1012;
inline constexpr int kQueryHeight = 10008; // std::int32_t: the first tier's height

// What query 1009 fills: the footprint and the top relative to the floor's top elevation.
struct FoundationCornerQuery {
    std::int32_t top;
    std::vector<sys::Point2d>* points;
};

class FoundationMemberView {
public:
    virtual ~FoundationMemberView() = default;
    virtual std::uint64_t FloorId() const = 0;
    virtual int TopOffset() const = 0;
    // The top and bottom in absolute elevations (query 1).
    virtual void Elevations(int* top, int* bottom) const = 0;
    // The plan corners of the member's base.
    virtual std::vector<sys::Point2d> Footprint() const = 0;
    // The levels the member's box spans (query 3).
    virtual void BoxLevels(double* top, double* bottom) const = 0;
    // The plan outlines: the footprint alone unless the member draws more.
    virtual void Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const;
    // Copies the member's record into `out`, which is of the member's own record type.
    virtual void CopyRecord(void* out) const = 0;
    virtual int ConcreteGrade() const = 0;
    virtual bool RaftBottomBarsBroken() const = 0;
    virtual bool RaftTopBarsBroken() const = 0;
    // Query 10008, for the members that answer it.
    virtual bool FirstTierHeight(std::int32_t* /*height*/) const { return false; }
};

// False for an unknown key or a null `out`.
bool AnswerFoundationQuery(const FoundationMemberView& member, int key, void* out);

// The view of a member that keeps its record in `params` (with topOffset, Assign and the raft
// bar flags) and gives its own Elevations, Footprint, BoxLevels and ConcreteGrade; where it
// has them, its Outlines or Outline (all its outlines) and its FirstTierHeight are used too.
template <class Member> class MemberView final : public FoundationMemberView {
public:
    explicit MemberView(const Member& member) : m_(member) {}
    std::uint64_t FloorId() const override { return m_.BlockId(); }
    int TopOffset() const override { return m_.params.topOffset; }
    void Elevations(int* top, int* bottom) const override { m_.Elevations(top, bottom); }
    std::vector<sys::Point2d> Footprint() const override { return m_.Footprint(); }
    void BoxLevels(double* top, double* bottom) const override { m_.BoxLevels(top, bottom); }
    void Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const override {
        if constexpr (requires { m_.Outlines(outlines); })
            m_.Outlines(outlines);
        else if constexpr (requires { m_.Outline(outlines); })
            m_.Outline(outlines);
        else
            FoundationMemberView::Outlines(outlines);
    }
    void CopyRecord(void* out) const override { static_cast<Record*>(out)->Assign(m_.params); }
    int ConcreteGrade() const override { return m_.ConcreteGrade(); }
    bool RaftBottomBarsBroken() const override { return m_.params.RaftBottomBarsBroken(); }
    bool RaftTopBarsBroken() const override { return m_.params.RaftTopBarsBroken(); }
    bool FirstTierHeight([[maybe_unused]] std::int32_t* height) const override {
        if constexpr (requires { m_.FirstTierHeight(); }) {
            *height = m_.FirstTierHeight();
            return true;
        }
        return false;
    }

private:
    using Record = std::remove_cvref_t<decltype(std::declval<const Member&>().params)>;
    const Member& m_;
};

} // namespace korvath
