// The pit's construction, copying, comparison, record (version 5; versions 0 to 4 read) and
// typed queries.
#include "plugins/nostrel/raft/zrd_catch.h"

#include <new>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/raft/member_plan_order.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

// Holds a pit's defining fields and moves them between copies, records and typed queries. A new
// field has to be added to Clone, IsEqual, Write and ReadRecord together, with a version test in
// ReadRecord for older records. The outline layers are a cache: Clone and Read empty them, and the
// outline query calls EnsureLayers before using them. Heights and boxes come from the generated
// model when there is one, and the concrete grade from the owning raft or else from the floor.
const sys::ClassDescriptor ZrdCatch::ClassDesc{"ZrdCatch", &ZrdBase::ClassDesc, &ZrdCatch::Create};

sys::HandledObject* ZrdCatch::Create() {
    return new (std::nothrow) ZrdCatch();
}

ZrdCatch::ZrdCatch() {
    // Inside this constructor the object is already a ZrdCatch, so the virtual MemberKind called
    // by DisplayColor answers for the pit and not for the base.
    SetColor(DisplayColor());
}

sys::HandledObject* ZrdCatch::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdCatch err !", [this](ZrdCatch& t) {
        t.SetColor(GetColor());
        t.flags = flags;
        t.slopeOffset = slopeOffset;
        t.number = number;
        t.slopeAngle = slopeAngle;
        t.depth = depth;
        t.vertices = vertices;
        t.rebarLayers = rebarLayers;
        t.slabThickness = slabThickness;
        t.bottomCover = bottomCover;
        t.hook = hook;
        // The caches are emptied and not copied, so the target cannot go on showing the outline of
        // the pit it was before.
        t.outlineLayers.clear();
        t.planOutline.clear();
        // An outdated pit gives its copy no link to faces. A staged read goes through such a copy,
        // which is why ReadKeepingFaces saves the link beforehand and puts it back afterwards.
        if (ModelOutdated()) t.model = nullptr;
    });
}

// The flags byte is compared whole, so two pits that differ only in the outdated mark are not
// equal.
bool ZrdCatch::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdCatch& o) {
        return flags == o.flags && slopeOffset == o.slopeOffset && number == o.number &&
               slopeAngle == o.slopeAngle && vertices == o.vertices && slabThickness == o.slabThickness &&
               rebarLayers == o.rebarLayers && bottomCover == o.bottomCover && hook == o.hook &&
               depth == o.depth;
    });
}

// Always writes the current layout. Fields added by later versions stand at the end in the order
// they came in, which lets ReadRecord stop early for an older record.
void ZrdCatch::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteByte(flags);
    s.WriteByte(slopeAngle);
    s.WriteUInt16(depth);
    s.WriteWString(slopeOffset.c_str());
    s.WriteWString(number.c_str());
    s.WriteVarUInt(static_cast<std::uint32_t>(rebarLayers.size()));
    for (const RebarLayerSpec& layer : rebarLayers)
        layer.Write(s);
    s.WriteVarUInt(static_cast<std::uint32_t>(vertices.size()));
    for (const CatchVertex& v : vertices) {
        s.WriteDouble(v.point.x);
        s.WriteDouble(v.point.y);
        s.WriteByte(v.edgeAngle);
        s.WriteByte(v.vertexFlags);
        // The offset text is in the record only when the vertex's flag bit is set. The flags must
        // therefore be written before it, because the reader decides from them whether a string
        // follows.
        if (v.vertexFlags & CatchVertex::kOwnOffset) s.WriteWString(v.edgeOffset.c_str());
    }
    s.WriteUInt16(slabThickness);
    s.WriteByte(bottomCover);
    s.WriteWString(hook.c_str());
    // Only the low 24 bits of the colour are kept: 0x01808040 is stored as 0x808040.
    s.WriteUInt32(GetColor().Value() & 0xFFFFFFu);
}

void ZrdCatch::Read(sys::ReadStream* stream) {
    ReadKeepingFaces(*stream, &ZrdCatch::ReadRecord);
    // The layers were derived from the fields just replaced. When the read throws, this line is
    // not reached and the layers stay with the unchanged fields.
    outlineLayers.clear();
}

void ZrdCatch::ReadRecord(sys::ReadStream& s) {
    const int version = s.ReadByte();
    // A newer record has fields this reader does not know; read as the current layout it
    // would come out garbled, so it is refused like a damaged one.
    if (version > kRecordVersion) throw "err";
    flags = s.ReadByte();
    slopeAngle = s.ReadByte();
    depth = s.ReadUInt16();
    s.ReadWString(slopeOffset);
    s.ReadWString(number);
    // Lists grow one read element at a time, so a forged count ends in the stream's "err"
    // rather than in a huge allocation.
    rebarLayers.clear();
    const std::uint32_t layers = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < layers; ++i) {
        RebarLayerSpec layer;
        // The layout of a bar layer last changed with version 4, so a version 5 record passes 4,
        // while a version 2 record passes 2.
        layer.Read(s, version < 4 ? version : 4);
        rebarLayers.push_back(layer);
    }
    vertices.clear();
    const std::uint32_t count = s.ReadVarUInt();
    for (std::uint32_t i = 0; i < count; ++i) {
        CatchVertex v;
        v.point.x = s.ReadDouble();
        v.point.y = s.ReadDouble();
        v.edgeAngle = s.ReadByte();
        v.vertexFlags = s.ReadByte();
        if (v.vertexFlags & CatchVertex::kOwnOffset) s.ReadWString(v.edgeOffset);
        vertices.push_back(std::move(v));
    }
    // A field that the record's version lacks is left as it was. A version 2 record sets the slab
    // thickness and the bottom cover but touches neither the hook nor the colour.
    if (version >= 1) slabThickness = s.ReadUInt16();
    if (version >= 2) bottomCover = s.ReadByte();
    if (version >= 3) s.ReadWString(hook);
    if (version >= 5) SetColor(sys::Color(s.ReadUInt32()));
}

int ZrdCatch::ConcreteGrade() const {
    // A pit held by a raft in the last calculation is cast with it.
    if (const ZrdRaft* raft = OwningRaft(*this)) return raft->ConcreteGrade();
    return FloorConcreteGrade(BlockId(), kFoundationFamily);
}

// The key decides what out must point to: two 32-bit integers for 1, a Bound2d for 2, a Bound3d
// for 3, a vector of polylines for 4. Nothing checks this, so a wrong pairing overwrites memory.
// The boxes are extended and the polylines appended, so the caller should start with empty ones.
bool ZrdCatch::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    const bool hasModel = model != nullptr && !model->empty();
    switch (key) {
    case 1: {
        if (!hasModel) return false;
        sys::Bound3d box;
        ExtendByModelBounds(&box);
        auto* levels = static_cast<std::int32_t*>(out);
        // Top first, then bottom. The cast drops the fraction towards zero, so -1500.7 becomes
        // -1500.
        levels[0] = static_cast<std::int32_t>(box.max.z);
        levels[1] = static_cast<std::int32_t>(box.min.z);
        return true;
    }
    case 2: {
        auto* box = static_cast<sys::Bound2d*>(out);
        if (hasModel) {
            ExtendByModelPlanBounds(box);
        } else {
            // Without faces the pit's own vertices give the plan box, so this key still answers
            // where keys 1 and 3 return false.
            for (const CatchVertex& v : vertices)
                box->Extend(v.point);
        }
        return true;
    }
    case 3:
        if (!hasModel) return false;
        ExtendByModelBounds(static_cast<sys::Bound3d*>(out));
        return true;
    case 4: {
        // Must come before the loop, since the layers are empty after a copy or a read.
        EnsureLayers();
        auto* polylines = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        for (const Layer& layer : outlineLayers) {
            std::vector<sys::PolyVertex> polyline;
            for (const sys::Point2d& p : layer)
                polyline.emplace_back(p, 0.0);
            polylines->push_back(std::move(polyline));
        }
        return true;
    }
    default:
        return AnswerMemberQuery(key, out);
    }
}

void ZrdCatch::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembers(this, members, pattern);
}

} // namespace nostrel
