// A host for the wall module's tests: an application with an edition tag and a record of the
// messages and prompts it was asked to show, a document that answers the design queries from
// fields, and a database of buildings, floors and stored objects with a transaction that
// stores copies. WallHost installs the application as the library's host for a test's scope.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/floor_class_index.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace durvane::testing {

// A floor as the host's floor class answers the module: by the class name "InBlockTable".
class TestFloor final : public sys::BlockTable {
public:
    static inline const sys::ClassDescriptor ClassDesc{"InBlockTable", &sys::HandledObject::ClassDesc, nullptr};

    std::wstring name = L"1层";
    std::int16_t storeyHeight = 3000;
    std::int32_t bottomElevation = 0;
    std::int32_t seismicGrade = 2;
    std::uint8_t concreteGrades[7] = {20, 30, 30, 30, 30, 30, 30};
    std::uint64_t buildingId = 1;
    std::vector<std::uint64_t> entities;

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: std::wcsncpy(static_cast<wchar_t*>(out), name.c_str(), 255); return true;
        case 2: std::memcpy(out, &storeyHeight, sizeof storeyHeight); return true;
        case 3: std::memcpy(out, &bottomElevation, sizeof bottomElevation); return true;
        case 7: std::memcpy(out, &seismicGrade, sizeof seismicGrade); return true;
        case 8: std::memcpy(out, concreteGrades, sizeof concreteGrades); return true;
        default: return false;
        }
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    std::uint64_t AppendEntity(sys::Entity* entity) override {
        if (entity == nullptr || entity->Handle() == 0) throw "err";
        entities.push_back(entity->Handle());
        entity->SetBlockHandle(Handle());
        return entity->Handle();
    }
    std::uint64_t EntityAt(std::int32_t n) const override { return entities[static_cast<std::size_t>(n)]; }
    std::uint64_t BuildingId() const override { return buildingId; }
};

class TestBuilding final : public sys::BuildingTable {
public:
    std::uint64_t id = 1;
    std::vector<std::uint64_t> floors;

    std::uint64_t BuildingId() override { return id; }
    const wchar_t* Name() override { return L""; }
    std::int32_t FloorCount() override { return static_cast<std::int32_t>(floors.size()); }
    std::uint64_t FloorIdAt(std::int32_t n) override { return floors[static_cast<std::size_t>(n)]; }
    // This building's coordinates in any other building's: the identity unless a test says.
    sys::Matrix44 toOthers;
    void GetTransform(std::uint64_t, sys::Matrix44* out) override { *out = toOthers; }
};

// Objects are owned by the database; a transaction hands out the stored objects themselves for
// writing and stores copies (through Clone) of what is added.
class TestDatabase final : public sys::Database, public sys::Transaction {
public:
    std::uint64_t currentFloor = 0;
    int currentBuilding = 0;
    std::vector<std::unique_ptr<TestBuilding>> buildings;
    // Hashed: the program's handle table answers in the same time however many objects a project
    // holds, and an ordered map's lookups grew with a bench's floors.
    std::unordered_map<std::uint64_t, std::unique_ptr<sys::HandledObject>> objects;
    std::uint64_t nextHandle = 5000;
    int begun = 0;
    int commits = 0;
    // Levels open now, the outermost commits (each the host's one undo record), and the
    // handles asked for writing.
    int openLevels = 0;
    int undoRecords = 0;
    std::vector<std::uint64_t> openedForWrite;
    // The current floor's imported drawing, when a test gives one.
    sys::CadEntityTable* drawing = nullptr;
    // With copyOnWrite a write gets a private copy, one per transaction, which the outermost
    // commit stores in place of the object, as the host does; the objects it replaces are kept
    // in `replaced` (what one undo would bring back), so pointers into them stay valid.
    bool copyOnWrite = false;
    std::map<std::uint64_t, std::unique_ptr<sys::HandledObject>> copies;
    std::vector<std::unique_ptr<sys::HandledObject>> replaced;

    TestDatabase() { buildings.push_back(std::make_unique<TestBuilding>()); }

    // A floor of building b (0: the default one), appended above its others.
    TestFloor& AddFloor(std::uint64_t handle, std::int16_t height, int b = 0) {
        auto floor = std::make_unique<TestFloor>();
        floor->SetHandle(handle);
        floor->storeyHeight = height;
        floor->buildingId = buildings[static_cast<std::size_t>(b)]->id;
        TestFloor& made = *floor;
        objects[handle] = std::move(floor);
        buildings[static_cast<std::size_t>(b)]->floors.push_back(handle);
        if (currentFloor == 0) currentFloor = handle;
        return made;
    }
    TestFloor& Floor(std::uint64_t handle) { return *static_cast<TestFloor*>(objects.at(handle).get()); }
    // Stores the object under a new handle and lists it on the floor.
    std::uint64_t Put(std::unique_ptr<sys::Entity> entity, std::uint64_t floor) {
        const std::uint64_t handle = nextHandle++;
        entity->SetHandle(handle);
        entity->SetBlockHandle(floor);
        if (floor != 0) Floor(floor).entities.push_back(handle);
        objects[handle] = std::move(entity);
        return handle;
    }

    sys::Transaction* BeginTransaction() override {
        ++begun;
        ++openLevels;
        return this;
    }
    std::uint64_t CurrentFloorId() override { return currentFloor; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        const auto it = objects.find(handle);
        return it == objects.end() || it->second->IsErased() ? nullptr : it->second.get();
    }
    std::uint64_t NextFloorId(std::uint64_t floor) override { return Neighbour(floor, 1); }
    std::uint64_t PreviousFloorId(std::uint64_t floor) override { return Neighbour(floor, -1); }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t floor) override {
        return floor == currentFloor ? drawing : nullptr;
    }
    std::int32_t BuildingCount() override { return static_cast<std::int32_t>(buildings.size()); }
    sys::BuildingTable* GetBuilding(std::int32_t n) override {
        if (n < 0) n = currentBuilding;
        return n < static_cast<std::int32_t>(buildings.size()) ? buildings[static_cast<std::size_t>(n)].get() : nullptr;
    }

    sys::HandledObject* GetObject(std::uint64_t handle, bool forWrite) override {
        if (forWrite) openedForWrite.push_back(handle);
        if (!forWrite || !copyOnWrite) return GetObject(handle);
        if (const auto it = copies.find(handle); it != copies.end()) return it->second.get();
        sys::HandledObject* stored = GetObject(handle);
        if (stored == nullptr) return nullptr;
        std::unique_ptr<sys::HandledObject> copy(stored->Clone(nullptr));
        copy->SetHandle(handle);
        return (copies[handle] = std::move(copy)).get();
    }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        if (object == nullptr) return 0;
        const std::uint64_t handle = nextHandle++;
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        copy->SetHandle(handle);
        object->SetHandle(handle);
        objects[handle] = std::move(copy);
        return handle;
    }
    void Commit() override {
        ++commits;
        if (openLevels > 0 && --openLevels == 0) {
            ++undoRecords;
            for (auto& [handle, copy] : copies) {
                replaced.push_back(std::move(objects[handle]));
                objects[handle] = std::move(copy);
            }
            copies.clear();
        }
    }

private:
    std::uint64_t Neighbour(std::uint64_t floor, int step) {
        for (const auto& building : buildings) {
            const std::vector<std::uint64_t>& f = building->floors;
            for (std::size_t i = 0; i < f.size(); ++i) {
                if (f[i] != floor) continue;
                const long j = static_cast<long>(i) + step;
                return j >= 0 && j < static_cast<long>(f.size()) ? f[static_cast<std::size_t>(j)] : 0;
            }
        }
        return 0;
    }
};

// The design queries the wall module asks, answered from fields.
class TestDocument final : public korvath::testing::NullDocument {
public:
    TestDatabase* database = nullptr;
    sys::Editor* editor = nullptr;
    std::wstring folder;
    // Lae factors by diameter class (up to 25, 26 and more) unless a table row says otherwise.
    int laeFactor = 40;
    int laeFactorLarge = 44;
    int projectSeismic = 3;
    std::uint8_t concreteGrades[7] = {20, 35, 35, 35, 35, 35, 35};
    std::uint8_t covers[7] = {40, 40, 25, 15, 20, 15, 20};
    int countRounding = 5;
    std::uint8_t weldFactors[2] = {10, 5};
    float bendFactor = 0.0f;
    int stockLength = 9000;
    // Stock lengths by bar diameter, where a test gives them; stockLength for the others.
    std::map<int, int> stockByDiameter;
    int jointCode = 0;
    bool answerStock = true;
    // The arguments of the last anchorage query: concrete, steel, seismic, large.
    std::vector<int> lastLae;
    // The last command asked to run; not run.
    sys::CommandFunction lastCommand = nullptr;

    // The partition edges of every floor that a test gives. As the host's document, the answer
    // is the floor's erased flag (false), not whether the list was filled.
    std::vector<sys::PartitionEdge> partitionEdges;

    sys::Database* GetDatabase() override { return database; }
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>* edges) override {
        if (edges != nullptr) *edges = partitionEdges;
        return false;
    }
    void RunCommand(sys::CommandFunction function) override { lastCommand = function; }
    sys::Editor* GetEditor() override { return editor; }
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        switch (code) {
        case 4: {
            lastLae.clear();
            for (int i = 0; i < 4; ++i) lastLae.push_back(va_arg(args, int));
            const int factor = lastLae[3] != 0 ? laeFactorLarge : laeFactor;
            std::memcpy(out, &factor, sizeof factor);
            break;
        }
        case 6: std::wcsncpy(static_cast<wchar_t*>(out), folder.c_str(), 254); static_cast<wchar_t*>(out)[254] = 0; break;
        case 7: std::memcpy(out, &projectSeismic, sizeof projectSeismic); break;
        case 8:
        case 9: {
            const int index = va_arg(args, int);
            const std::uint8_t* table = code == 8 ? concreteGrades : covers;
            if (index >= 0 && index < 7) *static_cast<std::uint8_t*>(out) = table[index];
            break;
        }
        case 11: std::memcpy(out, &countRounding, sizeof countRounding); break;
        case 12: {
            const int index = va_arg(args, int);
            if (index == 0 || index == 1) *static_cast<std::uint8_t*>(out) = weldFactors[index];
            break;
        }
        case 14: std::memcpy(out, &bendFactor, sizeof bendFactor); break;
        case 15: {
            int length = stockLength;
            if (!stockByDiameter.empty()) {
                const sys::GradeDiameter spec = va_arg(args, sys::GradeDiameter);
                if (const auto it = stockByDiameter.find(spec.DiameterInt()); it != stockByDiameter.end()) length = it->second;
            }
            if (answerStock) std::memcpy(out, &length, sizeof length);
            break;
        }
        case 16: std::memcpy(out, &jointCode, sizeof jointCode); break;
        case 17: {
            // The host counts its undo records as changes: one for each outermost commit.
            const std::uint64_t changes = database != nullptr ? static_cast<std::uint64_t>(database->undoRecords) : 0;
            std::memcpy(out, &changes, sizeof changes);
            break;
        }
        default: break;
        }
        va_end(args);
    }
};

class TestApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::int32_t editionTag = 0x3130305A; // "Z001": not the formwork edition
    std::vector<std::wstring> messages;
    std::vector<std::wstring> prompts;
    // The polygon clipping a test gives; none by default.
    sys::PathFactory* paths = nullptr;

    sys::Document* GetDocument() override { return document; }
    sys::PathFactory* GetPathFactory() override { return paths; }
    // The solid Boolean a test gives; none by default.
    sys::SolidFactory2* solids = nullptr;
    sys::SolidFactory2* GetCsgFactory2() override { return solids; }
    std::int32_t GetEditionTag() override { return editionTag; }
    // The main window a test gives; none by default.
    HWND mainWindow = nullptr;
    HWND GetMainWindow() override { return mainWindow; }
    // The answer to a question with Yes and No; any other box answers 1.
    std::int32_t answer = 1;
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t*, std::int32_t type) override {
        messages.emplace_back(text != nullptr ? text : L"");
        return (type & MB_TYPEMASK) == MB_YESNO ? answer : 1;
    }
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

// The application, its document and database, installed as the library's host for the scope;
// the default building holds one floor (handle 100, 3000 high) that is current.
struct WallHost {
    TestApplication app;
    TestDocument document;
    TestDatabase database;
    sys::Application* previous = nullptr;

    static constexpr std::uint64_t kFloor = 100;

    WallHost() {
        document.database = &database;
        app.document = &document;
        database.AddFloor(kFloor, 3000);
        previous = sys::AppInstance();
        sys::SetAppInstance(&app);
        // A project of its own, as the host's message of an opened project starts one.
        ForgetFloorClassIndexes();
    }
    ~WallHost() { sys::SetAppInstance(previous); }
    WallHost(const WallHost&) = delete;
    WallHost& operator=(const WallHost&) = delete;
};

} // namespace durvane::testing
