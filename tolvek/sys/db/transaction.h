// sys::Transaction: the interface of a database's one transaction.
//
// Host and plug-ins call each other's objects through this table, so the order of the
// operations below is binding (slot n is the n-th virtual operation). No virtual destructor.
//
// A change: Database::BeginTransaction; GetObject(handle, true) on each object to change and
// change the private copies; AddObject for new objects (then append them to a floor);
// Commit. Every operation throws "err" while no transaction is open.
#pragma once

#include <cstdint>

namespace sys {

class HandledObject;

class Transaction {
public:
    // 0: for reading (forWrite false) the stored object itself, which the caller must not
    // change; for writing a private copy, the same one for every request of one
    // transaction. Null for a missing, stale or erased handle or an object that cannot be
    // copied. To erase an object, take it for writing and set the copy's erased flag.
    virtual HandledObject* GetObject(std::uint64_t handle, bool forWrite) = 0;
    // 1: stores a copy of the object's current state under a new handle, which the caller's
    // object also receives; the caller keeps and frees its own object. 0 for a null object,
    // one that writes nothing, or when no handle is free.
    virtual std::uint64_t AddObject(HandledObject* object) = 0;
    // 2: closes one level; the outermost commit applies the copies, leaves one undo record
    // and tells the document what changed.
    virtual void Commit() = 0;
    // 3: for reading within this transaction: the private copy when this transaction holds
    // one for the handle (null once the copy is erased), else the stored object as slot 0
    // reads it; the caller must change neither. Work that reads what earlier work of the
    // same transaction wrote reads through here. Transactions that write in place have
    // nothing else to answer.
    virtual HandledObject* ReadObject(std::uint64_t handle) { return GetObject(handle, false); }

protected:
    ~Transaction() = default;
};

} // namespace sys
