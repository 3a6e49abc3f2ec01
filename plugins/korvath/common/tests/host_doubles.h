// Test doubles of the host's interfaces that the module's shared operations reach: the
// application with its published data, a document that answers the design queries from
// fields, a database of floors and entities, and a floor. Install() makes the application
// the library's host for the scope of a test.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/handle_pages.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath::testing {

// A floor with the properties the module asks for and an entity list.
class FakeFloor final : public sys::BlockTable {
public:
    std::int16_t storeyHeight = 3000;
    std::int32_t bottomElevation = 0;
    std::int32_t seismicGrade = 2;
    std::uint8_t concreteGrades[7] = {0, 30, 30, 30, 30, 30, 30};
    std::vector<std::uint64_t> entities;

    bool GetProperty(int key, void* out) const override
    {
        switch (key) {
        case 2: std::memcpy(out, &storeyHeight, sizeof storeyHeight); return true;
        case 3: std::memcpy(out, &bottomElevation, sizeof bottomElevation); return true;
        case 7: std::memcpy(out, &seismicGrade, sizeof seismicGrade); return true;
        case 8: std::memcpy(out, concreteGrades, sizeof concreteGrades); return true;
        default: return false;
        }
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    std::uint64_t AppendEntity(sys::Entity* entity) override
    {
        if (entity == nullptr || entity->Handle() == 0) throw "err";
        entities.push_back(entity->Handle());
        return entity->Handle();
    }
    // A number past the list is a fault of the caller's, and fails the test that made it.
    std::uint64_t EntityAt(std::int32_t n) const override { return entities.at(static_cast<std::size_t>(n)); }
    std::uint64_t BuildingId() const override { return 0; }
};

// A member of a named class with a plan box (property 2), which the fake editor also
// measures as its extents.
class FakeMember final : public sys::Entity {
public:
    FakeMember(const sys::ClassDescriptor* descriptor, sys::Bound2d box) : descriptor_(descriptor), box_(box) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return descriptor_; }
    bool GetProperty(int key, void* out) const override
    {
        if (key != 2) return false;
        *static_cast<sys::Bound2d*>(out) = box_;
        return true;
    }
    void SetBox(sys::Bound2d box) { box_ = box; }

private:
    const sys::ClassDescriptor* descriptor_;
    sys::Bound2d box_;
};

class FakeEditor final : public NullEditor {
public:
    int measured = 0;
    // The forms shown in the side panel, in order.
    std::vector<ui::Control*> panels;
    // The entities whose cached drawing was dropped, in order.
    std::vector<sys::Entity*> droppedDrawings;

    LRESULT ShowPanel(ui::Control* form) override
    {
        panels.push_back(form);
        return 0;
    }
    void DropCachedDrawing(sys::Entity* entity) override { droppedDrawings.push_back(entity); }
    void MeasureEntity(sys::Bound3d& out, sys::Entity* entity) override
    {
        ++measured;
        sys::Bound2d box;
        out.SetEmpty();
        if (entity != nullptr && entity->GetProperty(2, &box) && !box.IsEmpty()) {
            out = sys::Bound3d(sys::Point3d{box.min.x, box.min.y, 0}, sys::Point3d{box.max.x, box.max.y, 0});
        }
    }
};

class FakeDatabase final : public sys::Database, public sys::Transaction {
public:
    std::uint64_t currentFloor = 0;
    // Stored objects by handle; floors are stored objects too. Owned by the test. Hashed: the
    // program's handle table answers in the same time however many objects a floor holds, and
    // an ordered map's lookups grew with a bench's floor and made its calculation look slower.
    // Its entries lie side by side in the order they were stored, as the handle table's slots
    // do: one by one from the heap they lay scattered between the members, and a walk of a
    // large floor waited for each entry before it could even ask for its object.
    std::pmr::monotonic_buffer_resource entryPool;
    std::pmr::unordered_map<std::uint64_t, sys::HandledObject*> objects{&entryPool};
    std::vector<std::uint64_t> floorOrder;
    std::uint64_t nextHandle = 1000;
    int begun = 0;
    int committed = 0;
    std::vector<std::unique_ptr<sys::HandledObject>> added;

    sys::Transaction* BeginTransaction() override
    {
        ++begun;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return currentFloor; }
    sys::HandledObject* GetObject(std::uint64_t handle) override
    {
        auto it = objects.find(handle);
        return it == objects.end() || it->second->IsErased() ? nullptr : it->second;
    }
    // As the program's handle table does: the object's first lines asked for, nothing waited
    // for (a member's class and plan box lie past its first line).
    void Prefetch(std::uint64_t handle) const override
    {
        const auto it = objects.find(handle);
        if (it == objects.end()) return;
        const auto start = reinterpret_cast<std::uintptr_t>(it->second);
        for (std::uintptr_t line = 0; line < sys::HandlePages::kPrefetchLines; ++line)
            __builtin_prefetch(reinterpret_cast<const void*>(start + line * sys::HandlePages::kCacheLine));
    }
    std::uint64_t NextFloorId(std::uint64_t floor) override { return Neighbour(floor, +1); }
    std::uint64_t PreviousFloorId(std::uint64_t floor) override { return Neighbour(floor, -1); }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }

    // The transaction: writing copies are the stored objects themselves here, unless
    // copiesForWriting: a member taken for writing is then a copy of its own, the same one for
    // every request until the outermost commit frees it, as the program's transaction frees
    // its copies once it has written them back.
    bool copiesForWriting = false;
    std::unordered_map<std::uint64_t, std::unique_ptr<FakeMember>> copies;
    sys::HandledObject* GetObject(std::uint64_t handle, bool forWrite) override
    {
        sys::HandledObject* stored = GetObject(handle);
        auto* member = dynamic_cast<FakeMember*>(stored);
        if (!forWrite || !copiesForWriting || member == nullptr) return stored;
        std::unique_ptr<FakeMember>& copy = copies[handle];
        if (!copy) copy = std::make_unique<FakeMember>(*member);
        return copy.get();
    }
    std::uint64_t AddObject(sys::HandledObject* object) override
    {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        object->SetHandle(handle);
        objects[handle] = object;
        return handle;
    }
    void Commit() override
    {
        if (++committed == begun) copies.clear();
    }

    void AddFloor(std::uint64_t handle, FakeFloor* floor)
    {
        floor->SetHandle(handle);
        objects[handle] = floor;
        floorOrder.push_back(handle);
    }

private:
    std::uint64_t Neighbour(std::uint64_t floor, int step)
    {
        for (std::size_t i = 0; i < floorOrder.size(); ++i) {
            if (floorOrder[i] != floor) continue;
            const long long j = static_cast<long long>(i) + step;
            return j >= 0 && j < static_cast<long long>(floorOrder.size()) ? floorOrder[static_cast<std::size_t>(j)] : 0;
        }
        return 0;
    }
};

class FakeDocument final : public NullDocument {
public:
    FakeDatabase* database = nullptr;
    FakeEditor* editor = nullptr;
    // Anchorage factors (codes 2 and 4), covers by family (9), the rounding byte (10).
    int laFactor = 35;
    int laeFactor = 40;
    // The la and laE factors of a concrete grade, where they differ from the two above.
    std::map<int, std::pair<int, int>> factorsByGrade;
    std::uint8_t covers[7] = {40, 40, 25, 15, 20, 15, 20};
    // The project's concrete grades by family (8).
    std::uint8_t projectConcreteGrades[7] = {30, 30, 30, 30, 30, 30, 30};
    int roundingByte = 0x01;
    // The project's extra joint lengths (13), a byte per joint type; an index past them
    // answers the whole table, as the host's document does.
    std::uint8_t jointAllowances[6] = {};
    std::int64_t currentLayer = 0;
    // The arguments of the last anchorage query: concrete, steel, seismic, large.
    std::vector<int> lastAnchorageArgs;
    // The count of database changes (code 17).
    std::uint64_t databaseChanges = 0;
    // The stock bar length (15) and the 0-based joint type (16) of every bar; 0 answers nothing.
    int stockLength = 0;
    // Stock lengths by bar diameter (whole mm), answered before stockLength when given.
    std::map<int, int> stockByDiameter;
    int jointType = 0;
    // The bend allowances per diameter by bend angle (code 14); an angle not held answers
    // nothing.
    std::map<int, float> bendAllowances;

    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
    void Query(int code, void* out, ...) override
    {
        va_list args;
        va_start(args, out);
        if (code == 2 || code == 4) {
            lastAnchorageArgs.clear();
            const int count = code == 2 ? 3 : 4;
            for (int i = 0; i < count; ++i) lastAnchorageArgs.push_back(va_arg(args, int));
            const auto byGrade = factorsByGrade.find(lastAnchorageArgs.front());
            int factor = code == 2 ? laFactor : laeFactor;
            if (byGrade != factorsByGrade.end()) factor = code == 2 ? byGrade->second.first : byGrade->second.second;
            std::memcpy(out, &factor, sizeof factor);
        } else if (code == 8 || code == 9) {
            const int index = va_arg(args, int);
            const std::uint8_t* bytes = code == 8 ? projectConcreteGrades : covers;
            if (index >= 0 && index < 7) *static_cast<std::uint8_t*>(out) = bytes[index];
        } else if (code == 10) {
            std::memcpy(out, &roundingByte, sizeof roundingByte);
        } else if (code == 13) {
            const int index = va_arg(args, int);
            if (index >= 0 && index < 6) *static_cast<std::uint8_t*>(out) = jointAllowances[index];
            else std::memcpy(out, jointAllowances, sizeof jointAllowances);
        } else if (code == 14) {
            const auto found = bendAllowances.find(va_arg(args, int));
            if (found != bendAllowances.end()) *static_cast<float*>(out) = found->second;
        } else if (code == 17) {
            std::memcpy(out, &databaseChanges, sizeof databaseChanges);
        } else if (code == 15 && !stockByDiameter.empty()) {
            const auto found = stockByDiameter.find(va_arg(args, sys::GradeDiameter).DiameterInt());
            if (found != stockByDiameter.end()) *static_cast<int*>(out) = found->second;
        } else if (code == 15 && stockLength != 0) {
            *static_cast<int*>(out) = stockLength;
        } else if (code == 16) {
            *static_cast<int*>(out) = jointType;
        }
        va_end(args);
    }
    std::int64_t CurrentLayer() override { return currentLayer; }
};

class FakeApplication final : public NullApplication {
public:
    sys::Document* document = nullptr;
    std::map<std::string, void*> data;
    // The first byte 'm' makes the formwork edition.
    std::int32_t editionTag = 0;
    // What the module showed on the prompt line, in order.
    std::vector<std::wstring> prompts;
    // The host's main window (null: none), to which the DWG writer and dialogs are sent.
    HWND mainWindow = nullptr;

    sys::Document* GetDocument() override { return document; }
    HWND GetMainWindow() override { return mainWindow; }
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text ? text : L"");
        return 0;
    }
    std::int32_t GetEditionTag() override { return editionTag; }
    // Names compared without case, as the host does.
    bool RegisterModuleData(const char* name, void* value) override
    {
        return data.emplace(Lower(name), value).second;
    }
    void* FindModuleData(const char*, const char* name) override
    {
        auto it = data.find(Lower(name));
        return it == data.end() ? nullptr : it->second;
    }

private:
    static std::string Lower(const char* text)
    {
        std::string s = text;
        for (char& c : s) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        return s;
    }
};

// One open project with one current floor (handle 10) and the library pointed at it for
// the fixture's life.
class HostFixture {
public:
    FakeApplication app;
    FakeDocument document;
    FakeDatabase database;
    FakeFloor floor;
    FakeEditor editor;

    HostFixture()
    {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        database.AddFloor(10, &floor);
        database.currentFloor = 10;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~HostFixture() { sys::SetAppInstance(previous_); }
    HostFixture(const HostFixture&) = delete;
    HostFixture& operator=(const HostFixture&) = delete;

private:
    sys::Application* previous_ = nullptr;
};

} // namespace korvath::testing
