// Shared by the formwork tests: a member class that is stored in the database and draws one
// box of formwork faces, and a fixture with an open document whose project lives in a
// folder of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class InBlockTable;
class InDatabase;
} // namespace sys

namespace moldtest {

class BoxMember : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    const wchar_t* DisplayName() const override { return display.c_str(); }
    void GetLabel(std::wstring* out) const override { *out += label; }
    bool IsLocked() const override { return locked; }
    int ConcreteGrade() const override { return grade; }
    bool GetProperty(int key, void* out) const override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    std::wstring display = L"梁";
    std::wstring label;
    std::wstring material; // answered to the material property when not empty
    sys::Point3d lo{0, 0, 0};
    sys::Point3d hi{1000, 300, 600};
    int grade = 30;
    bool locked = false;
    // A turn in degrees that the record keeps as read back in 0 to 360, as some members keep
    // an angle as its principal value: a member turned 370 saves 10 once it has been read.
    double turn = 0;
};

// What a test member starts with: Spec().Label(L"KL1").Box(...).
struct Spec {
    Spec& Display(std::wstring v) { return display = std::move(v), *this; }
    Spec& Label(std::wstring v) { return label = std::move(v), *this; }
    Spec& Material(std::wstring v) { return material = std::move(v), *this; }
    Spec& Box(sys::Point3d a, sys::Point3d b) { return lo = a, hi = b, *this; }
    Spec& Locked(bool v) { return locked = v, *this; }
    std::wstring display = L"梁";
    std::wstring label = L"KL1";
    std::wstring material;
    sys::Point3d lo{0, 0, 0};
    sys::Point3d hi{1000, 300, 600};
    bool locked = false;
};

void Pump();

class MoldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Override to run on the display the environment names (X11 under Xvfb).
    virtual bool UseNullDriver() const { return true; }

    sys::InDatabase& Database();
    sys::InBlockTable& Floor();
    sys::InBlockTable& FloorAt(int index); // of the current building, bottom first
    std::uint64_t AddMember(const Spec& spec, sys::InBlockTable* floor = nullptr);
    // A closed supplementary polyline of that outline (mm) with a name and a material.
    std::uint64_t AddPolyline(const std::wstring& name, const std::wstring& material, double width, double depth,
                              sys::InBlockTable* floor = nullptr);
    void Erase(std::uint64_t id);
    // The floor's partitions: plan rectangles [x0, x1] x [-1000, 2000], named or not.
    void Partition(const std::vector<std::pair<double, double>>& spans, const std::vector<std::wstring>& names = {});
    std::filesystem::path MoldFolder() const { return project_ / "模板"; }

    std::filesystem::path project_;
    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
};

} // namespace moldtest
