// The database: construction, Clear, and the operations of the sys::Database interface.
#include "tolvek/sys/db/in_database.h"

#include <algorithm>
#include <memory>

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/entity/entity.h"

namespace sys {

namespace {

// The default building's id word is cut to these bits, which leaves handle 1.
constexpr std::uint64_t kDefaultBuildingIdMask = 0xFFF;

const wchar_t* const kDefaultFloorNames[] = {L"基础层", L"1层", L"2层", L"3层"};

} // namespace

// The order matters: the pages must know both members before StoreMembers, and StoreMembers runs
// before any floor is stored, so that the members and not a floor get the first two slots.
InDatabase::InDatabase(Document* document) : document_(document) {
    defaultBuilding_.SetDatabase(this);
    pages_.SetMembers(&defaultBuilding_, &layerTable_);
    transaction_ = std::make_unique<InTransaction>(this);
    StoreMembers();
    for (const wchar_t* name : kDefaultFloorNames) {
        auto floor = std::make_unique<InBlockTable>(name, InBlockTable::kDefaultHeight);
        InBlockTable* f = floor.get();
        // The raw pointer is taken beforehand because the move empties the unique_ptr. A floor
        // that gets no handle is left out of the building.
        if (AllocHandle(std::move(floor)) != 0)
            defaultBuilding_.InsertFloor(f, -1);
    }
    // The list is empty if no floor got a handle, and front() would then be undefined.
    if (!defaultBuilding_.Floors().empty())
        SetCurrentFloor(defaultBuilding_.Floors().front());
}

InDatabase::~InDatabase() {
    Clear(true);
}

void InDatabase::StoreMembers() {
    pages_.AllocMember(&defaultBuilding_);
    defaultBuilding_.SetHandle(defaultBuilding_.Handle() & kDefaultBuildingIdMask);
    pages_.AllocMember(&layerTable_);
}

void InDatabase::Clear(bool keepEmpty) {
    // The stacks go first: their records refer to stored objects, which pages_.Clear() frees.
    undo_.Clear(this);
    redo_.Clear(this);
    // The open transaction's entries point at objects about to be freed.
    transaction_->Reset();
    pages_.Clear();
    // The added buildings were stored objects: forget them with the rest.
    addedBuildings_.clear();
    currentBuilding_ = nullptr;
    // Only handles are dropped here; the floors themselves went with the pages. The four default
    // floors are not made again.
    defaultBuilding_.Floors().clear();
    layerTable_.Clear();
    // Floors point at these drawings without owning them, so the drawings go after the floors.
    drawings_.clear();
    rebarRows_.ClearRebarRows();
    if (!keepEmpty) {
        defaultBuilding_.SetHandle(0);
        layerTable_.SetHandle(0);
        StoreMembers();
    }
}

// Hands out the same transaction object each time; the database keeps ownership.
Transaction* InDatabase::BeginTransaction() {
    transaction_->Begin();
    return transaction_.get();
}

std::uint64_t InDatabase::CurrentFloorId() {
    return CurrentBuilding().CurrentFloor();
}

// Hides erased objects, which Lookup still returns while they are stored.
HandledObject* InDatabase::GetObject(std::uint64_t handle) {
    HandledObject* object = Lookup(handle);
    return object && !object->IsErased() ? object : nullptr;
}

InBlockTable* InDatabase::FloorOf(std::uint64_t handle) {
    HandledObject* object = GetObject(handle);
    return object && object->IsKindOf(&InBlockTable::ClassDesc) ? static_cast<InBlockTable*>(object) : nullptr;
}

// Returns the building's live list, not a copy, so a change to its floors invalidates iterators
// into it.
const std::vector<std::uint64_t>* InDatabase::FloorListOf(std::uint64_t floor) {
    InBlockTable* f = FloorOf(floor);
    if (!f || !f->Building())
        return nullptr;
    return &f->Building()->Floors();
}

std::uint64_t InDatabase::NextFloorId(std::uint64_t floor) {
    const std::vector<std::uint64_t>* floors = FloorListOf(floor);
    if (!floors)
        return 0;
    auto it = std::find(floors->begin(), floors->end(), floor);
    // With floors {5, 6, 7}, 6 gives 7, while 7 gives 0 because nothing follows it.
    if (it == floors->end() || it + 1 == floors->end())
        return 0;
    return *(it + 1);
}

std::uint64_t InDatabase::PreviousFloorId(std::uint64_t floor) {
    const std::vector<std::uint64_t>* floors = FloorListOf(floor);
    if (!floors)
        return 0;
    auto it = std::find(floors->begin(), floors->end(), floor);
    if (it == floors->end() || it == floors->begin())
        return 0;
    return *(it - 1);
}

// The conversion to the second base class adjusts the pointer, and null stays null.
CadEntityTable* InDatabase::GetCadEntityTable(std::uint64_t floor) {
    // Anything but a floor has no imported drawing.
    return FloorOf(floor);
}

std::int32_t InDatabase::BuildingCount() {
    return static_cast<std::int32_t>(addedBuildings_.size()) + 1;
}

BuildingTable* InDatabase::GetBuilding(std::int32_t n) {
    if (n < 0)
        return &CurrentBuilding();
    if (n == 0)
        return &defaultBuilding_;
    // With two added buildings BuildingCount() is 3: n = 2 gives addedBuildings_[1], and n = 3
    // gives null.
    if (static_cast<std::size_t>(n) <= addedBuildings_.size())
        return addedBuildings_[static_cast<std::size_t>(n) - 1];
    return nullptr;
}

void InDatabase::DrawPendingEntities(WorldDraw* draw) {
    if (!transaction_->IsOpen())
        return;
    for (const InTransaction::Pending& p : transaction_->PendingEntities()) {
        // The pointer is compared before it is used, so an entity no longer stored under its
        // handle is skipped without being touched.
        if (Lookup(p.handle) == p.entity)
            p.entity->WorldDraw(draw, 0);
    }
}

// Matches by address only and does nothing for an unlisted drawing. Floors pointing at the drawing
// are not reset here.
void InDatabase::DeleteDrawing(FloorDrawing* drawing) {
    auto it = std::find_if(drawings_.begin(), drawings_.end(),
                           [drawing](const std::unique_ptr<FloorDrawing>& d) { return d.get() == drawing; });
    if (it != drawings_.end())
        drawings_.erase(it);
}

void InDatabase::NotifyChanged(std::uint32_t changeBits) {
    if (document_)
        document_->OnDatabaseChanged(changeBits);
}

} // namespace sys
