// A project for the stair's bars: a current floor that lists what is appended to it, a
// database that keeps copies of added objects under new handles (the caller's object gets the
// handle too, as the host's does) and is its own transaction, and the document and host
// around it, installed for the test's scope.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"

namespace mirvale::testing {

class BarFloor final : public sys::BlockTable {
public:
    std::int32_t storeyHeight = 3000;
    std::int32_t bottomElevation = 0;
    std::uint8_t concreteGrades[7] = {0, 0, 0, 0, 30, 0, 0};
    std::vector<std::uint64_t> entities;

    bool GetProperty(int key, void* out) const override {
        if (key == 2) std::memcpy(out, &storeyHeight, sizeof storeyHeight);
        if (key == 3) std::memcpy(out, &bottomElevation, sizeof bottomElevation);
        if (key == 8) std::memcpy(out, concreteGrades, sizeof concreteGrades);
        return key == 2 || key == 3 || key == 8;
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    std::uint64_t AppendEntity(sys::Entity* entity) override {
        entities.push_back(entity->Handle());
        return entity->Handle();
    }
    std::uint64_t EntityAt(std::int32_t n) const override { return entities.at(static_cast<std::size_t>(n)); }
    std::uint64_t BuildingId() const override { return 0; }
};

class BarDatabase final : public sys::Database, public sys::Transaction {
public:
    static constexpr std::uint64_t kFloor = 50;
    static constexpr std::uint64_t kBelow = 40;

    BarFloor floor, below;
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> stored;
    // Objects of the test's own (a beam of another module), not owned.
    std::map<std::uint64_t, sys::HandledObject*> others;
    std::uint64_t next = 1000;
    // Further floors under their handles and the floor the calculation is on (kFloor unless
    // moved); the floor below is kBelow's alone.
    std::map<std::uint64_t, std::unique_ptr<BarFloor>> floors;
    std::uint64_t current = kFloor;

    // A copy of the object under a new handle, returned.
    template <class T> T& Keep(const T& object) {
        const std::uint64_t h = next++;
        auto* copy = static_cast<T*>(object.Clone(nullptr));
        copy->SetHandle(h);
        stored[h].reset(copy);
        return *copy;
    }
    // The stored bars of a class, in handle order (the order they were added in).
    template <class T> std::vector<const T*> All() const {
        std::vector<const T*> out;
        for (const auto& [h, object] : stored)
            if (object->GetClassDesc() == &T::ClassDesc && !object->IsErased())
                out.push_back(static_cast<const T*>(object.get()));
        return out;
    }

    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return current; }
    sys::HandledObject* GetObject(std::uint64_t h) override {
        if (h == kFloor) return &floor;
        if (h == kBelow) return &below;
        if (const auto it = floors.find(h); it != floors.end()) return it->second.get();
        if (const auto it = others.find(h); it != others.end()) return it->second;
        const auto it = stored.find(h);
        return it == stored.end() ? nullptr : it->second.get();
    }
    sys::HandledObject* GetObject(std::uint64_t h, bool) override { return GetObject(h); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t h = next++;
        object->SetHandle(h);
        stored[h].reset(object->Clone(nullptr));
        stored[h]->SetHandle(h);
        return h;
    }
    void Commit() override {}
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t f) override { return f == kFloor ? kBelow : 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 0; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

class BarDocument final : public korvath::testing::NullDocument {
public:
    BarDatabase database;
    // The la factor for concrete C30 (the floor's beam grade); other grades have none. The
    // covers by member family (5 beams, 6 slabs).
    std::int32_t laFactor = 35;
    std::uint8_t covers[7] = {0, 0, 0, 0, 0, 25, 15};
    // The project's concrete grades by member family, for a floor that is not found.
    std::uint8_t projectGrades[7] = {0, 0, 0, 0, 0, 0, 0};
    sys::Database* GetDatabase() override { return &database; }
    void Query(int code, void* out, ...) override {
        if (code != 2 && code != 8 && code != 9) return;
        va_list args;
        va_start(args, out);
        const int first = va_arg(args, int);
        va_end(args);
        if (code == 2)
            *static_cast<std::int32_t*>(out) = first == 30 ? laFactor : 0;
        else if (first >= 0 && first < 7)
            *static_cast<std::uint8_t*>(out) = code == 8 ? projectGrades[first] : covers[first];
    }
};

class BarApplication final : public korvath::testing::NullApplication {
public:
    BarDocument document;
    sys::Document* GetDocument() override { return &document; }
};

// The host for the scope of a test.
struct BarProject {
    BarApplication app;
    korvath::testing::ScopedAppInstance scope{&app};
    BarDatabase& database() { return app.document.database; }
};

} // namespace mirvale::testing
