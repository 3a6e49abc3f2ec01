// The rows of the floor wall-settings page: 高低桩 with the floor's high and low stub texts
// (the project's lengths shown while they are empty) and the empty-caption category with the
// tie hook (拉钩弯钩). Each value row edits the page's working record.
#pragma once

#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace durvane {

class FloorSettingValue final : public ui::PropertyGrid::Property {
public:
    int GetName(wchar_t* buffer) override;
    int GetValue(wchar_t* buffer) override;
    bool SetValue(const wchar_t* text) override;
    int GetEditFlags() override;
    void FillList(ui::ListBox* list) override;
    int GetChildCount() override { return 0; }
    ui::PropertyGrid::Property* GetChild(int) override { return nullptr; }

    // 0 高桩长, 1 低桩长, 2 拉钩弯钩.
    int index = 0;
    WallFloorRecord* working = nullptr;
};

// A category of value rows, collapsed at first.
class FloorSettingCategory final : public ui::PropertyGrid::Property {
public:
    FloorSettingCategory(const wchar_t* caption, int first, int count) : caption_(caption), count_(count) {
        for (int i = 0; i < count; ++i) rows_[i].index = first + i;
    }
    int GetName(wchar_t* buffer) override { return PutText(buffer, caption_); }
    int GetChildCount() override { return count_; }
    ui::PropertyGrid::Property* GetChild(int i) override { return i >= 0 && i < count_ ? &rows_[i] : nullptr; }
    bool IsCollapsed() override { return true; }
    void Bind(WallFloorRecord* record) {
        for (int i = 0; i < count_; ++i) rows_[i].working = record;
    }

private:
    const wchar_t* caption_;
    int count_;
    FloorSettingValue rows_[2];
};

} // namespace durvane
