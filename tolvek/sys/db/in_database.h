// sys::InDatabase: the host's database of one project: buildings and their floors, the
// stored objects under their handles, the one transaction, and the undo and redo stacks.
//
// Index of the implementation:
//   in_database.cpp            construction, Clear, handles, the sys::Database slots
//   in_database_buildings.cpp  buildings, the current building and floor
//   in_database_undo.cpp       undo, redo and the disposal of records
//   in_transaction.cpp         the transaction (its state machine is drawn there)
//
// Ownership: the database owns every stored object through its handle pages and frees it
// when its handle is deleted; erased objects stay stored while an undo record can restore
// them. The default building and the layer table are members of the database itself (they
// take page 1, slots 0 and 1). Imported drawings are owned by the drawing list.
//
// No lock: the UI thread and a running command's thread both use the database. Undo and
// redo are refused while a transaction is open.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/floor_change_listener.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/handle_pages.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/db/in_layer_table.h"
#include "tolvek/sys/db/undo_stack.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace sys {

class Document;
class WorldDraw;

class InDatabase final : public Database {
public:
    class InTransaction;

    // Four floors "基础层", "1层", "2层", "3层" (3000 high) in the default building, the
    // first one current. The document receives the change bits; it may be null.
    explicit InDatabase(Document* document);
    ~InDatabase();
    InDatabase(const InDatabase&) = delete;
    InDatabase& operator=(const InDatabase&) = delete;

    // Empties both undo stacks, drops the work of an open transaction, deletes every stored
    // object but the two members, every imported drawing and every added building (the
    // default one becomes current), and empties the default building's floors and the layer
    // table. Unless keepEmpty the two members then take their fixed handles again.
    void Clear(bool keepEmpty);

    // sys::Database
    Transaction* BeginTransaction() override;
    std::uint64_t CurrentFloorId() override;
    HandledObject* GetObject(std::uint64_t handle) override;
    std::uint64_t NextFloorId(std::uint64_t floor) override;
    std::uint64_t PreviousFloorId(std::uint64_t floor) override;
    CadEntityTable* GetCadEntityTable(std::uint64_t floor) override;
    std::int32_t BuildingCount() override;
    BuildingTable* GetBuilding(std::int32_t n) override;

    // Handles (see HandlePages).
    std::uint64_t NewId() { return pages_.NewId(); }
    // Storing an object is an edit: the database is marked modified.
    std::uint64_t AllocHandle(std::unique_ptr<HandledObject> object) {
        modified = 1;
        return pages_.AllocHandle(std::move(object));
    }
    bool PutObject(std::uint64_t handle, std::unique_ptr<HandledObject> object) {
        return pages_.PutObject(handle, std::move(object));
    }
    HandledObject* Lookup(std::uint64_t handle) const { return pages_.Lookup(handle); }
    // Always inlined where called directly (the class is final): a call of a function that only
    // prefetches is dropped by the compiler when it is not inlined.
    [[gnu::always_inline]] void Prefetch(std::uint64_t handle) const override { pages_.Prefetch(handle); }
    [[gnu::always_inline]] void PrefetchSlot(std::uint64_t handle) const { pages_.PrefetchSlot(handle); }
    void DeleteObject(std::uint64_t handle) { pages_.DeleteObject(handle); }
    const HandlePages& Pages() const { return pages_; }

    // The open transaction's implementation (for the host: nesting count, abort).
    InTransaction& CurrentTransaction() { return *transaction_; }
    // Every entity added in the open transaction (bars left out) draws itself, so members
    // a running command added show before it commits. Nothing while no transaction is open.
    void DrawPendingEntities(WorldDraw* draw);

    // Undo and redo. Both refuse (false, nothing done) while a transaction is open.
    bool Undo();
    bool Redo();
    // Moves one record from one stack to the other, reverting or re-applying it; false when
    // the from stack is empty.
    bool ApplyUndo(UndoStack& from, UndoStack& to);
    // Edit events 1 and 2 to the entities of the state-0 and state-1 entries of every record
    // of the stack, oldest first, each told whether it exists or is erased; with `applied`,
    // 13 besides to the state-2 entries of the newest record, which the undo or redo has just
    // put back and moved there.
    void NotifyUndoRedo(UndoStack& stack, std::uint32_t stamp, bool applied);
    // Edit event 12 to the stored entities of the state-2 entries of the newest record of
    // the stack, which an undo or a redo is about to apply.
    void NotifyBeforeRestore(UndoStack& stack, std::uint32_t stamp);
    void ClearUndo();
    // The handle of the newest modified entry of the undo stack; 0 when there is none.
    std::uint64_t LastModifiedId() const;
    // Disposes a record with this database and frees it.
    void DisposeUndoRecord(std::unique_ptr<UndoRecord> record);
    // Sorts the objects (dropping repeats) and removes those that an entry of a record in
    // either stack refers to, the record `except` left out. A record costs no more than the
    // smaller of its size and the list's (and, the first time it is asked, the sorting of its
    // objects), so a short list costs little however large the records beside it are.
    void DropObjectsHeldByRecords(std::vector<const HandledObject*>& objects, const UndoRecord* except) const;
    UndoStack& UndoRecords() { return undo_; }
    UndoStack& RedoRecords() { return redo_; }

    // Buildings and the current floor.
    InFloors& DefaultBuilding() { return defaultBuilding_; }
    const std::vector<InFloors*>& AddedBuildings() const { return addedBuildings_; }
    // A new building with copies of the template's floors (none without a template); null
    // when no handle is free.
    InFloors* AddBuilding(const wchar_t* name, InFloors* source);
    // An added building stored under a handle of the model file (reading a model); null when
    // the handle is refused (page 0 or beyond the table, or an occupied slot).
    InFloors* PutBuilding(std::uint64_t handle, const wchar_t* name);
    // Deletes an added building with its floors; the default building becomes current and
    // the floor-change listener is told. Nothing for null or for a building that is not an
    // added one of this database.
    void RemoveBuilding(InFloors* building);
    InFloors& CurrentBuilding() { return currentBuilding_ ? *currentBuilding_ : defaultBuilding_; }
    // Tells the floor-change listener, then makes the building current (null: the default).
    void SetCurrentBuilding(InFloors* building);
    // Makes a floor of the current building current, emptying both undo stacks and telling
    // the floor-change listener first; nothing for a handle that is not in its floor list
    // or is current already.
    void SetCurrentFloor(std::uint64_t floor);

    // The layer given to every entity appended to a floor (default 1).
    std::int64_t CurrentLayer() const { return currentLayer_; }
    void SetCurrentLayer(std::int64_t layer) { currentLayer_ = layer; }

    InLayerTable& LayerTable() { return layerTable_; }
    // The imported floor drawings; a floor points to at most one of them.
    std::vector<std::unique_ptr<FloorDrawing>>& Drawings() { return drawings_; }
    // Takes the drawing out of the list (first match) and frees it.
    void DeleteDrawing(FloorDrawing* drawing);
    // The manual rebar rows per member handle.
    RebarRowMap& RebarRows() { return rebarRows_; }
    Document* GetDocument() const { return document_; }
    // Who follows the current floor (the document that owns this database); null: nobody.
    // A database read apart from its document (a model being loaded) has none until the
    // document takes it.
    void SetFloorChangeListener(FloorChangeListener* listener) { floorListener_ = listener; }
    FloorChangeListener* GetFloorChangeListener() const { return floorListener_; }

    // Tells the document that objects changed (its slot 3); nothing without a document.
    void NotifyChanged(std::uint32_t changeBits);

    // Set by edits (storing an object, applying the settings page); nothing here clears it or
    // asks to save by it: the main frame asks about the project at every close and open.
    std::uint8_t modified = 0;

private:
    // Gives the two members their fixed handles: the default building page 1, slot 0, cut to
    // handle 1; the layer table page 1, slot 1.
    void StoreMembers();
    // Tells the floor-change listener, when there is one.
    void NotifyFloorChanged();
    // The floor under a handle when it is stored, not erased and a floor.
    InBlockTable* FloorOf(std::uint64_t handle);
    // The floor list of the building that holds the floor, or null.
    const std::vector<std::uint64_t>* FloorListOf(std::uint64_t floor);

    InFloors defaultBuilding_;
    InFloors* currentBuilding_ = nullptr;     // null: the default building
    std::vector<InFloors*> addedBuildings_;   // stored in the handle pages
    InLayerTable layerTable_;
    std::int64_t currentLayer_ = 1;
    std::vector<std::unique_ptr<FloorDrawing>> drawings_;
    RebarRowMap rebarRows_;
    HandlePages pages_;
    Document* document_ = nullptr;
    FloorChangeListener* floorListener_ = nullptr;
    std::unique_ptr<InTransaction> transaction_;
    UndoStack undo_;
    UndoStack redo_;
};

} // namespace sys
