// ZhuSetting: the column module's page ("柱") in the project's settings dialog. It edits
// working copies of the module's project column record and civil-air-defence covers in a
// property grid of four groups ("柱筋", "箍筋", "其他", "颜色"), filled when the tab is first
// shown and written back when the dialog is confirmed; the stirrup-count grid takes the
// canvas's place while "箍筋数量调整" is chosen.
//
// Not built yet (later work on the settings schematics): the schematic drawings of the rows
// marked "右图编辑" (resources 182 to 185, 205, 206, 217, 227 to 229); until they ship those
// rows show the empty canvas. The values they edit are read and written already
// (GetSchematicValue, SetSchematicValue).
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

class ZhuSetting final : public sys::SettingClass {
public:
    class SettingForm final : public ui::Form {
    public:
        // What a value row of a group reads and writes; every group's rows share it.
        class ValueRow : public ui::PropertyGrid::Property {
        public:
            int GetName(wchar_t* buffer) override;
            int GetValue(wchar_t* buffer) override;
            bool SetValue(const wchar_t* text) override;
            int GetEditFlags() override;
            void FillList(ui::ListBox* list) override;
            int GetChildCount() override { return 0; }
            Property* GetChild(int) override { return nullptr; }
            void PaintValue(HDC dc, const RECT* rect) override;
            // The colour a row of "颜色" stands for; null for the other rows.
            std::uint32_t* ColourField();

            std::uint8_t index = 0;
            // Set for the rows of "其他" only.
            RenFangSettings* covers = nullptr;
            ColumnProjectSettings* record = nullptr;

        protected:
            explicit ValueRow(int group) : group_(group) {}

        private:
            int group_;
        };

        template <int Group, int Count, const wchar_t* const* Caption>
        class GroupRow final : public ui::PropertyGrid::Property {
        public:
            class Value final : public ValueRow {
            public:
                Value() : ValueRow(Group) {}
            };
            int GetName(wchar_t* buffer) override { return PutText(buffer, *Caption); }
            int GetChildCount() override { return Count; }
            Property* GetChild(int i) override { return i >= 0 && i < Count ? &rows[i] : nullptr; }

            Value rows[Count];
        };

        static const wchar_t* const kZhuJinCaption;
        static const wchar_t* const kGuJinCaption;
        static const wchar_t* const kQiTaCaption;
        static const wchar_t* const kColorCaption;
        using ZhuJin_Pty = GroupRow<0, 9, &kZhuJinCaption>;
        using GuJin_Pty = GroupRow<1, 15, &kGuJinCaption>;
        using QiTa_Pty = GroupRow<2, 4, &kQiTaCaption>;
        using Color_Pty = GroupRow<3, 5, &kColorCaption>;

        SettingForm();
        ~SettingForm() override;
        SettingForm(const SettingForm&) = delete;
        SettingForm& operator=(const SettingForm&) = delete;

        void OnSize(int width, int height) override;
        void OnLoad() override;
        // Commands 1-3 of the stirrup-count menu.
        void OnMenuCommand(WPARAM wParam) override;

        // A row selected or changed: the grid alone for "箍筋数量调整", else the canvas.
        void OnPropertySelected(ui::Control* sender, void* property);
        // The colour rows' button: the system colour dialog, the chosen colour stored.
        void OnColorButton(ui::Control* sender, void* property);
        // A right click on the stirrup-count grid opens its menu, owned by this form.
        void OnGridMouseDown(ui::Control* sender, ui::MouseEventArgs* args);
        void ShowEmptyCanvas();
        // The schematics' value texts (kind: 1 dowels 182, 2 column on a beam 184, 3 section
        // change 185, 4 column top 183, 5 civil-air-defence covers 217), on the working
        // copies: the text's length, 0 for an id the kind does not have.
        int GetSchematicValue(int id, int kind, wchar_t* buffer);
        // Taken only when it is a length formula of at most 19 bytes that evaluates with H, d
        // and LaE set to 1; a text field keeps it as typed, a number field its leading
        // integer. False when not taken.
        bool SetSchematicValue(int id, const wchar_t* text, int kind);

        // Where the colour rows ask for a colour: true with the chosen one (the system dialog
        // unless a test says).
        using ColorChooser = bool (*)(HWND owner, std::uint32_t current, std::uint32_t* chosen);
        static ColorChooser& ChooseColor();

        ColumnProjectSettings working;
        RenFangSettings covers;
        ui::SplitContainer outer;
        ui::SplitContainer inner;
        ui::PropertyGrid grid;
        ui::ShapeControl canvas;
        ui::DataGridView counts;
        Document_GuJinBiao countTable;
        ZhuJin_Pty ZhuJin;
        GuJin_Pty GuJin;
        QiTa_Pty QiTa;
        Color_Pty Color;
    };

    // The form for the project's dialog; null for a floor's.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // The working copies refilled from the module's records.
    void LoadPage(ui::Form* page) override;
    // The working copies, the stirrup-count list cleaned up, become the module's records.
    void ApplyPage(ui::Form* page) override;

    SettingForm form;
};

// "反丝": "不使用" the largest value; a shorter text than 5 its leading integer; else the
// leading integer from its fifth character ("弯钩大于1000时" 1000).
std::int32_t ReverseThreadFromText(const wchar_t* text);
// "内箍取整模数": empty for a text whose leading integer is 0; else its numbers from 10 to
// 100, ascending, joined with ","; false (keep the field) when none of them is in range.
bool InnerStirrupModuliFromText(const wchar_t* text, std::wstring& field);

} // namespace pellimor
