#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

#include <cstring>
#include <new>
#include <utility>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

constexpr int kTopBottomKey = 1;
constexpr int kSeismicKey = 1001;
constexpr int kConcreteKey = 1002;
constexpr int kMaterialKey = 0x4C54414D; // the bytes M, A, T, L
// A direction component above this runs along that axis.
constexpr double kErciCggqiangGjAlongAxis = 0.99;
constexpr std::uint8_t kBothFaces = 3;
constexpr std::uint8_t kFarFace = 2;

void WriteOpening(sys::WriteStream& s, const ErCiOpening& o) {
    s.WriteByte(ErCiOpening::kVersion);
    s.WriteDouble(o.start);
    s.WriteDouble(o.end);
    s.WriteInt32(o.height);
    s.WriteInt32(o.bottom);
}

ErCiOpening ReadOpening(sys::ReadStream& s) {
    if (s.ReadByte() > ErCiOpening::kVersion) throw "err";
    ErCiOpening o;
    o.start = s.ReadDouble();
    o.end = s.ReadDouble();
    o.height = s.ReadInt32();
    o.bottom = s.ReadInt32();
    return o;
}

bool SameNodes(const std::vector<ErCiPathNode>& a, const std::vector<ErCiPathNode>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].vertex.point == b[i].vertex.point) || a[i].vertex.bulge != b[i].vertex.bulge ||
            a[i].openings != b[i].openings)
            return false;
    return true;
}

bool SameItems(const std::vector<ErCiXYJ>& a, const std::vector<ErCiXYJ>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].SameAs(b[i])) return false;
    return true;
}

} // namespace

const sys::ClassDescriptor ErCiCGGQiangGj::ClassDesc{"ErCiCGGQiangGj", &sys::ZrRebarOwner::ClassDesc,
                                                     &ErCiCGGQiangGj::Create};

sys::HandledObject* ErCiCGGQiangGj::Create() {
    return new (std::nothrow) ErCiCGGQiangGj();
}

ErCiCGGQiangGj::ErCiCGGQiangGj() {
    ties.owner = this;
    const Rgb rgb = ModuleWallSettings().SecondaryWallColourRgb();
    color_ = sys::Color::FromRgb(rgb.red, rgb.green, rgb.blue);
}

ErCiCGGQiangGj::ErCiCGGQiangGj(const std::vector<sys::PolyVertex>& vertices) : ErCiCGGQiangGj() {
    for (const sys::PolyVertex& v : vertices) path.push_back({v, {}});
}

void ErCiCGGQiangGj::PointItemsHere() {
    ties.owner = this;
    for (ErCiXYJ& item : barItems) item.owner = this;
    for (ErCiXYJ& item : derivedItems) item.owner = this;
}

sys::HandledObject* ErCiCGGQiangGj::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ErCiCGGQiangGj& wall) {
        wall.ties = ties;
        wall.barItems = barItems;
        wall.derivedItems = derivedItems;
        wall.name = name;
        wall.locked = locked;
        wall.lockHatch.Free();
        wall.labelOffset = labelOffset;
        wall.bottomOffset = bottomOffset;
        wall.topOffset = topOffset;
        wall.path = path;
        wall.width = width;
        wall.material = material;
        wall.spec = spec;
        wall.PointItemsHere();
    });
}

bool ErCiCGGQiangGj::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    if (other == nullptr || !other->IsKindOf(&ClassDesc) || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ErCiCGGQiangGj*>(other);
    return ties.SameAs(o.ties) && SameItems(barItems, o.barItems) && name == o.name && locked == o.locked &&
           labelOffset == o.labelOffset && bottomOffset == o.bottomOffset && topOffset == o.topOffset &&
           SameNodes(path, o.path) && width == o.width && material == o.material && spec == o.spec;
}

void ErCiCGGQiangGj::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(locked ? 1 : 0);
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteVarInt(bottomOffset);
    s.WriteVarInt(topOffset);
    s.WriteVarInt(width);
    s.WriteVarInt(static_cast<std::int32_t>(path.size()));
    for (const ErCiPathNode& node : path) {
        s.WritePoint2d(node.vertex.point);
        s.WriteFloat(node.vertex.bulge);
        s.WriteVarInt(static_cast<std::int32_t>(node.openings.size()));
        for (const ErCiOpening& o : node.openings) WriteOpening(s, o);
    }
    s.WriteWStringN(material.c_str(), static_cast<int>(material.size()));
    s.WriteWStringN(spec.c_str(), static_cast<int>(spec.size()));
    s.WriteVarInt(static_cast<std::int32_t>(barItems.size()));
    for (const ErCiXYJ& item : barItems) item.Write(s);
    ties.Write(s);
    s.WriteUInt32(color_.Value());
    s.WritePoint2d(labelOffset);
}

void ErCiCGGQiangGj::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    // Read apart, so that a record that does not read changes nothing.
    std::wstring readName = ReadText(s);
    const bool readLocked = s.ReadByte() != 0;
    const int readLayer = s.ReadByte();
    const std::int32_t readBottom = s.ReadVarInt();
    const std::int32_t readTop = s.ReadVarInt();
    const std::int32_t readWidth = s.ReadVarInt();
    const std::int32_t n = ReadVarCount(s);
    std::vector<ErCiPathNode> readPath;
    for (std::int32_t i = 0; i < n; ++i) {
        ErCiPathNode node;
        node.vertex.point = s.ReadPoint2d();
        node.vertex.bulge = s.ReadFloat();
        if (version >= 3) {
            const std::int32_t m = ReadVarCount(s);
            for (std::int32_t k = 0; k < m; ++k) node.openings.push_back(ReadOpening(s));
        }
        readPath.push_back(std::move(node));
    }
    std::wstring readMaterial = ReadText(s);
    std::wstring readSpec = ReadText(s);
    std::vector<ErCiXYJ> readItems = barItems;
    if (version >= 2) {
        const std::int32_t k = ReadVarCount(s);
        readItems.clear();
        for (std::int32_t i = 0; i < k; ++i) {
            ErCiXYJ item;
            item.Read(s);
            readItems.push_back(std::move(item));
        }
    }
    ErCiLaGou readTies = ties;
    if (version >= 4) readTies.Read(s);
    const std::uint32_t readColour = version >= 5 ? s.ReadUInt32() : color_.Value();
    const sys::Point2d readLabel = version >= 6 ? s.ReadPoint2d() : labelOffset;

    lockHatch.Free();
    name = std::move(readName);
    locked = readLocked;
    SetLayer(readLayer);
    bottomOffset = readBottom;
    topOffset = readTop;
    width = readWidth;
    path = std::move(readPath);
    material = std::move(readMaterial);
    spec = std::move(readSpec);
    if (version >= 2) {
        barItems = std::move(readItems);
    }
    ties = readTies;
    color_ = sys::Color(readColour);
    labelOffset = readLabel;
    PointItemsHere();
    if (version >= 2) RebuildArcItems();
}

int ErCiCGGQiangGj::BottomLevel() const {
    int bottom = 0;
    GetFloorInfo(BlockId(), nullptr, nullptr, &bottom);
    return bottom + bottomOffset;
}

int ErCiCGGQiangGj::TopLevel() const {
    int bottom = 0, height = 0;
    GetFloorInfo(BlockId(), nullptr, &height, &bottom);
    return bottom + height + topOffset;
}

int ErCiCGGQiangGj::ConcreteGrade() const {
    return FloorConcreteGrade(BlockId(), kFamilyWall);
}

void ErCiCGGQiangGj::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = name;
}

bool ErCiCGGQiangGj::SetLocked(bool value) {
    if (locked == value) return false;
    locked = value;
    return true;
}

bool ErCiCGGQiangGj::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case kTopBottomKey: {
        const std::int32_t levels[2] = {TopLevel(), BottomLevel()};
        std::memcpy(out, levels, sizeof levels);
        return true;
    }
    case kSeismicKey: *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId()); return true;
    case kConcreteKey: *static_cast<std::int32_t*>(out) = ConcreteGrade(); return true;
    case kMaterialKey: *static_cast<std::wstring*>(out) = MemberMaterialText(material, spec, ConcreteGrade()); return true;
    default: return PlanQuery(key, out);
    }
}

void ErCiCGGQiangGj::SaveItemAnchors(ItemAnchors& out) const {
    out.clear();
    for (const ErCiXYJ& item : barItems) {
        const std::array<std::int32_t, 8> a = item.GetAnchors();
        CoordinatePairs pairs{{a[0], a[1]}, {a[2], a[3]}};
        if (item.count == 0) {
            pairs.emplace_back(a[4], a[5]);
            pairs.emplace_back(a[6], a[7]);
        }
        out.push_back(std::move(pairs));
    }
}

void ErCiCGGQiangGj::RestoreItemAnchors(const ItemAnchors& anchors) {
    for (std::size_t i = 0; i < barItems.size() && i < anchors.size(); ++i) {
        ErCiXYJ& item = barItems[i];
        const wchar_t* text = item.direction.x > kErciCggqiangGjAlongAxis ? L"sp" : item.direction.y > kErciCggqiangGjAlongAxis ? L"sz" : L"qx";
        item.ApplyAnchors(anchors[i], text);
    }
}

void ErCiCGGQiangGj::RebuildArcItems() {
    derivedItems.clear();
    if (!IsArcWall()) return;
    for (const ErCiXYJ& item : barItems) {
        if (item.layers != kBothFaces || item.direction.y >= kErciCggqiangGjAlongAxis) continue;
        derivedItems.push_back(item);
        derivedItems.back().layers = kFarFace;
        derivedItems.back().owner = this;
    }
}

bool ErCiCGGQiangGj::EditRecord(const std::function<bool(ErCiCGGQiangGj&)>& edit) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || Handle() == 0 || database->GetObject(Handle()) != this) return edit(*this);
    sys::TransactionScope scope(*database);
    auto* copy = dynamic_cast<ErCiCGGQiangGj*>(scope->GetObject(Handle(), true));
    const bool taken = copy != nullptr && edit(*copy);
    scope.Commit();
    return taken;
}

int ErCiCGGQiangGj::CollectRebar(sys::HandledTableOnlyAdd* list, int) {
    if (list == nullptr) return 0;
    for (ErCiXYJ& item : barItems) list->AddRebar(&item);
    for (ErCiXYJ& item : derivedItems) list->AddRebar(&item);
    if (ties.tie.IsValid()) list->AddRebar(&ties);
    return 0;
}

} // namespace durvane
