// The stored concrete solid's copying, comparison, record (version 0), property row and
// transformation.
#include "plugins/nostrel/raft/zrd_base_solid.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/face_loop_stream.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/solid/loop_face.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

// Keeps a self-contained copy of one concrete solid: its faces, its plan polygons and a name. The
// constructor turns the solid's faces into loops, and from then on the object owns its data and
// needs no link to the model store. Write and ReadRecord must agree field by field, and the planes
// are stored only as normals, which is why IsEqual leaves them out. Plan drawing, prefetching and
// the overlap test work from the polygons, while the 3D modes work from the faces.
const sys::ClassDescriptor ZrdBaseSolid::ClassDesc{"ZrdBaseSolid", &sys::ZrRebarOwner::ClassDesc,
                                                   &ZrdBaseSolid::Create};

sys::HandledObject* ZrdBaseSolid::Create() {
    return new (std::nothrow) ZrdBaseSolid();
}

// Each face is converted by BuildLoops and keeps its loops in the order given. The plane is copied
// from the source face here, whereas a solid read from a record gets one made from the normal
// alone.
ZrdBaseSolid::ZrdBaseSolid(const std::wstring& text, const std::vector<sys::SolidFace>& solidFaces,
                           const PlanPolygons& polygons)
    : planPolygons(polygons), name(text) {
    for (const sys::SolidFace& face : solidFaces) {
        sys::LoopFace loops;
        face.BuildLoops(loops);
        RaftModelFace stored;
        stored.plane = face.plane;
        for (const auto& loop : loops.loops)
            stored.loops.push_back(loop);
        faces.push_back(std::move(stored));
    }
}

// Polygons, faces and name are copied by value, so later changes to either solid do not reach the
// other.
sys::HandledObject* ZrdBaseSolid::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdBaseSolid err !", [this](ZrdBaseSolid& t) {
        t.planPolygons = planPolygons;
        t.faces = faces;
        t.name = name;
    });
}

// Points are compared exactly and in order. Two solids with the same loops listed in a different
// face order are therefore unequal. The size test comes first, so that o.faces[i] stays in range.
bool ZrdBaseSolid::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdBaseSolid& o) {
        if (planPolygons != o.planPolygons || name != o.name || faces.size() != o.faces.size()) return false;
        // The planes are not compared: a solid read back has the normals only.
        for (std::size_t i = 0; i < faces.size(); ++i) {
            if (faces[i].loops != o.faces[i].loops) return false;
        }
        return true;
    });
}

// The order is version, name, faces, polygons, and any change here needs the same change in
// ReadRecord. The counts of faces, loops and polygons are fixed 32-bit values, but the count of
// points in a polygon is a variable-length one, so the two kinds of read call are not
// interchangeable.
void ZrdBaseSolid::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteWString(name.c_str());
    s.WriteUInt32(static_cast<std::uint32_t>(faces.size()));
    for (const RaftModelFace& face : faces) {
        s.WriteDouble(face.plane.normal.x);
        s.WriteDouble(face.plane.normal.y);
        s.WriteDouble(face.plane.normal.z);
        s.WriteUInt32(static_cast<std::uint32_t>(face.loops.size()));
        for (const auto& loop : face.loops) WriteFaceLoop(s, loop);
    }
    s.WriteUInt32(static_cast<std::uint32_t>(planPolygons.size()));
    for (const auto& polygon : planPolygons) {
        s.WriteVarUInt(static_cast<std::uint32_t>(polygon.size()));
        for (const sys::Point2d& p : polygon) {
            s.WriteDouble(p.x);
            s.WriteDouble(p.y);
        }
    }
}

void ZrdBaseSolid::Read(sys::ReadStream* stream) {
    // ReadRecord fills the fields as it goes and may throw halfway. Running it through ReadStaged
    // keeps a half-read record from reaching this solid.
    sys::ReadStaged(*this, *stream, &ZrdBaseSolid::ReadRecord);
}

// Expects the stream at the version byte. Both lists are cleared before they are filled, so what
// the object held before is replaced and not added to.
void ZrdBaseSolid::ReadRecord(sys::ReadStream& s) {
    // A newer record has fields this reader does not know; it is refused like a damaged one.
    if (s.ReadByte() > kRecordVersion) throw "err";
    s.ReadWString(name);
    // Lists grow one read element at a time, so a forged count ends in the stream's "err"
    // rather than in a huge allocation.
    faces.clear();
    const std::uint32_t faceCount = s.ReadUInt32();
    for (std::uint32_t i = 0; i < faceCount; ++i) {
        RaftModelFace face;
        sys::Point3d normal;
        normal.x = s.ReadDouble();
        normal.y = s.ReadDouble();
        normal.z = s.ReadDouble();
        // The record holds no point of the plane, so only the direction of this plane can be
        // relied on after a read. Drawing in mode 1 needs the normal's z to choose the face flags.
        face.plane = sys::Plane3d(normal);
        const std::uint32_t loopCount = s.ReadUInt32();
        for (std::uint32_t j = 0; j < loopCount; ++j) face.loops.push_back(ReadFaceLoop(s));
        faces.push_back(std::move(face));
    }
    planPolygons.clear();
    const std::uint32_t polygonCount = s.ReadUInt32();
    for (std::uint32_t i = 0; i < polygonCount; ++i) {
        std::vector<sys::Point2d> polygon;
        const std::uint32_t points = s.ReadVarUInt();
        for (std::uint32_t k = 0; k < points; ++k) {
            sys::Point2d p;
            p.x = s.ReadDouble();
            p.y = s.ReadDouble();
            polygon.push_back(p);
        }
        planPolygons.push_back(std::move(polygon));
    }
}

// The type row is for display, and SetProperty refuses it. The 编号 label must stay the same text in
// both methods, or edits to the row would be turned down.
void ZrdBaseSolid::GetProperties(sys::EntityPropertyList* list) {
    if (list == nullptr) return;
    const sys::Variant type = sys::Variant::FromString(L"基础砼量模板");
    list->Add(sys::kMemberCategory, L"类型", &type, L"无法修改", nullptr);
    const sys::Variant number = sys::Variant::FromString(name.c_str());
    list->Add(sys::kMemberCategory, L"编号", &number, L"", L"");
}

bool ZrdBaseSolid::SetProperty(const wchar_t* property, sys::Variant* value) {
    if (property == nullptr || value == nullptr || std::wstring(property) != L"编号") return false;
    // A value that holds no string clears the name and still counts as a successful edit.
    const wchar_t* text = value->GetString();
    name = text != nullptr ? text : L"";
    return true;
}

// Polygons and faces are moved by the same matrix, so the plan drawing and the 3D drawing stay in
// the same place.
void ZrdBaseSolid::TransformBy(const sys::Matrix44& m) {
    for (auto& polygon : planPolygons) {
        for (sys::Point2d& p : polygon)
            p = m.TransformPoint2d(p);
    }
    for (RaftModelFace& face : faces) {
        for (auto& loop : face.loops) {
            for (sys::Point3d& p : loop)
                p = m.TransformPoint3d(p);
        }
    }
}

// Works in two steps that must run in order: first the vector records of the polygons, then the
// points they refer to. The second step reads data() and size() from those records, so asking for
// them earlier saves a wait. The member must be a ZrdBaseSolid, as the cast is not checked.
void ZrdBaseSolid::PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step) {
    if (renderMode != 0) return;
    const PlanPolygons& polygons = static_cast<const ZrdBaseSolid&>(member).planPolygons;
    // A solid has one or two polygons in plan; more are left to the processor's own prefetcher.
    constexpr std::size_t kPolygonsAsked = 2;
    // With three polygons two are asked for, with one just that one, and with none the length is
    // zero.
    const std::size_t asked = std::min(polygons.size(), kPolygonsAsked);
    if (step == sys::kPrefetchOwnBlocks) {
        sys::PrefetchLines(polygons.data(), asked * sizeof(polygons[0]));
        return;
    }
    for (std::size_t i = 0; i < asked; ++i)
        sys::PrefetchLines(polygons[i].data(), polygons[i].size() * sizeof(polygons[i][0]));
}

void ZrdBaseSolid::WorldDraw(sys::WorldDraw* draw, int) {
    if (draw == nullptr) return;
    draw->SetColor(255, 255, 255);
    switch (draw->RenderMode()) {
    case 0:
        for (const auto& polygon : planPolygons) {
            const int n = static_cast<int>(polygon.size());
            draw->DrawPolyline(polygon.data(), n, 10.0, true);
            draw->FillPolygon2d(polygon.data(), n, 6, 200.0);
        }
        break;
    case 1:
        for (std::size_t i = 0; i < faces.size(); ++i) {
            const RaftModelFace& face = faces[i];
            // Bit 1 marks a face that stands upright, its normal having almost no z part. The last
            // face also gets 128, so an upright last face carries 129 and a level one 128.
            std::uint64_t faceFlags = std::fabs(face.plane.normal.z) < 1e-5 ? 1 : 0;
            if (i + 1 == faces.size()) faceFlags += 128;
            DrawRaftModelFace(*draw, face, faceFlags);
        }
        break;
    case 2:
        if (ModuleDisplayToggles().SolidDynamic == 0) break;
        for (const RaftModelFace& face : faces) {
            for (const auto& loop : face.loops) {
                // The remainder closes the loop: with four points, k = 3 joins point 3 to point 0.
                // An empty loop never enters the body, so there is no division by zero.
                for (std::size_t k = 0; k < loop.size(); ++k)
                    draw->DrawLine3d(loop[k], loop[(k + 1) % loop.size()]);
            }
        }
        break;
    default:
        break;
    }
}

bool ZrdBaseSolid::OverlapsPolygons(const PlanPolygons& polygons) const {
    // The area is looked at only when the clipping reports success, so a failed run cannot count
    // as an overlap.
    double area = 0;
    if (!IntersectionAreaOfSets(planPolygons, polygons, &area)) return false;
    return area > 0;
}

} // namespace nostrel
