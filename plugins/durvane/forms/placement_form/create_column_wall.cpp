#include "plugins/durvane/forms/placement_form/create_column_wall.h"

#include <climits>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/foundation_top.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/placement_form/jie_gou_1_control.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/structural_wall_naming.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace durvane {

namespace {

// The group's texts are read as at most 49 characters.
constexpr int kFieldCapacity = static_cast<int>(kNameBoxChars) + 1;

} // namespace

ColumnWallGroupValues ReadColumnWallGroup() {
    ColumnWallGroupValues values;
    FZQiangForm* form = PlaceWallFormInstance();
    if (form == nullptr) return values;
    JieGou_1_Control& group = form->columnWalls;
    values.name = ShownOrKeptText(group.nameBox, group.storedName, kFieldCapacity);
    values.material = ShownOrKeptText(group.materialBox, group.storedMaterial, kFieldCapacity);
    values.spec = ShownOrKeptText(group.specBox, group.storedSpec, kFieldCapacity);
    values.kind = group.kindBox.Hwnd() != nullptr ? group.kindBox.GetSelectedIndex() : group.storedKind;
    return values;
}

std::int32_t ColumnWallBottomOffset(sys::Database& database, const sys::Point2d& point) {
    const std::uint64_t floor = database.CurrentFloorId();
    std::int32_t level = INT_MIN;
    FoundationTopAt(floor, point, level);
    if (level == INT_MIN) {
        const std::uint64_t below = database.PreviousFloorId(floor);
        if (below != 0) FoundationTopAt(below, point, level);
    }
    if (level == INT_MIN) return 0;
    int bottom = 0;
    GetFloorInfo(floor, nullptr, nullptr, &bottom);
    return static_cast<std::int32_t>(static_cast<long long>(level) - bottom);
}

std::uint64_t AppendColumnWall(CGGQiangGj& member, const std::wstring& nameText, sys::Transaction& transaction,
                               sys::BlockTable& floor) {
    bool numbered = false;
    member.name = MemberNameFromBox(nameText, &numbered);
    const std::uint64_t handle = transaction.AddObject(&member);
    if (handle == 0) return 0;
    floor.AppendEntity(&member);
    if (numbered) {
        const std::wstring next = NextNumberedName(member.name, ColumnWallNameCounter());
        if (FZQiangForm* form = PlaceWallFormInstance()) {
            form->columnWalls.storedName = next;
            form->columnWalls.nameBox.SetText(next.c_str());
        }
    }
    return handle;
}

std::uint64_t CreateColumnWall(const std::vector<sys::PolyVertex>& vertices, sys::Transaction& transaction,
                               sys::Database& database) {
    if (vertices.empty()) return 0;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction.GetObject(database.CurrentFloorId(), true));
    if (floor == nullptr) return 0;
    const ColumnWallGroupValues values = ReadColumnWallGroup();
    CGGQiangGj member(vertices);
    member.material = values.material;
    member.spec = values.spec;
    member.bottomOffset = ColumnWallBottomOffset(database, vertices.front().point);
    member.memberType = static_cast<std::uint8_t>(values.kind == 1 ? 1 : 0);
    return AppendColumnWall(member, values.name, transaction, *floor);
}

} // namespace durvane
