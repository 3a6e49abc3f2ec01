// sys::UndoRecord: what one commit (or the rebar lock command) changed, kept so that it can
// be reverted and re-applied in place.
//
// A record describes the objects as they are now; applying it inverts every entry and turns
// its state into the inverse, so one record moves back and forth between the undo and the
// redo stack:
//
//   state 0 added     <->  1 erased     the stored object, by its erased flag
//   state 2 modified  <->  2 modified   a saved copy holding the other version of the data
//   state 3 locked    <->  4 unlocked   the stored member, by its lock
//
// Ownership: the record owns its saved copies (state 2). While it is in a stack, the
// erased objects of its state-1 entries are deleted for good when the record is disposed
// with a database (the database's pages own them until then). States 0, 3 and 4 own nothing.
//
// Applying a record changes the states of its entries (within 0/1 and within 3/4) and its
// saved copies, never which entries are modified ones nor the stored objects of the others:
// what the record answers about those (HeldObjects, FirstModified) stays true from the
// first question to its disposal, so that questions about one record never cost the size
// of another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/db/view_state.h"

namespace sys {

class HandledObject;
class InDatabase;

inline constexpr std::int32_t kUndoAdded = 0;
inline constexpr std::int32_t kUndoErased = 1;
inline constexpr std::int32_t kUndoModified = 2;
inline constexpr std::int32_t kUndoLocked = 3;
inline constexpr std::int32_t kUndoUnlocked = 4;

// What a commit, an undo or a redo tells the document changed, one bit each.
inline constexpr std::uint32_t kBitAdded = 0x01;
inline constexpr std::uint32_t kBitAddedMember = 0x02;
inline constexpr std::uint32_t kBitErased = 0x04;
inline constexpr std::uint32_t kBitErasedMember = 0x08;
inline constexpr std::uint32_t kBitModified = 0x10;
inline constexpr std::uint32_t kBitLabelChanged = 0x20;

struct UndoEntry {
    HandledObject* object = nullptr;      // states 0, 1, 3, 4: the stored object (the database's)
    std::unique_ptr<HandledObject> saved; // state 2: the saved copy (the record's)
    std::uint64_t handle = 0;             // the object's handle, taken when the entry was made
    std::int32_t state = kUndoAdded;

    HandledObject* Object() const { return state == kUndoModified ? saved.get() : object; }
};

class UndoRecord {
public:
    // Empty, with a copy of the current building's view record.
    explicit UndoRecord(const ViewState& view);
    // Disposes without a database: saved copies are freed, erased objects stay stored.
    ~UndoRecord();
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;

    // Appends an entry of state 0, 1, 3 or 4 for a stored object.
    void Add(HandledObject* object, std::int32_t state);
    // Appends a state-2 entry; the record keeps the saved copy, which carries the stored
    // object's handle.
    void AddModified(std::unique_ptr<HandledObject> saved);

    // Frees the saved copies and, with a database, deletes the erased objects of state-1
    // entries; then empties the entries. An erased object is deleted only while its handle
    // still finds that very object and no other record of either stack holds it, so two
    // records that both keep an object erased never free it twice.
    void Dispose(InDatabase* database);

    // Applying the record inverts its entries in place (see the note at the top).
    std::vector<UndoEntry>& Entries() { return entries_; }
    const std::vector<UndoEntry>& Entries() const { return entries_; }
    const ViewState& View() const { return view_; }

    // The stored objects of every entry but the modified ones, sorted by address (made on
    // the first call and kept).
    const std::vector<const HandledObject*>& HeldObjects() const;
    // True when an entry other than a modified one refers to the object.
    bool Holds(const HandledObject* object) const;
    // The first state-2 entry; null when there is none.
    const UndoEntry* FirstModified() const;

private:
    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

    std::vector<UndoEntry> entries_;
    ViewState view_;
    std::size_t firstModified_ = kNoEntry;
    // HeldObjects, once asked for; emptied whenever an entry is added.
    mutable std::vector<const HandledObject*> held_;
    mutable bool heldMade_ = false;
};

} // namespace sys
