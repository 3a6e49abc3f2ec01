#include "plugins/korvath/pilecaps/zrd_pile.h"

#include <cstring>
#include <new>

#include "plugins/korvath/beam/element_array_streams.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/pilecaps/pile_cap_common.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

constexpr int kQueryElevations = 1;
constexpr int kQueryPlanBound = 2;
constexpr int kQueryBound = 3;
constexpr int kQueryOutlines = 4;
constexpr int kQueryParams = 7;
constexpr int kQuerySeismicGrade = 1001;
constexpr int kQueryConcreteGrade = 1002;
constexpr int kQueryRaftBottomBroken = 1008;
constexpr int kQueryCorners = 1009;
constexpr int kQueryRaftTopBroken = 1012;
constexpr int kQueryHeight = 10008;

struct Corners {
    std::int32_t top;
    std::vector<sys::Point2d>* points;
};

} // namespace

const sys::ClassDescriptor ZrdPile::ClassDesc{"ZrdPile", &sys::ZrRebarOwner::ClassDesc, &ZrdPile::Create};

ZrdPile::ZrdPile() {
    SetColor(sys::Color(PileCapColour()));
}

ZrdPile::ZrdPile(const PileCapParams& record) : ZrdPile() {
    SetParams(record);
}

ZrdPile::~ZrdPile() = default;

sys::HandledObject* ZrdPile::Create() {
    return new (std::nothrow) ZrdPile;
}

const sys::ClassDescriptor* ZrdPile::GetClassDesc() const {
    return &ClassDesc;
}

const wchar_t* ZrdPile::DisplayName() const {
    return L"承台基础";
}

void ZrdPile::SetParams(const PileCapParams& record) {
    params.Assign(record);
    params.UpdateUnplacedFlag();
    solidDirty = true;
}

sys::HandledObject* ZrdPile::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    if (target != nullptr && !target->IsKindOf(&ClassDesc)) throw "ZrdPile err !";
    if (target == nullptr) {
        target = Create();
        if (target == nullptr) throw std::bad_alloc();
    }
    ZrdPile& to = *static_cast<ZrdPile*>(target);
    sys::Entity::Clone(&to);
    to.rebarIds = rebarIds;
    to.solidDirty = solidDirty;
    to.params.Assign(params);
    to.lockAndGrade = lockAndGrade;
    to.cover = cover;
    to.solid = SolidModel{};
    return target;
}

bool ZrdPile::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (!other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const ZrdPile& o = *static_cast<const ZrdPile*>(other);
    return rebarIds == o.rebarIds && params.Equals(o.params) && solidDirty == o.solidDirty &&
           lockAndGrade == o.lockAndGrade && cover == o.cover;
}

void ZrdPile::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteByte(lockAndGrade);
    WriteIdArray(s, rebarIds);
    params.Write(s);
    s.WriteByte(cover);
    s.WriteUInt32(GetColor().Rgb());
}

void ZrdPile::Read(sys::ReadStream* stream) {
    // Into a copy first: a record that ends early leaves this cap as it was.
    ZrdPile work;
    Clone(&work);
    work.ReadRecord(*stream);
    work.Clone(this);
    solid.Clear();
    lockHatch.Free();
}

void ZrdPile::ReadRecord(sys::ReadStream& s) {
    int version = s.ReadByte();
    if (version > kVersion) version = kVersion;
    SetLayer(version > 3 ? s.ReadByte() : 1);
    if (version > 1) lockAndGrade = s.ReadByte();
    if (version < 3) s.ReadUInt32();
    ReadIdArray(s, rebarIds);
    params.Read(s, version);
    // A kind of 3 is read as rectangular, so that it neither streams nor draws a step it
    // does not have.
    if (params.SectionKind() == 3) params.flags &= static_cast<std::uint8_t>(~FootingBlock::kKindBits);
    if (version > 4) cover = s.ReadByte();
    if (version > 6) SetColor(sys::Color(s.ReadUInt32() & 0xFFFFFF));
}

void ZrdPile::Outline(std::vector<std::vector<sys::Point2d>>* outlines) const {
    params.AppendOutlines(outlines);
}

void ZrdPile::Elevations(int* top, int* bottom) const {
    *top = FloorTopElevation(BlockId()) + params.topOffset;
    *bottom = *top - params.TotalHeight();
}

bool ZrdPile::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case kQueryElevations: {
        auto* levels = static_cast<std::int32_t*>(out);
        Elevations(&levels[0], &levels[1]);
        return true;
    }
    case kQueryPlanBound:
        for (const sys::Point2d& p : Footprint())
            static_cast<sys::Bound2d*>(out)->Extend(p);
        return true;
    case kQueryBound: {
        auto* box = static_cast<sys::Bound3d*>(out);
        const double top = params.TopLevel(BlockId());
        const double bottom = top - params.TotalHeight();
        for (const sys::Point2d& p : Footprint()) {
            box->Extend(sys::Point3d(p.x, p.y, top));
            box->Extend(sys::Point3d(p.x, p.y, bottom));
        }
        return true;
    }
    case kQueryOutlines: {
        auto* lists = static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out);
        std::vector<std::vector<sys::Point2d>> outlines;
        Outline(&outlines);
        for (const auto& outline : outlines) {
            std::vector<sys::PolyVertex> vertices;
            for (const sys::Point2d& p : outline)
                vertices.emplace_back(p);
            lists->push_back(std::move(vertices));
        }
        return true;
    }
    case kQueryParams:
        static_cast<PileCapParams*>(out)->Assign(params);
        return true;
    case kQuerySeismicGrade:
        *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId());
        return true;
    case kQueryConcreteGrade:
        *static_cast<std::int32_t*>(out) = ConcreteGrade();
        return true;
    case kQueryRaftBottomBroken:
        *static_cast<std::uint8_t*>(out) = params.RaftBottomBarsBroken() ? 1 : 0;
        return true;
    case kQueryCorners: {
        auto* corners = static_cast<Corners*>(out);
        if (corners->points != nullptr) *corners->points = Footprint();
        corners->top = FloorTopElevation(BlockId()) + params.topOffset;
        return true;
    }
    case kQueryRaftTopBroken:
        *static_cast<std::uint8_t*>(out) = params.RaftTopBarsBroken() ? 1 : 0;
        return true;
    case kQueryHeight:
        *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(params.tiers[0].height);
        return true;
    default:
        return false;
    }
}

void ZrdPile::TransformBy(const sys::Matrix44& matrix) {
    SetPlanPosition(params, matrix.TransformPoint2d(sys::Point2d(params.tiers[0].x, params.tiers[0].y)));
    SetPlanRotation(params, matrix.TransformVector2d(params.LengthDirection()).Angle());
    solidDirty = true;
}

int ZrdPile::CollectRebar(sys::HandledTableOnlyAdd* list, int) {
    return CollectRebarIn(list, nullptr);
}

int ZrdPile::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    const int all = static_cast<int>(rebarIds.size());
    if (list == nullptr) return all;
    if (partition == nullptr) {
        for (std::uint64_t id : rebarIds)
            list->AddRebarId(id);
        return all;
    }
    const std::int32_t own = partition->Selected();
    sys::Database* database = OpenDatabase();
    for (std::uint64_t id : rebarIds) {
        sys::HandledObject* object = database != nullptr ? database->GetObject(id) : nullptr;
        if (object == nullptr || std::strcmp(object->ClassName(), "ZrdPileRebar") != 0) continue;
        const sys::Point2d centre = static_cast<const ZrdPileRebar*>(object)->CenterPoint();
        if (partition->IndexOfPoint(&centre) == own) list->AddRebarId(id);
    }
    return all;
}

void ZrdPile::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
}

void ZrdPile::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = params.name;
}

bool ZrdPile::SetLocked(bool locked) {
    lockAndGrade = static_cast<std::uint8_t>((lockAndGrade & ~0x01) | (locked ? 0x01 : 0));
    if (!locked) lockHatch.Free();
    return true;
}

int ZrdPile::ConcreteGrade() const {
    if (lockAndGrade > 1) return lockAndGrade >> 1;
    return FloorConcreteGrade(BlockId(), kFamilyFoundation);
}

std::wstring ZrdPile::GradeText() const {
    return PileCapGradeText(lockAndGrade, BlockId());
}

void ZrdPile::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    std::vector<ZrdPile*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* cap = dynamic_cast<ZrdPile*>(member)) group.push_back(cap);
    if (group.empty()) group.push_back(this);
    NumberPileCaps(
        group, pattern, [](const ZrdPile* cap) { return MemberPlanBox(*cap); },
        [](ZrdPile* cap) -> std::wstring& { return cap->params.name; });
}

sys::Bound2d MemberPlanBox(const ZrdPile& cap) {
    return BoxOf(cap.Footprint());
}

} // namespace korvath
