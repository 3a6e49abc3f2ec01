// Doubles of the host for the column module's tests: an application that records its
// messages, a document that names the project folder, and a database of buildings, floors
// and stored objects. Install() makes the application the library's host for a scope.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/floor_class_indexes.h"

namespace pellimor::testing {

// A building with its floors (lowest first) and its placement.
class ProjectBuilding final : public sys::BuildingTable {
public:
    explicit ProjectBuilding(std::uint64_t id) : id_(id) {}
    std::vector<std::uint64_t> floors;
    sys::Matrix44 placement;
    std::wstring name;

    std::uint64_t BuildingId() override { return id_; }
    const wchar_t* Name() override { return name.c_str(); }
    std::int32_t FloorCount() override { return static_cast<std::int32_t>(floors.size()); }
    std::uint64_t FloorIdAt(std::int32_t n) override { return floors[static_cast<std::size_t>(n)]; }
    void GetTransform(std::uint64_t, sys::Matrix44* out) override { *out = placement; }

private:
    std::uint64_t id_;
};

// A floor that answers its name (into 256 units, as the host's floors do), storey height
// and bottom elevation, its seismic grade and concrete grades, and lists its entities.
class ProjectFloor final : public sys::BlockTable {
public:
    std::wstring name = L"1F";
    std::int16_t storeyHeight = 3000;
    std::int32_t bottomElevation = 0;
    std::int32_t seismicGrade = 0;
    std::uint8_t concreteGrades[7] = {};
    std::vector<std::uint64_t> entities;
    int appended = 0;

    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            const std::size_t n = std::min<std::size_t>(name.size(), 255);
            auto* text = static_cast<wchar_t*>(out);
            std::copy_n(name.data(), n, text);
            text[n] = L'\0';
            return true;
        }
        case 2:
            std::memcpy(out, &storeyHeight, sizeof storeyHeight);
            return true;
        case 3:
            std::memcpy(out, &bottomElevation, sizeof bottomElevation);
            return true;
        case 7:
            std::memcpy(out, &seismicGrade, sizeof seismicGrade);
            return true;
        case 8:
            std::memcpy(out, concreteGrades, sizeof concreteGrades);
            return true;
        default:
            return false;
        }
    }
    std::int32_t EntityCount() const override { return static_cast<std::int32_t>(entities.size()); }
    // Counted, so that a test sees how many were put on the floor.
    std::uint64_t AppendEntity(sys::Entity*) override {
        ++appended;
        return 0;
    }
    std::uint64_t EntityAt(std::int32_t n) const override { return entities[static_cast<std::size_t>(n)]; }
    std::uint64_t BuildingId() const override { return 0; }
};

class ProjectDatabase final : public sys::Database {
public:
    std::vector<std::unique_ptr<ProjectBuilding>> buildings;
    // Stored objects by handle, owned by the test. Hashed: the program's handle table answers in
    // the same time however many objects a project holds, and an ordered map's lookups grew with
    // a bench's floor.
    std::unordered_map<std::uint64_t, sys::HandledObject*> objects;
    std::uint64_t currentFloor = 0;

    ProjectDatabase() { buildings.push_back(std::make_unique<ProjectBuilding>(0x100)); }
    void AddBuilding(std::uint64_t id) { buildings.push_back(std::make_unique<ProjectBuilding>(id)); }
    void Store(std::uint64_t handle, sys::HandledObject* object) {
        object->SetHandle(handle);
        objects[handle] = object;
    }

    // What BeginTransaction hands out (none unless a test sets one).
    sys::Transaction* transaction = nullptr;
    sys::Transaction* BeginTransaction() override { return transaction; }
    std::uint64_t CurrentFloorId() override { return currentFloor; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        const auto it = objects.find(handle);
        return it == objects.end() ? nullptr : it->second;
    }
    // As the program's handle table does: the object's first lines are asked for, not waited on.
    void Prefetch(std::uint64_t handle) const override {
        const auto it = objects.find(handle);
        if (it != objects.end()) sys::PrefetchLines(it->second, 256);
    }
    std::uint64_t NextFloorId(std::uint64_t floor) override { return Neighbour(floor, 1); }
    std::uint64_t PreviousFloorId(std::uint64_t floor) override { return Neighbour(floor, -1); }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return static_cast<std::int32_t>(buildings.size()); }
    // The current building (n < 0) is the one of currentBuilding.
    std::int32_t currentBuilding = 0;
    sys::BuildingTable* GetBuilding(std::int32_t n) override {
        if (n < 0) n = currentBuilding;
        if (n >= BuildingCount()) return nullptr;
        return buildings[static_cast<std::size_t>(n)].get();
    }

private:
    // The floor before or after the floor in its own building; 0 at either end.
    std::uint64_t Neighbour(std::uint64_t floor, int step) const {
        for (const auto& building : buildings) {
            const auto& f = building->floors;
            for (std::size_t i = 0; i < f.size(); ++i) {
                if (f[i] != floor) continue;
                if (step < 0) return i > 0 ? f[i - 1] : 0;
                return i + 1 < f.size() ? f[i + 1] : 0;
            }
        }
        return 0;
    }
};

// The arguments of the last anchorage query (code 4).
struct LaeQuery {
    int concrete = -1, steel = -1, seismic = -1, large = -1;
};

class ProjectDocument final : public korvath::testing::NullDocument {
public:
    std::wstring folder;
    ProjectDatabase database;
    // The project's answers: anchorage factors (Lae / d by query 4, La / d by query 1), the
    // seismic grade, concrete grades and covers by member family, the rounding settings, the
    // weld factors, the stock length and the joint of the project's table.
    std::int32_t laeFactor = 0;
    std::int32_t laFactor = 0;
    std::int32_t seismicGrade = 0;
    std::uint8_t concreteGrades[7] = {};
    std::uint8_t covers[7] = {};
    std::int32_t lengthRounding = 5;
    std::int32_t countRounding = 5;
    std::uint8_t weldFactors[2] = {10, 5};
    std::int32_t stockLength = 9000;
    std::int32_t jointCode = 0;
    sys::GradeDiameter lastJointBar; // the bar of the last joint query (16)
    LaeQuery lastLae;
    // The commits, undos and redos heard of (query 17).
    std::uint64_t databaseChanges = 0;

    sys::Database* GetDatabase() override { return &database; }
    sys::Editor* editor = nullptr; // the command tests' scripted editor
    sys::Editor* GetEditor() override { return editor; }
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        switch (code) {
        case 1:
            *static_cast<std::int32_t*>(out) = laFactor;
            break;
        case 4:
            lastLae.concrete = va_arg(args, int);
            lastLae.steel = va_arg(args, int);
            lastLae.seismic = va_arg(args, int);
            lastLae.large = va_arg(args, int);
            *static_cast<std::int32_t*>(out) = laeFactor;
            break;
        case 6: {
            auto* text = static_cast<wchar_t*>(out);
            std::wcsncpy(text, folder.c_str(), 255);
            text[255] = L'\0';
            break;
        }
        case 7:
            *static_cast<std::int32_t*>(out) = seismicGrade;
            break;
        case 8:
        case 9: {
            const int family = va_arg(args, int);
            if (family >= 0 && family < 7)
                *static_cast<std::uint8_t*>(out) = code == 8 ? concreteGrades[family] : covers[family];
            break;
        }
        case 10:
            *static_cast<std::int32_t*>(out) = lengthRounding;
            break;
        case 11:
            *static_cast<std::int32_t*>(out) = countRounding;
            break;
        case 12: {
            const int index = va_arg(args, int);
            if (index == 0 || index == 1) *static_cast<std::uint8_t*>(out) = weldFactors[index];
            break;
        }
        case 15:
            *static_cast<std::int32_t*>(out) = stockLength;
            break;
        case 16:
            lastJointBar = va_arg(args, sys::GradeDiameter);
            *static_cast<std::int32_t*>(out) = jointCode;
            break;
        case 17:
            *static_cast<std::uint64_t*>(out) = databaseChanges;
            break;
        default:
            break;
        }
        va_end(args);
    }
};

struct ShownMessage {
    std::wstring text, caption;
};

class ProjectApplication final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    std::int32_t editionTag = 0x3130306D; // "m001"
    std::vector<ShownMessage> messages;
    std::vector<std::wstring> prompts; // what the module showed on the prompt line, in order
    std::int32_t messageAnswer = 1; // what every message box answers (IDOK)
    sys::PathFactory* paths = nullptr; // the host's polygon booleans, when a test needs them
    HWND mainWindow = nullptr;         // the host's main window, when a test needs one
    sys::SolidFactory2* solids = nullptr; // the host's solid booleans, when a test needs them

    HWND GetMainWindow() override { return mainWindow; }

    sys::Document* GetDocument() override { return document; }
    sys::PathFactory* GetPathFactory() override { return paths; }
    sys::SolidFactory2* GetCsgFactory2() override { return solids; }
    std::int32_t GetEditionTag() override { return editionTag; }
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
    std::int32_t ShowMessage(const wchar_t* text, const wchar_t* caption, std::int32_t) override {
        messages.push_back({text != nullptr ? text : L"", caption != nullptr ? caption : L""});
        return messageAnswer;
    }
};

// An open project in a folder of the test's own: the application installed as the host for
// the scope, with its document and database. The floor indexes of the project before are
// dropped, as the module drops them when a project opens: this database may lie where that
// one did.
struct OpenProject {
    ProjectApplication app;
    ProjectDocument document;
    korvath::testing::ScopedAppInstance scope{&app};

    explicit OpenProject(const std::wstring& folder) {
        sys::ForgetFloorClassIndexes();
        document.folder = folder;
        app.document = &document;
    }
    ~OpenProject() { sys::ForgetFloorClassIndexes(); }
    OpenProject(const OpenProject&) = delete;
    OpenProject& operator=(const OpenProject&) = delete;
};

} // namespace pellimor::testing
