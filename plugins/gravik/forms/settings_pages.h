// The slab module's two settings pages "板": the project's slab rules (BanSetting, only in
// the project's settings dialog) and a floor's slab thickness and bottom-bar table
// (BanLCSetting, only in a floor's). Each edits a working copy and writes it back when the
// dialog applies the page.
#pragma once

#include <cstdint>

#include "plugins/gravik/forms/ban_setting_rows.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/split/split_container.h"

namespace gravik {

class BanSetting final : public sys::SettingClass {
public:
    // The property grid of the 24 values beside the sketch canvas; choosing 锚固, 支座弯钩 or
    // 板中弯钩 shows its schematic (107-109), whose value text edits the working copy too.
    class SettingForm final : public ui::Form, public BanSettingSketch {
    public:
        using GongChengBgValue = ProjectValueRow;
        using DiJinValue = ProjectCategoryRow<5>;
        using GaiJinValue = ProjectCategoryRow<7>;
        using FenBuJinValue = ProjectCategoryRow<2>;
        using WenDuJinValue = ProjectCategoryRow<3>;

        SettingForm();
        ~SettingForm() override;
        SettingForm(const SettingForm&) = delete;
        SettingForm& operator=(const SettingForm&) = delete;

        void OnSize(int width, int height) override;
        void OnLoad() override;
        void RepaintSketch() override;
        // Shows the schematic of the row with this caption, or clears the canvas.
        void ShowSketchFor(const wchar_t* caption);
        void OnSelectedPropertyChanged(ui::Control* sender, void* property);

        // The canvas's value callbacks: slot 1 锚固, 2 支座弯钩, 3 板中弯钩 of the working copy.
        static int GetSketchValue(std::uint16_t slot, void* form, wchar_t* buffer);
        static void SetSketchValue(std::uint16_t slot, const wchar_t* text, void* form,
                                   ui::ShapeControl::ManageShape* document);
        // Stores a sketch edit that evaluates with w, zzk, d, labe and h all 1; answers whether it did.
        bool StoreSketchValue(std::uint16_t slot, const wchar_t* text, int mode);

        SlabProjectSettings working;
        ui::SplitContainer split;
        ui::PropertyGrid grid;
        ui::ShapeControl sketch;
        GongChengBgValue top[7];
        DiJinValue diJin;
        GaiJinValue gaiJin;
        FenBuJinValue fenBuJin;
        WenDuJinValue wenDuJin;
        int shownSketch = 0; // the schematic shown, 0 none
    };

    BanSetting();
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    SettingForm form;
};

class BanLCSetting final : public sys::SettingClass {
public:
    // The floor's 板厚 in a property grid that fills the page.
    class SettingLCForm final : public ui::Form {
    public:
        // The row 板厚 over the page's working copy; a typed value outside 50..999 stores 100.
        class BanHou final : public ui::PropertyGrid::Property {
        public:
            int GetName(wchar_t* buffer) override;
            int GetValue(wchar_t* buffer) override;
            bool SetValue(const wchar_t* text) override;
            int GetEditFlags() override { return 1; }

            SlabFloorSettings working;
        };

        SettingLCForm();
        ~SettingLCForm() override = default;
        SettingLCForm(const SettingLCForm&) = delete;
        SettingLCForm& operator=(const SettingLCForm&) = delete;
        void OnSize(int width, int height) override;

        std::uint64_t floorId = 0;
        BanHou thickness;
        ui::PropertyGrid grid;
    };

    BanLCSetting();
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    SettingLCForm form;
};

BanSetting& ModuleBanSetting();
BanLCSetting& ModuleBanLCSetting();

} // namespace gravik
