// sys::InDatabase::InTransaction: the database's one transaction (nested by count).
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"

namespace sys {

class Entity;
class UndoRecord;

class InDatabase::InTransaction final : public Transaction {
public:
    explicit InTransaction(InDatabase* database);
    // Frees a pending undo record and every private copy; objects added stay stored.
    ~InTransaction();
    InTransaction(const InTransaction&) = delete;
    InTransaction& operator=(const InTransaction&) = delete;

    // sys::Transaction
    HandledObject* GetObject(std::uint64_t handle, bool forWrite) override;
    std::uint64_t AddObject(HandledObject* object) override;
    void Commit() override;
    HandledObject* ReadObject(std::uint64_t handle) override;

    // Opens a level (sys::Database::BeginTransaction).
    void Begin() { ++nesting_; }
    // Closes one level without its work: the whole transaction is then abandoned, and the
    // level that brings the count to 0 discards every copy and takes every added object out
    // of the database and off its floor, leaving the database as it was before the
    // transaction. Throws "err" while no transaction is open.
    void Abort();
    // Drops whatever the open transaction holds and closes it (database Clear).
    void Reset();

    std::int32_t NestingCount() const { return nesting_; }
    bool IsOpen() const { return nesting_ > 0; }
    // True once a level was aborted: the outermost end will discard.
    bool IsAbandoned() const { return abandoned_; }
    // An entity added in the open transaction (bars left out), with its handle, by which
    // users make sure it is still stored before they touch it.
    struct Pending {
        Entity* entity;
        std::uint64_t handle;
    };
    const std::vector<Pending>& PendingEntities() const { return pending_; }

private:
    struct Touched {
        HandledObject* object;               // the private copy, or the new stored object
        std::uint64_t handle;                // its handle
        bool isNew;
        std::unique_ptr<HandledObject> copy; // owns the private copy (not new)
    };
    // A new object is used only while its handle still finds it: the floors pane may have
    // deleted it with its floor while the transaction was open.
    bool StillStored(const Touched& t) const;

    // The outermost commit: writes the copies back, records and notifies.
    void Apply();
    // The outermost end of an abandoned transaction.
    void Discard();
    // Appends an entry to the pending undo record, made on the first call with a copy of
    // the current building's view record.
    void Record(HandledObject* object, std::int32_t state);
    void RecordModified(std::unique_ptr<HandledObject> saved);
    void Close();

    std::vector<Touched> touched_;
    std::vector<Pending> pending_;
    std::int32_t nesting_ = 0;
    InDatabase* database_;
    std::unique_ptr<UndoRecord> pendingRecord_;
    // The touched entry of each copy taken for writing, by handle (new objects left out).
    std::unordered_map<std::uint64_t, std::size_t> copies_;
    bool abandoned_ = false;
};

} // namespace sys
