// The host's own page of the settings dialog: the project's design rules (seismic grade,
// concrete grades, covers, rounding, weld and joint lengths, bend adjustments, stock lengths,
// joint types, custom anchorage) or one floor's seismic and concrete grades. The frame owns
// the page and its form for the frame's life; each run of the dialog asks for the page with
// its scope, loads it when first shown and applies it on OK.
//
// The rule rows live in host/project/project_settings_rows.h, the tables shown beside them
// in host/project/project_settings_tables.h.
#pragma once

#include <cstdint>
#include <memory>

#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace sys {
class DocumentA;
class InBlockTable;
} // namespace sys

class PSetting final : public sys::SettingClass {
public:
    class SettingForm;

    PSetting();
    ~PSetting();

    // Serves both the project and a floor; the floor id becomes the page's scope.
    ui::Form* GetPage(int isFloor, std::uint64_t floorId) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    std::uint64_t FloorId() const { return floorId_; }
    SettingForm& Form() { return *form_; }

private:
    std::unique_ptr<SettingForm> form_;
    std::uint64_t floorId_ = 0;
};

// The page's form "基本": the rule rows in a property grid at the left and, beside them, the
// one table that the selected row asks for.
class PSetting::SettingForm : public ui::Form {
public:
    // Rule rows.
    class _Earthquake;
    class _Concrete;
    class _UseLae;
    class _Protective;
    class _RoundLength;
    class _RoundNumber;
    class _Weld;
    class _JoinVary;
    class _YuanCai;
    class _JoinType;
    class _WanQu;
    // Tables of the side grid.
    class MaoGu_Document;
    class UseLae_Document;
    class YuanCai_Document;
    class JoinType_Document;
    class Tong_Document;

    // The command of the side grid's popup menu.
    static constexpr int kDeleteRows = 1;

    SettingForm();
    ~SettingForm() override;

    // The floor being edited, 0 for the project.
    void SetScope(std::uint64_t floorId) { scope_ = floorId; }
    std::uint64_t Scope() const { return scope_; }
    bool AtFloorScope() const { return scope_ != 0; }

    // Fills the rows from the open document's project values, or from the floor's.
    void LoadFrom();
    // Writes the rows back; at floor scope only the floor's seismic and concrete grades.
    void ApplyTo();

    // ---- event handlers ----
    void OnPropertySelected(ui::Control* sender, ui::PropertyGrid::Property* property);
    void OnGridMouseUp(ui::Control* sender, ui::MouseEventArgs* args);
    void OnMenuCommand(WPARAM command) override;
    void OnLoad() override;
    void OnSize(int width, int height) override;

    // True when the side grid's selection may have rows deleted: at least one row and one
    // column, starting at row 0 or below and ending before the entry row.
    bool CanDeleteSelectedRows();
    // Removes the selected rows of the shown table (see OnMenuCommand).
    void DeleteSelectedRows();

    // ---- what the rows and tables share ----
    // The open document, or null.
    sys::DocumentA* Document() const;
    // The floor of the scope, or null at project scope or when it is gone.
    sys::InBlockTable* ScopeFloor() const;
    // The project's seismic grade and its concrete grade of a family (0 without document).
    int ProjectSeismicGrade() const;
    int ProjectConcreteGrade(int family) const;
    // Repaints the side grid when it shows a table.
    void RepaintTable();

    ui::PropertyGrid& Grid() { return grid_; }
    ui::DataGridView& SideGrid() { return side_; }
    _Earthquake& Earthquake() { return *earthquake_; }
    _Concrete& Concrete() { return *concrete_; }
    _UseLae& UseLae() { return *useLae_; }
    _Protective& Protective() { return *protective_; }
    _RoundLength& RoundLength() { return *roundLength_; }
    _RoundNumber& RoundNumber() { return *roundNumber_; }
    _Weld& Weld() { return *weld_; }
    _JoinVary& JoinVary() { return *joinVary_; }
    _YuanCai& YuanCai() { return *yuanCai_; }
    _JoinType& JoinType() { return *joinType_; }
    _WanQu& WanQu() { return *wanQu_; }
    MaoGu_Document& MaoGuTable() { return *maoGu_; }
    UseLae_Document& UseLaeTable() { return *useLaeTable_; }
    YuanCai_Document& YuanCaiTable() { return *yuanCaiTable_; }
    JoinType_Document& JoinTypeTable() { return *joinTypeTable_; }
    Tong_Document& TongTable() { return *tong_; }
    // The member family that the standard anchorage table shows (0 to 6).
    int SelectedFamily() const { return selectedFamily_; }

private:
    // Attaches the table to the side grid and shows the grid.
    void ShowTable(ui::DataGridView::Document* table);

    std::uint64_t scope_ = 0;
    ui::PropertyGrid grid_;
    ui::DataGridView side_;
    std::unique_ptr<_Earthquake> earthquake_;
    std::unique_ptr<_Concrete> concrete_;
    std::unique_ptr<_UseLae> useLae_;
    std::unique_ptr<_Protective> protective_;
    std::unique_ptr<_RoundLength> roundLength_;
    std::unique_ptr<_RoundNumber> roundNumber_;
    std::unique_ptr<_Weld> weld_;
    std::unique_ptr<_JoinVary> joinVary_;
    std::unique_ptr<_YuanCai> yuanCai_;
    std::unique_ptr<_JoinType> joinType_;
    std::unique_ptr<_WanQu> wanQu_;
    std::unique_ptr<MaoGu_Document> maoGu_;
    std::unique_ptr<UseLae_Document> useLaeTable_;
    std::unique_ptr<YuanCai_Document> yuanCaiTable_;
    std::unique_ptr<JoinType_Document> joinTypeTable_;
    std::unique_ptr<Tong_Document> tong_;
    int selectedFamily_ = 2;
};
