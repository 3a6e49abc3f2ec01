// sys::Database: the interface through which plug-ins and library code reach a project's
// model (transactions, stored objects, floors and buildings).
//
// Host and plug-ins call each other's objects through this table, so the order of the
// operations below is binding: slot n is the n-th virtual operation, counting from 0. Add
// nothing in between, and no virtual destructor (it would take a slot of its own).
#pragma once

#include <cstdint>

namespace sys {

class BuildingTable;
class CadEntityTable;
class HandledObject;
class Transaction;

class Database {
public:
    // 0: opens (or joins) the database's one transaction and returns it.
    virtual Transaction* BeginTransaction() = 0;
    // 1: the current floor of the current building; 0 when none is set.
    virtual std::uint64_t CurrentFloorId() = 0;
    // 2: the stored object for reading; null when the handle names no stored object, is
    // stale or the object is erased.
    virtual HandledObject* GetObject(std::uint64_t handle) = 0;
    // 3: the floor above this one in its building; 0 when there is none.
    virtual std::uint64_t NextFloorId(std::uint64_t floor) = 0;
    // 4: the floor below this one in its building; 0 when there is none.
    virtual std::uint64_t PreviousFloorId(std::uint64_t floor) = 0;
    // 5: the floor's imported-drawing interface; null for a missing or erased floor.
    virtual CadEntityTable* GetCadEntityTable(std::uint64_t floor) = 0;
    // 6: the number of added buildings + 1 (the default building).
    virtual std::int32_t BuildingCount() = 0;
    // 7: n < 0 the current building, 0 the default one, 1 to BuildingCount() - 1 an added
    // one; null otherwise.
    virtual BuildingTable* GetBuilding(std::int32_t n) = 0;
    // 8: asks the processor to bring the stored object into the cache without waiting for it,
    // so that a walk over a long list of handles can ask for the object a few entries on
    // while it looks at this one (the objects lie scattered in memory). Changes nothing and
    // answers nothing; a database that cannot find the object cheaply does nothing.
    virtual void Prefetch(std::uint64_t handle) const { static_cast<void>(handle); }

protected:
    // Never deleted through the interface: the document owns the implementation.
    ~Database() = default;
};

} // namespace sys
