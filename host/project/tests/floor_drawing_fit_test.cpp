// A drawing of another program attached to a floor, as "打开图纸" attaches a sheet: the main
// view zoomed to extents shows the drawing's plan, though one block of the drawing reaches
// thousands of kilometres out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/project/dwg_helper.h"
#include "host/project/sheet_services.h"
#include "platform/windows.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

fs::path Fixture(const char* name) {
    return fs::path(HOST_PROJECT_DRAWING_FIXTURES) / name;
}

class FloorDrawingFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_directory(HOST_PROJECT_DRAWING_FIXTURES))
            << "the drawings made by other programs are missing: " << HOST_PROJECT_DRAWING_FIXTURES;
        folder_ = fs::temp_directory_path() / ("quarnel_floor_drawing_fit_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        const char* old = getenv("XDG_CONFIG_HOME");
        hadConfig_ = old != nullptr;
        oldConfig_ = old ? old : "";
        setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        std::ifstream in(HOST_PROJECT_DWG_DATA, std::ios::binary);
        const std::vector<std::uint8_t> resource((std::istreambuf_iterator<char>(in)),
                                                 std::istreambuf_iterator<char>());
        LoadDwgHelperFrom(fs::path(HOST_PROJECT_DWG_LIBRARY).wstring().c_str(), resource.data(),
                          static_cast<std::uint32_t>(resource.size()));
        ASSERT_TRUE(DwgHelperReady());
        window_ = CreateWindowExW(0, L"STATIC", L"floor", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
                                  nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(window_);
    }
    void TearDown() override {
        document_.reset();
        if (window_) DestroyWindow(window_);
        ReleaseDwgHelper();
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        if (!folder_.empty()) fs::remove_all(folder_, ignored);
    }

    sys::InBlockTable& Floor() {
        sys::InDatabase& database = *document_->GetInDatabase();
        sys::HandledObject* object = database.Lookup(database.CurrentFloorId());
        EXPECT_TRUE(object && object->IsKindOf(&sys::InBlockTable::ClassDesc))
            << "a new document has a floor";
        return *static_cast<sys::InBlockTable*>(object);
    }
    // The file read into the current floor's drawing, as "打开图纸" reads the chosen sheet.
    sys::FloorDrawing& Attach(const fs::path& path, double x, double y) {
        auto made = std::make_unique<sys::FloorDrawing>();
        sys::FloorDrawing& drawing = *made;
        document_->GetInDatabase()->Drawings().push_back(std::move(made));
        Floor().SetDrawing(&drawing);
        drawing.SetName(path.filename().wstring().c_str());
        EXPECT_EQ(ReadSheetDwg(path.wstring().c_str(), &drawing.Entries()), DwgRead::kRead);
        drawing.SetInsertionPoint(x, y);
        return drawing;
    }
    // Where the main view shows a floor point: inside its client area.
    bool OnScreen(double x, double y) {
        sys::Point3d pixel;
        document_->WorldToScreen(sys::Point3d(x, y, 0), &pixel, 1);
        return pixel.x >= 0 && pixel.x < kWidth && pixel.y >= 0 && pixel.y < kHeight;
    }

    fs::path folder_;
    bool hadConfig_ = false;
    std::string oldConfig_;
    HWND window_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
};

// The example drawing holds its plan within about -3 to 12 m, and one block inserted 3256 by
// 1843 times its size that reaches about 2700 km out. Attached with its origin at (2000, -1000)
// of the floor, its plan lies 2 m further left and 1 m higher on the floor: the first line,
// the text "teksto simpla" and the dimension "1504,68" are on screen, at a scale that shows a
// plan of some 15 m in 800 x 600 pixels.
TEST_F(FloorDrawingFit, ADrawingWithABlockFarTooLargeShowsItsPlan) {
    for (const char* file : {"example_2000.dxf", "example_r14.dwg"}) {
        SCOPED_TRACE(file);
        sys::FloorDrawing& drawing = Attach(Fixture(file), 2000.0, -1000.0);
        ASSERT_EQ(drawing.Entries().size(), 74u);
        document_->SetDisplayMode(0);
        document_->ZoomExtents();
        EXPECT_LT(document_->View()->scale, 100.0);
        EXPECT_TRUE(OnScreen(370.9 - 2000.0, 730.6 + 1000.0)) << "the first line";
        EXPECT_TRUE(OnScreen(5881.3 - 2000.0, 1296.9 + 1000.0)) << "the text";
        EXPECT_TRUE(OnScreen(830.4 - 2000.0, 10749.3 + 1000.0)) << "the dimension";
        document_->ClearFloorDrawing(&drawing);
        Floor().SetDrawing(nullptr);
    }
}

} // namespace
