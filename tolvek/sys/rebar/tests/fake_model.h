// Test doubles of the road from the host-services object to a floor: a document with a
// database that holds floors by handle, each floor answering its per-family concrete
// grades for key 8 as the real floor does (7 bytes).
#pragma once

#include <cstdint>
#include <cstring>
#include <map>

#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace test {

// Stands in for the host's document, database and floor, so that a test can run code that looks up
// a floor's concrete grades. A document hands out its database, the database finds an object by
// handle, and the floor copies its grades into the caller's buffer. Tests set the public fields
// directly, and each link can be cut by a null pointer, an absent handle or a cleared flag. The
// remaining overrides give fixed, mostly empty answers.
class FakeFloor : public sys::HandledObject {
public:
    std::uint8_t grades[7] = {};
    bool answers = true;

    bool GetProperty(int key, void* out) const override {
        if (key != 8 || !answers)
            return false;
        // `out` must have room for 7 bytes. On the refusing path above it is left untouched.
        std::memcpy(out, grades, sizeof grades);
        return true;
    }
};

class FakeDatabase : public sys::Database {
public:
    // The pointers are not owned: whoever fills the map keeps the objects alive.
    std::map<std::uint64_t, sys::HandledObject*> objects;

    sys::Transaction* BeginTransaction() override { return nullptr; }
    std::uint64_t CurrentFloorId() override { return 0; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        // Uses find, since operator[] would insert a null entry for each unknown handle.
        const auto it = objects.find(handle);
        return it == objects.end() ? nullptr : it->second;
    }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class FakeDocument : public sys::Document {
public:
    // Null until a test sets it, which also serves as the case of a document without a database.
    sys::Database* database = nullptr;

    sys::Database* GetDatabase() override { return database; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    void Query(int, void*, ...) override {}
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }
};

} // namespace test
