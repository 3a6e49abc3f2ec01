// A database double whose transaction stores a copy of every added object, as the host's
// does, so that the calculation may free its own objects; the floor lists what was appended.
#pragma once

#include <cstdarg>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace nostrel::testing {

class StoringDatabase final : public sys::Database, public sys::Transaction {
public:
    std::uint64_t currentFloor = 10;
    std::uint64_t nextFloor = 0;
    std::map<std::uint64_t, sys::HandledObject*> objects; // floors and members, owned by the test
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> copies;
    std::uint64_t nextHandle = 5000;

    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return currentFloor; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        if (auto it = copies.find(handle); it != copies.end()) return it->second.get();
        auto it = objects.find(handle);
        return it == objects.end() ? nullptr : it->second;
    }
    std::uint64_t NextFloorId(std::uint64_t floor) override { return floor == currentFloor ? nextFloor : 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }

    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        object->SetHandle(handle);
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        copy->SetHandle(handle);
        copies[handle] = std::move(copy);
        return handle;
    }
    void Commit() override {}

    // Stores a member (or floor) under a handle of its own; the caller keeps it.
    std::uint64_t Store(sys::HandledObject* object) {
        const std::uint64_t handle = nextHandle++;
        object->SetHandle(handle);
        objects[handle] = object;
        return handle;
    }
    void Floor(std::uint64_t handle, korvath::testing::FakeFloor* floor) {
        floor->SetHandle(handle);
        objects[handle] = floor;
    }
    template <class T> std::vector<T*> Added() {
        std::vector<T*> out;
        for (auto& [handle, object] : copies)
            if (auto* t = dynamic_cast<T*>(object.get())) out.push_back(t);
        return out;
    }
};

// The design queries the calculation asks: anchorage factors (2, and 4 for the floor's seismic
// grade, which answers nothing unless set), covers (9), stock length (15) and joint type (16).
class StoringDocument final : public korvath::testing::NullDocument {
public:
    StoringDatabase* database = nullptr;
    sys::Editor* editor = nullptr;
    int laFactor = 35;
    int laeFactor = 0;
    std::uint8_t covers[7] = {40, 40, 25, 15, 20, 15, 20};
    int stockLength = 0;
    int jointType = 0;

    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        if (code == 2) {
            std::memcpy(out, &laFactor, sizeof laFactor);
        } else if (code == 4) {
            if (laeFactor != 0) std::memcpy(out, &laeFactor, sizeof laeFactor);
        } else if (code == 9) {
            const int index = va_arg(args, int);
            if (index >= 0 && index < 7) *static_cast<std::uint8_t*>(out) = covers[index];
        } else if (code == 15) {
            std::memcpy(out, &stockLength, sizeof stockLength);
        } else if (code == 16) {
            std::memcpy(out, &jointType, sizeof jointType);
        }
        va_end(args);
    }
};

// The library pointed at an application with that document and a current floor (handle 10).
class StoringHost {
public:
    korvath::testing::FakeApplication app;
    StoringDocument document;
    StoringDatabase database;
    korvath::testing::FakeFloor floor;

    StoringHost() {
        document.database = &database;
        app.document = &document;
        database.Floor(10, &floor);
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~StoringHost() { sys::SetAppInstance(previous_); }
    StoringHost(const StoringHost&) = delete;
    StoringHost& operator=(const StoringHost&) = delete;

private:
    sys::Application* previous_ = nullptr;
};

} // namespace nostrel::testing
