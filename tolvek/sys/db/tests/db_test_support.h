// Test classes and doubles shared by the database tests: small entity, member and bar
// classes with their own records, a document and an application double, a drawing sink
// that records where members are drawn, and an image of a whole database for comparisons.
#pragma once

#include <cstdint>
#include <string>
#include <functional>
#include <vector>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace dbtest {

using Bytes = std::vector<std::uint8_t>;

// Record: version byte, colour-and-layer word, x, y (doubles), text (counted UTF-8). The
// reader rejects a version newer than its own ("err").
class TestLine : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr std::uint8_t kVersion = 1;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override { return L"测试线"; }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;

    double x = 0.0;
    double y = 0.0;
    std::wstring text;
    std::uint8_t writeVersion = kVersion; // not in the record: what Write puts first
    std::vector<int> events;              // edit events received (not in the record)
    std::vector<std::uint32_t> stamps;    // their stamps (not in the record)
    std::function<void(int)> onEvent;     // called with each event (not in the record)
};

// A member. Record: version byte, colour-and-layer word, label, width (int32), locked byte.
class TestMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr std::uint8_t kVersion = 1;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override { return L"测试梁"; }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override { *out = label; }
    bool SetLocked(bool lock) override;
    bool IsLocked() const override { return locked; }

    std::wstring label;
    std::int32_t width = 0;
    bool locked = false;
    int clearRebarCalls = 0; // not in the record
};

// A bar. Record: version byte, owner id (uint64), length (int32).
class TestBar : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    std::int32_t length = 0;
};

// Records the change bits it is told and answers two design queries.
class TestDocument : public sys::Document {
public:
    explicit TestDocument(sys::Database* database = nullptr) : database(database) {}

    sys::Database* GetDatabase() override { return database; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t changeBits) override { changes.push_back(changeBits); }
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    // 7: the project's seismic grade; 8 with index -1: the project's seven grades.
    void Query(int code, void* out, ...) override;
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }

    sys::Database* database;
    std::vector<std::uint32_t> changes;
    std::int32_t projectSeismicGrade = 2;
    std::uint8_t projectGrades[7] = {30, 30, 30, 30, 30, 30, 30};
};

// Answers GetDocument; every other service is absent.
class TestApplication : public sys::Application {
public:
    explicit TestApplication(sys::Document* document) : document(document) {}

    sys::Document* GetDocument() override { return document; }
    bool RegisterCommand(const char*, sys::CommandFunction) override { return false; }
    void RegisterEntityClass(const sys::ClassDescriptor*) override {}
    RButton* AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                             std::int32_t) override {
        return nullptr;
    }
    RCheckBox* AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) override {
        return nullptr;
    }
    RComboBox* AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                 std::int32_t*) override {
        return nullptr;
    }
    void* AddRibbonSeparator(const wchar_t*, const wchar_t*) override { return nullptr; }
    bool ShowOpenFileDialog(const wchar_t*, const wchar_t*, wchar_t out[256]) override {
        out[0] = 0;
        return false;
    }
    std::int32_t GetEditionTag() override { return 0; }
    std::int32_t ShowMessage(const wchar_t*, const wchar_t*, std::int32_t) override { return 0; }
    void AddSettingsPage(sys::SettingClass*) override {}
    LRESULT ShowPrompt(const wchar_t*) override { return 0; }
    void RegisterUniqueHook(sys::DrawHook) override {}
    HWND GetMainWindow() override { return nullptr; }
    sys::PathFactory* GetPathFactory() override { return nullptr; }
    sys::SolidFactory* GetCsgFactory() override { return nullptr; }
    sys::SolidFactory2* GetCsgFactory2() override { return nullptr; }
    bool RegisterModuleData(const char*, void*) override { return false; }
    void* FindModuleData(const char*, const char*) override { return nullptr; }
    void RegisterComponentCategory(const wchar_t*, const char*, std::uint8_t*) override {}
    sys::Entity* CloneEntity(sys::Entity*, sys::Entity*) override { return nullptr; }

    sys::Document* document;
};

// Installs an application double for the length of a scope.
class ScopedApplication {
public:
    explicit ScopedApplication(sys::Application* app);
    ~ScopedApplication();
    ScopedApplication(const ScopedApplication&) = delete;
    ScopedApplication& operator=(const ScopedApplication&) = delete;
};

// A sink that follows the matrix stack's z offset and records, for every entity that names
// itself, its handle and the z it was drawn at.
class RecordingDraw : public sys::WorldDraw {
public:
    struct Drawn {
        std::uint64_t handle;
        double z;
    };

    int Kind() override { return 0; }
    int RenderMode() override { return 0; }
    void SetColor(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    int PushMatrix() override;
    void PopMatrix() override;
    void Translate(double dx, double dy, double dz) override;
    void TranslateBy(const sys::Point3d& offset) override { Translate(offset.x, offset.y, offset.z); }
    void Rotate(double, const sys::Point3d&) override { ++rotations; }
    void MultMatrix(const sys::Matrix44&) override {}
    void SetEntity(std::uint64_t value) override { drawn.push_back({value, z.back()}); }
    void DrawLine2d(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawLine2dAlt(const sys::Point2d&, const sys::Point2d&) override {}
    void DrawLine3d(const sys::Point3d&, const sys::Point3d&) override {}
    void DrawLine3dAlt(const sys::Point3d&, const sys::Point3d&) override {}
    void DrawCircle(const sys::Point3d&, double) override {}
    void DrawArc(const sys::Point3d&, double, double, double) override {}
    void DrawPolyline(const sys::Point2d*, int, double, bool) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void SetFaceFlags(std::uint64_t) override {}
    void SetNormal(const sys::Point3d&) override {}
    void DrawTriangle(const sys::Point3d&, const sys::Point3d&, const sys::Point3d&) override {}
    void DrawPolygonWithHoles(const sys::PlanarFace&) override {}
    void DrawPolygon(const sys::Point3d*, int) override {}
    void DrawArcWall(const sys::Arc2d&, double) override {}
    void DrawArcBand(const sys::Arc2d&, double) override {}
    void DrawCylinder(const sys::Point3d&, double, double) override {}
    void SetTextKey(std::uint64_t) override {}
    void DrawText(const sys::Point3d&, const wchar_t*, float, float, int, float) override {}
    void DrawTextScaled(const sys::Point3d&, const wchar_t*, float, float, int, float, float) override {}
    void DrawTube(double, double, const sys::Point3d*, int, int, bool) override {}
    void DrawBulgeTube(const sys::PolyVertex*, int, double, double, int, int, int, bool) override {}
    void DrawStrokedPolyline(const sys::PolyVertex*, int, double, double, int, int, bool) override {}
    void DrawBandOutline(const float*, int, int, int, float, float) override {}
    void DrawDimension(const sys::Point2d&, const sys::Point2d&, const sys::Point2d&, double, double, double,
                       const wchar_t*, double, double, int, double) override {}
    void DrawDimensionEx(const sys::Point2d&, const sys::Point2d&, const sys::Point2d&, double, double, double,
                         double, const wchar_t*, double, double, int, double) override {}
    void DrawPolyline2d(const sys::PolyVertex*, int, int, double) override {}
    void FillPolygon2d(const sys::Point2d*, int, int, double) override {}
    void DrawArcBand2d(const sys::Point2d&, const sys::Point2d&, double, double, float, double) override {}
    void DrawVertexBuffer(const sys::PatternFill&) override {}
    void DrawSphere(const sys::Point3d&, double, int) override {}

    std::vector<double> z{0.0};
    std::vector<Drawn> drawn;
    int rotations = 0;
    int pushes = 0;
    int pops = 0;
};

// The floor at position n of the default building.
sys::InBlockTable* FloorAt(sys::InDatabase& db, std::size_t n);

// Adds a line through one transaction and appends it to the floor; its handle.
std::uint64_t AddLine(sys::InDatabase& db, sys::InBlockTable& floor, double x, const wchar_t* text = L"");
// The same for a member with a label.
std::uint64_t AddMember(sys::InDatabase& db, sys::InBlockTable& floor, const wchar_t* label);

// Every stored object (id word with its erased flag, class, entity fields and record),
// every building's floor list and current floor, and the sizes of both undo stacks: two
// databases with equal images hold the same model.
Bytes Image(sys::InDatabase& db);

// The object's own record.
Bytes RecordOf(const sys::HandledObject& object);

} // namespace dbtest
