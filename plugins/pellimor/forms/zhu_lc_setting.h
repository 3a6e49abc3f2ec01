// ZhuLCSetting: the column module's page ("柱") in a floor's settings dialog. It edits a
// working copy of the floor's column record (the two densified-zone formulas, the stirrup-count
// switch and list), filled when the tab is first shown and stored when the dialog is
// confirmed, and shows the floor's high and low stub lengths of the connection schematic,
// whose window its "..." button opens.
#pragma once

#include <cstdint>

#include "plugins/pellimor/forms/document_gu_jin_biao.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/split/split_container.h"

namespace pellimor {

class ZhuLCSetting final : public sys::SettingClass {
public:
    class SettingLCForm final : public ui::Form {
    public:
        // "加密区": 上加密区长度 and 下加密区长度, typed or chosen, stored as typed.
        class JiaMiQu final : public ui::PropertyGrid::Property {
        public:
            class JiaMiQuValue final : public ui::PropertyGrid::Property {
            public:
                int GetName(wchar_t* buffer) override;
                int GetValue(wchar_t* buffer) override;
                bool SetValue(const wchar_t* text) override;
                int GetEditFlags() override { return 3; }
                void FillList(ui::ListBox* list) override;
                int GetChildCount() override { return 0; }
                Property* GetChild(int) override { return nullptr; }

                std::uint8_t index = 0;
                ColumnFloorSettings* record = nullptr;
            };

            int GetName(wchar_t* buffer) override { return PutText(buffer, L"加密区"); }
            int GetChildCount() override { return 2; }
            Property* GetChild(int i) override { return i >= 0 && i < 2 ? &rows[i] : nullptr; }
            bool IsCollapsed() override { return true; }

            JiaMiQuValue rows[2];
        };

        // "高低桩": the floor's stub lengths, not editable; its button opens the schematic window.
        class GDZhuang final : public ui::PropertyGrid::Property {
        public:
            class GDZhuangValue final : public ui::PropertyGrid::Property {
            public:
                int GetName(wchar_t* buffer) override { return PutText(buffer, L"高低桩"); }
                int GetValue(wchar_t* buffer) override;
                bool SetValue(const wchar_t*) override { return false; }
                int GetEditFlags() override { return 4; }
                int GetChildCount() override { return 0; }
                Property* GetChild(int) override { return nullptr; }

                std::uint8_t index = 0;
                std::uint64_t floor = 0;
            };

            int GetName(wchar_t* buffer) override { return PutText(buffer, L"高低桩"); }
            int GetChildCount() override { return 1; }
            Property* GetChild(int i) override { return i == 0 ? &row : nullptr; }
            bool IsCollapsed() override { return true; }

            GDZhuangValue row;
        };

        // "箍筋数量调整": "是" or "否"; choosing it shows the stirrup-count grid.
        class LouCengBgValue final : public ui::PropertyGrid::Property {
        public:
            int GetName(wchar_t* buffer) override { return PutText(buffer, L"箍筋数量调整"); }
            int GetValue(wchar_t* buffer) override;
            bool SetValue(const wchar_t* text) override;
            int GetEditFlags() override { return 2; }
            void FillList(ui::ListBox* list) override;
            int GetChildCount() override { return 0; }
            Property* GetChild(int) override { return nullptr; }

            std::uint8_t index = 0;
            ColumnFloorSettings* record = nullptr;
            SettingLCForm* form = nullptr;
        };

        SettingLCForm();
        ~SettingLCForm() override;
        SettingLCForm(const SettingLCForm&) = delete;
        SettingLCForm& operator=(const SettingLCForm&) = delete;

        LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
        void OnSize(int width, int height) override;
        void OnLoad() override;
        // Commands 1-3 of the stirrup-count menu.
        void OnMenuCommand(WPARAM wParam) override;

        // A row selected or changed: the grid for "箍筋数量调整", else the empty canvas.
        void OnPropertySelected(ui::Control* sender, void* property);
        // The "高低桩" button: the connection schematic window, modeless.
        void OnPileButton(ui::Control* sender, void* property);
        // A right click on the stirrup-count grid opens its menu, owned by this form.
        void OnGridMouseDown(ui::Control* sender, ui::MouseEventArgs* args);
        // The schematic canvas emptied, white.
        void ShowEmptyCanvas();

        ColumnFloorSettings working;
        std::uint64_t floor = 0;
        ui::SplitContainer outer;
        ui::SplitContainer inner;
        ui::ShapeControl canvas;
        ui::DataGridView counts;
        Document_GuJinBiao countTable;
        JiaMiQu JiaMiQu_Pty;
        GDZhuang GDZhuang_Pty;
        LouCengBgValue LouCengBg_Pty;
        ui::PropertyGrid grid;
    };

    // Null without a floor; else the form, bound to the floor.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // The working record refilled from the default and the floor's own record.
    void LoadPage(ui::Form* page) override;
    // The working record, its stirrup-count list cleaned up, stored as the floor's record.
    void ApplyPage(ui::Form* page) override;

    SettingLCForm form;
};

} // namespace pellimor
