// FloorColumnIndex: the batch's column grids, one per floor asked about.
#include "plugins/korvath/common/floor_column_index.h"

#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/plan_grid.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

constexpr const char* kColumnClasses[] = {"CZhuGouJian"};
// Columns are a few hundred millimetres across and the members asking are metres across: cells
// of 2 m keep a question to a few cells.
constexpr double kCell = 2000.0;

// One floor's filed members: ids[i] belongs to the box numbered i in the grid, so the two must be
// filled in step.
struct FloorColumns {
    std::vector<std::uint64_t> ids;
    std::unique_ptr<PlanGrid> grid;
};

// A floor's grid for one class list, the list known by where it lies and its length.
using FloorAndList = std::tuple<std::uint64_t, const char* const*, std::size_t>;

struct ColumnBatch {
    bool open = false;
    std::map<FloorAndList, FloorColumns> floors;
};

// The one batch shared by all the functions here, built at its first use.
ColumnBatch& Batch() {
    static ColumnBatch batch;
    return batch;
}

bool Listed(const char* className, std::span<const char* const> names) {
    if (className == nullptr) return false;
    for (const char* name : names)
        if (std::strcmp(className, name) == 0) return true;
    return false;
}

// Walks the floor once and files the members whose class name is listed. On a floor holding a wall
// and then two columns, with the columns asked for, the columns get numbers 0 and 1.
FloorColumns FileFloor(sys::Transaction* transaction, std::uint64_t floorId, std::span<const char* const> names) {
    FloorColumns filed;
    std::vector<sys::Bound2d> boxes;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(floorId, false));
    if (floor != nullptr) {
        const std::int32_t count = floor->EntityCount();
        for (std::int32_t i = 0; i < count; ++i) {
            const std::uint64_t id = floor->EntityAt(i);
            auto* entity = static_cast<sys::Entity*>(transaction->GetObject(id, false));
            if (entity == nullptr) continue;
            if (!Listed(entity->ClassName(), names)) continue;
            filed.ids.push_back(id);
            boxes.push_back(MeasureEntityExtents(entity));
        }
    }
    // The grid is built even when the floor is missing or has no such members, so later questions
    // can use it without a null test. kCell is only the lower bound of the cell side: 500 mm
    // columns get 2000 mm cells unless the floor spans more than 8,192,000 mm, where the limit of
    // 4096 cells a side makes them larger.
    filed.grid = std::make_unique<PlanGrid>(boxes, kCell);
    return filed;
}

} // namespace

// Starting a batch drops what an earlier one filed, so batches do not nest.
void BeginColumnIndexBatch() {
    Batch().floors.clear();
    Batch().open = true;
}

void EndColumnIndexBatch() {
    Batch().floors.clear();
    Batch().open = false;
}

bool ColumnIndexBatchOpen() { return Batch().open; }

bool FindIndexedColumns(sys::Transaction* transaction, std::uint64_t floorId, const sys::Bound2d& box,
                        std::vector<sys::Entity*>* out) {
    return FindIndexedMembers(transaction, floorId, kColumnClasses, box, out);
}

bool FindIndexedMembers(sys::Transaction* transaction, std::uint64_t floorId, std::span<const char* const> names,
                        const sys::Bound2d& box, std::vector<sys::Entity*>* out) {
    ColumnBatch& batch = Batch();
    // False tells the caller to walk the floor itself. The returns of true below mean that the
    // question is answered, even if nothing was found.
    if (!batch.open) return false;
    if (floorId == 0 || out == nullptr) return true;
    TransactionScope scope(transaction);
    if (scope.Get() == nullptr) return true;
    // The key holds the address of the list, not its names: equal lists at two addresses get two
    // grids, and a list must stay in place and unchanged while the batch is open.
    const FloorAndList key(floorId, names.data(), names.size());
    auto it = batch.floors.find(key);
    if (it == batch.floors.end()) it = batch.floors.emplace(key, FileFloor(scope.Get(), floorId, names)).first;
    const FloorColumns& filed = it->second;
    // Meeting returns the numbers in ascending order, and they were given out in floor order, so
    // the members come out in floor order too.
    for (const std::size_t i : filed.grid->Meeting(box, 0.0)) {
        // Only ids are kept between questions, so each member is opened again under the
        // transaction of this question.
        auto* entity = static_cast<sys::Entity*>(scope.Get()->GetObject(filed.ids[i], false));
        if (entity != nullptr) out->push_back(entity);
    }
    return true;
}

} // namespace korvath
