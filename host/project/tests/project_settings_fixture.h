// The settings page over a real document of its own: a view window, the document made on it
// and named as the open one (theAppF.document), and the page the frame would own. The boxes
// the page shows are answered at once and recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/frame/p_setting.h"
#include "host/project/project_settings_rows.h"
#include "host/project/project_settings_tables.h"
#include "host/project/tests/floor_test_support.h"
#include "host/shell/app_f.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/ui/propgrid/property_text.h"

namespace settingstest {

using Form = PSetting::SettingForm;
using Property = ui::PropertyGrid::Property;

inline std::wstring NameOf(Property* p) { return ui::propgrid::ReadPropertyText(p, &Property::GetName); }
inline std::wstring ValueOf(Property* p) { return ui::propgrid::ReadPropertyText(p, &Property::GetValue); }

// The text a table shows in a cell.
inline std::wstring Cell(ui::DataGridView::Document& table, int column, int row) {
    std::vector<wchar_t> buffer(ui::DataGridView::kLongText, L'\0');
    table.GetCellText(column, row, buffer.data());
    return buffer.data();
}
inline bool Enter(ui::DataGridView::Document& table, int column, int row, const std::wstring& text) {
    return table.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
}

class SettingsPageTest : public ::testing::Test {
protected:
    // Every test but the dialog's screenshot runs without a screen.
    virtual bool UseNullDriver() const { return true; }

    void SetUp() override {
        if (UseNullDriver()) PlatformUseNullDriver();
        view_ = CreateWindowExW(0, L"Static", L"view", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(view_, nullptr);
        document_ = std::make_unique<sys::DocumentA>(view_);
        theAppF.document = document_.get();
        page_ = std::make_unique<PSetting>();
    }
    void TearDown() override {
        page_.reset();
        theAppF.document = nullptr;
        if (document_) document_->StopThreads();
        document_.reset();
        if (view_) DestroyWindow(view_);
        MSG msg;
        for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) DispatchMessageW(&msg);
    }

    // Opens the page for the project (0) or a floor, as the dialog does, and loads it.
    Form& Load(std::uint64_t floor = 0) {
        ui::Form* form = page_->GetPage(floor != 0 ? 1 : 0, floor);
        page_->LoadPage(form);
        return page_->Form();
    }
    void Apply() { page_->ApplyPage(&page_->Form()); }

    sys::InDatabase& Database() { return *document_->GetInDatabase(); }
    sys::DesignSettings& Project() { return document_->Settings(); }
    // The floors of the current building, bottom first.
    std::uint64_t FloorId(int i) { return Database().CurrentBuilding().FloorIdAt(i); }
    sys::InBlockTable& Floor(int i) { return *dynamic_cast<sys::InBlockTable*>(Database().GetObject(FloorId(i))); }

    // The names of the grid's rows, depth first.
    std::vector<std::wstring> RowNames() {
        std::vector<std::wstring> names;
        ui::PropertyGrid& grid = page_->Form().Grid();
        for (int i = 0; i < grid.RowCount(); ++i) names.push_back(NameOf(grid.RowProperty(i)));
        return names;
    }
    // The top-level row of that name, or null.
    Property* Row(const std::wstring& name) {
        ui::PropertyGrid& grid = page_->Form().Grid();
        for (int i = 0; i < grid.RowCount(); ++i)
            if (NameOf(grid.RowProperty(i)) == name) return grid.RowProperty(i);
        return nullptr;
    }

    floortest::ScopedMessageBoxes boxes_{IDOK};
    HWND view_ = nullptr;
    std::unique_ptr<sys::DocumentA> document_;
    std::unique_ptr<PSetting> page_;
};

} // namespace settingstest
