/*
 * Reads a wall table from picked drawing entities and merges its rows into the current building's
 * table. The pick command collects the rows and passes them to the merge, which asks about clashes
 * through a replaceable function. The follow-up step then refreshes the tree of the placement form
 * if that form exists.
 */
#include "plugins/durvane/forms/placement_form/wall_table_pick.h"

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/recognition/wall_table_from_drawing.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace durvane {

namespace {

// Name and both levels form the key; rows that differ in other fields still count as the same
// wall.
bool SameWall(const WallTableRow& a, const WallTableRow& b) {
    return a.name == b.name && a.from == b.from && a.to == b.to;
}

} // namespace

int AskOverwriteSameWall() {
    return MessageBoxW(nullptr, L"同名的墙已存在，是否覆盖？", L"警告", MB_YESNOCANCEL);
}

// The rows must not be the building's own table: appending to a vector while looping over it would
// invalidate the loop.
void MergeIntoWallTable(const WallTableRows& rows, std::uint64_t buildingId, MergeQuestion ask) {
    WallTableRows& table = WallTableFor(buildingId);
    // 0 means not asked yet; IDYES, IDNO and IDCANCEL are all nonzero.
    int answer = 0;
    for (const WallTableRow& r : rows) {
        // Rows appended by this merge take part in the scan; once the answer is known the last
        // match counts.
        std::size_t match = table.size();
        for (std::size_t i = 0; i < table.size(); ++i) {
            if (!SameWall(table[i], r)) continue;
            match = i;
            if (answer == 0) {
                // Without a question function, clashing rows are dropped as if Cancel had been
                // chosen.
                answer = ask != nullptr ? ask() : IDCANCEL;
                break;
            }
        }
        if (match == table.size()) {
            table.push_back(r);
        } else if (answer == IDYES) {
            table[match] = r;
        } else if (answer == IDNO) {
            WallTableRow copy = r;
            copy.name += L"(重复)";
            table.push_back(std::move(copy));
        }
    }
}

void PickWallTableCommand() {
    sys::Editor* editor = sys::OpenEditor();
    sys::Database* database = OpenDatabase();
    if (editor == nullptr || database == nullptr) return;
    sys::BuildingTable* building = database->GetBuilding(-1);
    const std::uint64_t buildingId = building != nullptr ? building->BuildingId() : 0;
    sys::PromptCadEntitysResult picked;
    editor->GetCadEntities(picked, L"选择墙表", nullptr);
    WallTableRows rows;
    // With any other status the rows stay empty, so the merge changes nothing and asks nothing.
    if (picked.Status() == 1) ReadWallTableFromDrawing(rows, picked);
    MergeIntoWallTable(rows, buildingId);
}

void AfterPickWallTable() {
    if (FZQiangForm* form = PlaceWallFormInstance()) form->wallTable.RefreshTree();
}

} // namespace durvane
