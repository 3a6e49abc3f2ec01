// ZhuSetting: the column module's page ("柱") in the project settings dialog. It edits working
// copies of the project column settings and the civil-air-defence covers in four groups of
// rows ("柱筋", "箍筋", "其他", "颜色"); beside them a drawing of the selected row whose magenta
// values are edited in place, or the stirrup-count grid for "箍筋数量调整". The copies are
// filled when the tab is first shown and stored when the dialog is confirmed.
#pragma once

#include <array>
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

class ZhuSetting final : public sys::SettingClass {
public:
    class SettingForm final : public ui::Form {
    public:
        // One row of a group; its texts are the settings rows' (settings/column_setting_rows.h).
        class Value final : public ui::PropertyGrid::Property {
        public:
            int GetName(wchar_t* buffer) override;
            int GetValue(wchar_t* buffer) override;
            bool SetValue(const wchar_t* text) override;
            int GetEditFlags() override;
            void FillList(ui::ListBox* list) override;
            int GetChildCount() override { return 0; }
            Property* GetChild(int) override { return nullptr; }
            // The colour rows fill their cell with the colour.
            void PaintValue(HDC dc, const RECT* rect) override;

            int group = 0;
            std::uint8_t index = 0;
            ColumnProjectSettings* record = nullptr;
        };

        // A group row holding its value rows.
        template <int Group, int Count>
        class Group_Pty final : public ui::PropertyGrid::Property {
        public:
            int GetName(wchar_t* buffer) override;
            int GetChildCount() override { return Count; }
            Property* GetChild(int i) override { return i >= 0 && i < Count ? &rows[static_cast<std::size_t>(i)] : nullptr; }

            std::array<Value, Count> rows;
        };

        using ColourFunction = bool (*)(HWND owner, std::uint32_t& colour);
        // The colour dialog (the system's unless a test says).
        static ColourFunction& ChooseColour();

        SettingForm();
        ~SettingForm() override;
        SettingForm(const SettingForm&) = delete;
        SettingForm& operator=(const SettingForm&) = delete;

        void OnSize(int width, int height) override;
        void OnLoad() override;
        // Commands 1-3 of the stirrup-count menu.
        void OnMenuCommand(WPARAM wParam) override;

        // A row selected or changed: its drawing, the stirrup-count grid, or an empty canvas.
        void OnPropertySelected(ui::Control* sender, void* property);
        void OnColorButton(ui::Control* sender, void* property);
        void OnGridMouseDown(ui::Control* sender, ui::MouseEventArgs* args);
        // Every row pointed at the working copies.
        void Bind();

        static int GetSchematicValue(std::uint16_t id, void* form, wchar_t* buffer);
        static void SetSchematicValue(std::uint16_t id, const wchar_t* text, void* form,
                                      ui::ShapeControl::ManageShape* document);

        ColumnProjectSettings working;
        RenFangSettings covers;
        int shownKind = 0; // the value kind of the drawing shown
        ui::SplitContainer outer;
        ui::SplitContainer inner;
        ui::PropertyGrid grid;
        ui::ShapeControl canvas;
        ui::DataGridView counts;
        Document_GuJinBiao countTable;
        Group_Pty<0, 9> ZhuJin_Pty;
        Group_Pty<1, 15> GuJin_Pty;
        Group_Pty<2, 4> QiTa_Pty;
        Group_Pty<3, 5> Color_Pty;
    };

    // The form for the project's dialog; null for a floor's.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // The working copies refilled from the module's current records.
    void LoadPage(ui::Form* page) override;
    // The stirrup-count list cleaned up, then the working copies stored as the current records.
    void ApplyPage(ui::Form* page) override;

    SettingForm form;
};

} // namespace pellimor
