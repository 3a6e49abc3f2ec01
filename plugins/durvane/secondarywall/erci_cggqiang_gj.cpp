/*
 * Keeps the wall's record and the bar items that hang on it. Bar items and the tie item point back
 * at their wall, so creating, cloning and reading all end with those pointers aimed at the wall
 * that now holds them. The derived items are neither written nor compared: RebuildArcItems works
 * them out from the bar items and the path. SaveItemAnchors and RestoreItemAnchors match items by
 * index, so the item list must keep its order between the two calls.
 */
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

#include <new>
#include <utility>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// A direction component above this runs along that axis.
constexpr double kErciCggqiangGjAlongAxis = 0.99;
constexpr std::uint8_t kBothFaces = 3;
constexpr std::uint8_t kFarFace = 2;

// Carries a version byte of its own, apart from the wall's. ReadOpening takes the four values in
// this same order, so both must change together.
void WriteOpening(sys::WriteStream& s, const ErCiOpening& o) {
    s.WriteByte(ErCiOpening::kVersion);
    s.WriteDouble(o.start);
    s.WriteDouble(o.end);
    s.WriteInt32(o.height);
    s.WriteInt32(o.bottom);
}

ErCiOpening ReadOpening(sys::ReadStream& s) {
    // Refused before any value is taken, because the layout after a later version byte is unknown.
    // Read has assigned nothing to the wall by then.
    if (s.ReadByte() > ErCiOpening::kVersion) throw "err";
    ErCiOpening o;
    o.start = s.ReadDouble();
    o.end = s.ReadDouble();
    o.height = s.ReadInt32();
    o.bottom = s.ReadInt32();
    return o;
}

// Order counts, and points, bulges and openings are compared without a tolerance of its own.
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
}

ErCiCGGQiangGj::ErCiCGGQiangGj(const std::vector<sys::PolyVertex>& vertices) : ErCiCGGQiangGj() {
    for (const sys::PolyVertex& v : vertices) path.push_back({v, {}});
}

// Has to run after every assignment of the tie item or the two lists; otherwise they may point at
// another wall, or at none.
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
        CopyWallFieldsTo(wall);
        wall.path = path;
        wall.width = width;
        wall.PointItemsHere();
    });
}

bool ErCiCGGQiangGj::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ErCiCGGQiangGj& o) -> bool {
        // Derived items are left out because they follow from the bar items and the path.
        return ties.SameAs(o.ties) && SameItems(barItems, o.barItems) && SameWallFields(o) && SameNodes(path, o.path) &&
               width == o.width;
    });
}

// Read takes the parts in this exact order. A new part needs a higher kVersion and a version test
// in Read, or older records would be read out of step.
void ErCiCGGQiangGj::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    WriteWallHead(s);
    s.WriteVarInt(width);
    s.WriteVarInt(static_cast<std::int32_t>(path.size()));
    for (const ErCiPathNode& node : path) {
        s.WritePoint2d(node.vertex.point);
        s.WriteFloat(node.vertex.bulge);
        s.WriteVarInt(static_cast<std::int32_t>(node.openings.size()));
        for (const ErCiOpening& o : node.openings) WriteOpening(s, o);
    }
    WriteWallMaterial(s);
    s.WriteVarInt(static_cast<std::int32_t>(barItems.size()));
    for (const ErCiXYJ& item : barItems) item.Write(s);
    ties.Write(s);
    WriteWallTail(s);
}

void ErCiCGGQiangGj::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    // Read apart, so that a record that does not read changes nothing.
    WallFields r;
    ReadWallHead(s, r);
    const std::int32_t readWidth = s.ReadVarInt();
    const std::int32_t n = ReadVarCount(s);
    std::vector<ErCiPathNode> readPath;
    for (std::int32_t i = 0; i < n; ++i) {
        ErCiPathNode node;
        node.vertex.point = s.ReadPoint2d();
        node.vertex.bulge = s.ReadFloat();
        // Nodes of versions 0 to 2 carry no opening count, so reading one there would eat the next
        // node's data.
        if (version >= 3) {
            const std::int32_t m = ReadVarCount(s);
            for (std::int32_t k = 0; k < m; ++k) node.openings.push_back(ReadOpening(s));
        }
        readPath.push_back(std::move(node));
    }
    ReadWallMaterial(s, r);
    // Versions 0 and 1 hold no bar items; the wall then keeps those it had.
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
    ReadWallTail(s, version, 5, 6, r);

    TakeWallFields(std::move(r));
    width = readWidth;
    path = std::move(readPath);
    if (version >= 2) barItems = std::move(readItems);
    ties = readTies;
    PointItemsHere();
    // Runs after the path is assigned, since IsArcWall decides whether there are derived items at
    // all.
    if (version >= 2) RebuildArcItems();
}

int ErCiCGGQiangGj::ConcreteGrade() const {
    return FloorConcreteGrade(BlockId(), kFamilyWall);
}

bool ErCiCGGQiangGj::GetProperty(int key, void* out) const {
    if (out == nullptr) return false;
    return WallQuery(key, out) || PlanQuery(key, out);
}

void ErCiCGGQiangGj::SaveItemAnchors(ItemAnchors& out) const {
    out.clear();
    for (const ErCiXYJ& item : barItems) {
        const std::array<std::int32_t, 8> a = item.GetAnchors();
        CoordinatePairs pairs{{a[0], a[1]}, {a[2], a[3]}};
        // An item with a count gives two pairs, one with count 0 gives four.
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
        // Direction (1, 0) gives "sp", (0, 1) gives "sz", and a slanted (0.7, 0.7) gives "qx". The
        // test is signed, so (-1, 0) gives "qx" too.
        const wchar_t* text = item.direction.x > kErciCggqiangGjAlongAxis ? L"sp" : item.direction.y > kErciCggqiangGjAlongAxis ? L"sz" : L"qx";
        item.ApplyAnchors(anchors[i], text);
    }
}

// Clearing first makes repeated calls harmless and leaves a wall that has become straight with no
// derived items. Items running along y are skipped.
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
    // The object found under the handle must be this very wall; a clone or a wall not yet added is
    // edited directly.
    if (database == nullptr || Handle() == 0 || database->GetObject(Handle()) != this) return edit(*this);
    sys::TransactionScope scope(*database);
    auto* copy = dynamic_cast<ErCiCGGQiangGj*>(scope->GetObject(Handle(), true));
    // When the transaction yields no wall of this class, the edit is not run and the answer is
    // false.
    const bool taken = copy != nullptr && edit(*copy);
    scope.Commit();
    return taken;
}

int ErCiCGGQiangGj::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) {
    if (list == nullptr) return 0;
    // The list gets addresses of vector elements, which a later change to barItems or derivedItems
    // can leave dangling.
    for (ErCiXYJ& item : barItems) list->AddRebar(&item);
    for (ErCiXYJ& item : derivedItems) list->AddRebar(&item);
    if (ties.tie.IsValid()) list->AddRebar(&ties);
    return 0;
}

} // namespace durvane
