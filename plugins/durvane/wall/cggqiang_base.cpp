// What the column-wall and the secondary wall share: levels, queries, rows, numbering, the
// drawing's pen and the export's frame, the lock hatch and the base's parts of their records.
#include "plugins/durvane/wall/cggqiang_base.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/member_level_text.h"
#include "plugins/durvane/wall/member_material_text.h"
#include "plugins/durvane/wall/plan_box_order.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/plugin/property_categories.h"
#include "tolvek/sys/plugin/property_text_row.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/text/text_string.h"

namespace durvane {

namespace {

// Keys other modules ask a wall member.
constexpr int kCggqiangBaseTopBottomKey = 1;
constexpr int kCggqiangBaseSeismicKey = 1001;
constexpr int kCggqiangBaseConcreteKey = 1002;
constexpr int kCggqiangBaseMaterialKey = 0x4C54414D; // the bytes M, A, T, L

// These titles also identify the rows when an edit comes back, so adding, testing and editing must
// all use the same constants.
constexpr const wchar_t* kCggqiangBaseTop = L"顶标高(m)";
constexpr const wchar_t* kCggqiangBaseBottom = L"底标高(m)";

// The export options record: a leading word, then the flag word.
constexpr std::uint32_t kCggqiangBaseExportOutlines = 0x80;
// Either bit is enough to ask for the names, because the test is for a nonzero result.
constexpr std::uint32_t kCggqiangBaseExportNames = 0x100 | 0x200;

constexpr int kCggqiangBaseLockPattern = 2;
constexpr double kCggqiangBaseLockSpacing = 50.0;

} // namespace

// The setting is read once, at construction. A record read later replaces the colour with its own,
// or keeps this one when it is too old to hold a colour.
CGGQiangBase::CGGQiangBase() {
    const Rgb rgb = ModuleWallSettings().SecondaryWallColourRgb();
    color_ = sys::Color::FromRgb(rgb.red, rgb.green, rgb.blue);
}

void CGGQiangBase::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
    // The push and pop keep a transform set while drawing this member from reaching whatever is
    // drawn next.
    draw->PushMatrix();
    DrawInMode(draw, draw->RenderMode(), colorMode);
    draw->PopMatrix();
}

void CGGQiangBase::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    if (draw == nullptr || argument == nullptr) return;
    std::uint32_t flags = 0;
    // The argument must point to at least eight bytes; the flags are the second 32-bit word, and
    // copying them out makes no demand on alignment.
    std::memcpy(&flags, static_cast<const unsigned char*>(argument) + sizeof(std::uint32_t), sizeof flags);
    if ((flags & kCggqiangBaseExportOutlines) == 0) return;
    draw->PushMatrix();
    draw->SetColor(0, 0, 0);
    if ((flags & kCggqiangBaseExportNames) != 0) DrawExportLabel(draw);
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    // The key is set after the name label has been drawn, so it covers the outline and not the
    // label.
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:墙边框"));
    DrawExportOutline(draw);
    // The key holds the text's address, valid only during this call.
    if (cad) draw->SetTextKey(0);
    draw->PopMatrix();
}

void CGGQiangBase::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = name;
}

bool CGGQiangBase::SetLocked(bool value) {
    // False means that nothing changed, so a caller can tell a real change from a repeated one.
    if (locked == value) return false;
    locked = value;
    return true;
}

void CGGQiangBase::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    // Null members and those of another class are left out. The class test against this wall's own
    // descriptor is also what makes the static_cast below valid.
    std::vector<CGGQiangBase*> walls;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(GetClassDesc())) walls.push_back(static_cast<CGGQiangBase*>(member));
    if (walls.empty()) return;
    if (walls.size() > 1) {
        // Two members further apart in y than in x stand in a column.
        const sys::Point2d first = walls[0]->NumberingPoint(), second = walls[1]->NumberingPoint();
        // Only the first two walls, in the order given, decide. Points (0,0) and (100,3000) differ
        // more in y, so the walls are numbered by columns; equal differences give rows.
        const bool columns = std::fabs(second.y - first.y) > std::fabs(second.x - first.x);
        // One box per wall at the same index, as the sort takes the two lists together.
        std::vector<sys::Bound2d> boxes;
        for (const CGGQiangBase* wall : walls) boxes.push_back(wall->PlanBox());
        SortByPlanBoxes(walls, std::move(boxes), columns);
    }
    // One counter serves the whole loop, so the order left by the sort is the order in which the
    // names are handed out.
    ui::String counter(pattern);
    for (CGGQiangBase* wall : walls) {
        ui::String next;
        counter.IncrementNumber(&next);
        wall->name = next;
    }
}

int CGGQiangBase::FloorBottom() const {
    // The 0 is the answer whenever the floor lookup writes nothing.
    int bottom = 0;
    GetFloorInfo(BlockId(), nullptr, nullptr, &bottom);
    return bottom;
}

int CGGQiangBase::StoreyHeight() const {
    int height = 0;
    GetFloorInfo(BlockId(), nullptr, &height, nullptr);
    return height;
}

int CGGQiangBase::BottomLevel() const {
    return FloorBottom() + bottomOffset;
}

int CGGQiangBase::TopLevel() const {
    int bottom = 0, height = 0;
    GetFloorInfo(BlockId(), nullptr, &height, &bottom);
    // With a floor bottom of 3000, a storey height of 2900 and a top offset of -50 the top is at
    // 5850.
    return bottom + height + topOffset;
}

void CGGQiangBase::CopyWallFieldsTo(CGGQiangBase& wall) const {
    wall.name = name;
    wall.locked = locked;
    // The hatch is freed rather than copied, so the target builds its own from its own outline on
    // its next locked drawing.
    wall.lockHatch.Free();
    wall.labelOffset = labelOffset;
    wall.bottomOffset = bottomOffset;
    wall.topOffset = topOffset;
    wall.material = material;
    wall.spec = spec;
}

bool CGGQiangBase::SameWallFields(const CGGQiangBase& other) const {
    // Colour and layer are not compared here, nor is the hatch, which is only derived from the
    // outline.
    return name == other.name && locked == other.locked && labelOffset == other.labelOffset &&
           bottomOffset == other.bottomOffset && topOffset == other.topOffset && material == other.material &&
           spec == other.spec;
}

void CGGQiangBase::WriteWallHead(sys::WriteStream& s) const {
    // The order of these writes is the record format: ReadWallHead must read the same fields in
    // the same sequence.
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(locked ? 1 : 0);
    // The stored layer_ is written, not Layer(), which a wall may override with a fixed value. One
    // byte is kept, so 256 would be stored as 0.
    s.WriteByte(static_cast<int>(layer_ & 0xFF));
    s.WriteVarInt(bottomOffset);
    s.WriteVarInt(topOffset);
}

void CGGQiangBase::WriteWallMaterial(sys::WriteStream& s) const {
    s.WriteWStringN(material.c_str(), static_cast<int>(material.size()));
    s.WriteWStringN(spec.c_str(), static_cast<int>(spec.size()));
}

void CGGQiangBase::WriteWallTail(sys::WriteStream& s) const {
    s.WriteUInt32(color_.Value());
    s.WritePoint2d(labelOffset);
}

void CGGQiangBase::ReadWallHead(sys::ReadStream& s, WallFields& fields) {
    fields.name = ReadText(s);
    fields.locked = s.ReadByte() != 0;
    fields.layer = s.ReadByte();
    fields.bottomOffset = s.ReadVarInt();
    fields.topOffset = s.ReadVarInt();
}

void CGGQiangBase::ReadWallMaterial(sys::ReadStream& s, WallFields& fields) {
    fields.material = ReadText(s);
    fields.spec = ReadText(s);
}

void CGGQiangBase::ReadWallTail(sys::ReadStream& s, int version, int colourFrom, int labelFrom,
                                WallFields& fields) const {
    // Nothing may be read for a field that the record lacks, or the stream would run past its
    // data. With colourFrom 2 and labelFrom 3, a version 2 record supplies the colour while the
    // label offset stays this wall's.
    fields.colour = version >= colourFrom ? s.ReadUInt32() : color_.Value();
    fields.labelOffset = version >= labelFrom ? s.ReadPoint2d() : labelOffset;
}

void CGGQiangBase::TakeWallFields(WallFields&& fields) {
    // The hatch is rebuilt only when it is empty, so without this the old outline's hatch would
    // still be drawn after a read.
    lockHatch.Free();
    name = std::move(fields.name);
    locked = fields.locked;
    SetLayer(fields.layer);
    bottomOffset = fields.bottomOffset;
    topOffset = fields.topOffset;
    material = std::move(fields.material);
    spec = std::move(fields.spec);
    color_ = sys::Color(fields.colour);
    labelOffset = fields.labelOffset;
}

bool CGGQiangBase::WallQuery(int key, void* out) const {
    if (out == nullptr) return false;
    switch (key) {
    case kCggqiangBaseTopBottomKey: {
        // Top first, then bottom, both absolute; `out` must have room for two 32-bit integers. The
        // other keys write one integer or assign to an existing wstring, so the caller's type has
        // to match the key.
        const std::int32_t levels[2] = {TopLevel(), BottomLevel()};
        std::memcpy(out, levels, sizeof levels);
        return true;
    }
    case kCggqiangBaseSeismicKey: *static_cast<std::int32_t*>(out) = FloorSeismicGrade(BlockId()); return true;
    case kCggqiangBaseConcreteKey: *static_cast<std::int32_t*>(out) = ConcreteGrade(); return true;
    case kCggqiangBaseMaterialKey:
        *static_cast<std::wstring*>(out) = MemberMaterialText(material, spec, ConcreteGrade());
        return true;
    // False leaves the key to the derived wall, which tries its own keys after these.
    default: return false;
    }
}

void CGGQiangBase::AddNameRows(sys::EntityPropertyList* list) {
    AddMemberMaterialRows(list, kWallRowCategory, name, material, spec, ConcreteGrade());
}

void CGGQiangBase::AddLevelRows(sys::EntityPropertyList* list) const {
    sys::AddTextRow(list, sys::kMemberCategory, kCggqiangBaseTop, MemberLevelText(topOffset, TopLevel()),
                    L"相对于本层层顶标高,括号内为实际标高", nullptr);
    sys::AddTextRow(list, sys::kMemberCategory, kCggqiangBaseBottom,
                    MemberLevelText(bottomOffset, BottomLevel()), L"相对于本层地面标高,括号内为实际标高",
                    nullptr);
}

bool CGGQiangBase::IsLevelRow(const wchar_t* row) {
    return sys::RowIs(row, kCggqiangBaseTop) || sys::RowIs(row, kCggqiangBaseBottom);
}

bool CGGQiangBase::EditLevelRow(const wchar_t* row, const wchar_t* text, sys::Variant* value) {
    if (text == nullptr) return false;
    // A row that is not the top one is taken as the bottom one, so callers should check IsLevelRow
    // first.
    const bool top = sys::RowIs(row, kCggqiangBaseTop);
    int bottom = 0, height = 0;
    GetFloorInfo(BlockId(), nullptr, &height, &bottom);
    // The level that offset 0 stands for: with a floor bottom of 3000 and a height of 2900, that
    // is 5900 for the top row and 3000 for the bottom row.
    const std::int32_t base = top ? bottom + height : bottom;
    std::int32_t& offset = top ? topOffset : bottomOffset;
    // Refused only for a level past what the offset holds, which would wrap.
    const std::optional<std::int32_t> level = ReadMemberLevelText(text, offset, base);
    if (level) offset = *level;
    // The row is rewritten after a refusal too, and then shows the unchanged offset again. `value`
    // must not be null.
    value->AssignString(MemberLevelText(offset, top ? TopLevel() : BottomLevel()).c_str());
    return level.has_value();
}

void CGGQiangBase::DrawLockHatch(sys::WorldDraw* draw) {
    draw->SetColor(255, 255, 255);
    // An empty buffer means not built yet. The built hatch is reused on later draws, so code that
    // changes the outline must free it.
    if (lockHatch.count == 0) {
        std::vector<sys::Point2d> ring;
        HatchRing(ring);
        sys::BuildPatternFill(lockHatch, ring.data(), static_cast<int>(ring.size()), kCggqiangBaseLockPattern,
                              kCggqiangBaseLockSpacing);
    }
    draw->DrawVertexBuffer(lockHatch);
}

} // namespace durvane
