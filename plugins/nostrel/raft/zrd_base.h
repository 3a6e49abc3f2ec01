// The base of the four foundation members (raft slab, sump pit, column pier, slope edge): the
// flags byte every derived class copies, compares and stores whole, the cached plan outline,
// and the link to the member's generated foundation model. ZrdBase writes no record of its
// own and is never registered with the host; its descriptor is the parent of the four.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace nostrel {

struct RaftModelFace;
using RaftModelFaces = std::vector<RaftModelFace>;

class ZrdBase : public sys::ZrRebarOwner {
public:
    static constexpr std::uint8_t kLocked = 0x01;
    static constexpr std::uint8_t kSpacingByProjection = 0x02;
    static constexpr std::uint8_t kModelOutdated = 0x80;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    bool IsLocked() const override { return (flags & kLocked) != 0; }
    bool ModelOutdated() const { return (flags & kModelOutdated) != 0; }

    // 1 raft slab, 2 sump pit, 3 column pier, 4 slope edge; 0 for the base.
    virtual int MemberKind() const { return 0; }
    // Whether this member and other carry the same bars of the rebar parameter code (each
    // class its own codes), so that the calculation may run those bars through both.
    virtual bool MatchesRebarParam(const ZrdBase* /*other*/, int /*param*/) const { return false; }
    // The 4-byte bar specification of one rebar parameter; nothing for a code the class
    // does not answer.
    virtual void GetRebarParam(std::uint32_t* /*out*/, int /*param*/) const {}

    std::uint8_t flags = kModelOutdated;
    mutable std::vector<sys::Point2d> planOutline; // cache, filled by the derived classes' drawing
    // STUB: the member's faces in the module-wide model store, attached by the foundation
    // model builder of the later model-generation work; not owned.
    RaftModelFaces* model = nullptr;
};

} // namespace nostrel
