// The wall module's two pages of the project-settings dialog: the project's wall settings
// (QiangSetting) and a floor's wall settings (QiangLCSetting). Each edits a working copy of its
// record and writes it back when the dialog applies the page.
#pragma once

#include <cstdint>

#include "plugins/durvane/forms/floor_setting_rows.h"
#include "plugins/durvane/forms/project_setting_rows.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/split/split_container.h"

namespace durvane {

class QiangSettingPage final : public sys::SettingClass {
public:
    // The right-hand panel: the schematic canvas or, for 排布图显示, the display-options table,
    // each filling it.
    class SchematicPanel final : public ui::Control {
    public:
        void OnSize(int width, int height) override;
        ui::ShapeControl* canvas = nullptr;
        ui::DataGridView* table = nullptr;
    };

    // The property grid (立筋, 水平筋, 其他, 颜色; only 颜色 in the formwork edition) beside the
    // panel; a chosen or changed row shows its schematic or the table.
    class SettingForm final : public ui::Form {
    public:
        SettingForm();
        ~SettingForm() override;
        void OnSize(int width, int height) override;
        void OnLoad() override;
        void OnRowChanged(ui::Control* sender, void* property);
        void OnColourClick(ui::Control* sender, void* args);
        // The panel for the row named so; the schematic kind shown (0 none, -1 the table).
        void ShowPanelFor(const wchar_t* name);
        static int GetSchematicValue(std::uint16_t id, void* form, wchar_t* buffer);
        static void SetSchematicValue(std::uint16_t id, const wchar_t* text, void* form,
                                      ui::ShapeControl::ManageShape* document);
        void Bind();

        QiangSetting working;
        ui::SplitContainer split;
        ui::PropertyGrid grid;
        SchematicPanel panel;
        ui::ShapeControl canvas;
        ui::DataGridView table;
        Document_XSBiao options;
        ProjectSettingCategory LiJin_Pty{L"立筋", kGroupLiJin, 9};
        ProjectSettingCategory SpJin_Pty{L"水平筋", kGroupSpJin, 5};
        ProjectSettingCategory QiTa_Pty{L"其他", kGroupQiTa, 3};
        ProjectSettingCategory Color_Pty{L"颜色", kGroupColor, 4};
        int shownKind = 0;
        // How a colour is chosen (the colour dialog unless a test says): true with a new one.
        using ChooseColourFunction = bool (*)(HWND owner, std::uint32_t& colour);
        static ChooseColourFunction& ChooseColour();
    };

    // The form for the project; null for a floor.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // Copies the current wall settings into the working record.
    void LoadPage(ui::Form* form) override;
    // Copies the working record back into the current wall settings.
    void ApplyPage(ui::Form* form) override;
    // Caption "墙", "柱墙" in the formwork edition.
    void BuildForm(bool formworkEdition);

    SettingForm form;
};

class QiangLCSettingPage final : public sys::SettingClass {
public:
    // The property grid with 高低桩 and the empty-caption category (nothing in the formwork
    // edition); it fills the form.
    class SettingLCForm final : public ui::Form {
    public:
        void OnSize(int width, int height) override;

        WallFloorRecord working;
        std::uint64_t floorId = 0;
        ui::PropertyGrid grid;
        FloorSettingCategory GDZhuang{L"高低桩", 0, 2};
        FloorSettingCategory QiTa_Pty{L"", 2, 1};
    };

    // Null for the project; for a floor, remembers it and answers the form.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // The floor's record (the default record when it has none) into the working record, the
    // rows bound to it.
    void LoadPage(ui::Form* form) override;
    // The working record stored for the remembered floor.
    void ApplyPage(ui::Form* form) override;
    void BuildForm(bool formworkEdition);

    SettingLCForm form;
};

QiangSettingPage& ModuleSettingPage();
QiangLCSettingPage& ModuleFloorSettingPage();

} // namespace durvane
