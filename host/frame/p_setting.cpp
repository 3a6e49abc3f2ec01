#include "host/frame/p_setting.h"

#include <algorithm>

#include "host/project/project_settings_rows.h"
#include "host/project/project_settings_tables.h"
#include "host/shell/app_f.h"
#include "platform/controls/commctrl_menu.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

// ---- the page ----

PSetting::PSetting() : form_(std::make_unique<SettingForm>()) {}

PSetting::~PSetting() = default;

ui::Form* PSetting::GetPage(int isFloor, std::uint64_t floorId) {
    floorId_ = isFloor ? floorId : 0;
    form_->SetScope(floorId_);
    return form_.get();
}

void PSetting::LoadPage(ui::Form* form) {
    if (form == form_.get()) form_->LoadFrom();
}

void PSetting::ApplyPage(ui::Form* form) {
    if (form == form_.get()) form_->ApplyTo();
}

// ---- the form ----

PSetting::SettingForm::SettingForm()
    : earthquake_(std::make_unique<_Earthquake>(this)),
      concrete_(std::make_unique<_Concrete>(this)),
      useLae_(std::make_unique<_UseLae>()),
      protective_(std::make_unique<_Protective>()),
      roundLength_(std::make_unique<_RoundLength>()),
      roundNumber_(std::make_unique<_RoundNumber>()),
      weld_(std::make_unique<_Weld>()),
      joinVary_(std::make_unique<_JoinVary>()),
      yuanCai_(std::make_unique<_YuanCai>()),
      joinType_(std::make_unique<_JoinType>()),
      wanQu_(std::make_unique<_WanQu>()),
      maoGu_(std::make_unique<MaoGu_Document>(this)),
      useLaeTable_(std::make_unique<UseLae_Document>(this)),
      yuanCaiTable_(std::make_unique<YuanCai_Document>(this)),
      joinTypeTable_(std::make_unique<JoinType_Document>(this)),
      tong_(std::make_unique<Tong_Document>(this)) {
    SetText(L"基本");
    grid_.SetFont(L"宋体", 10);
    AddChild(&grid_);
    AddChild(&side_);
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingForm::OnPropertySelected);
    side_.MouseUp = ui::MakeEventHandler(this, &SettingForm::OnGridMouseUp);
}

PSetting::SettingForm::~SettingForm() {
    // The grids outlive nothing of ours: they forget the rows and the table first.
    grid_.Clear();
    side_.SetDocument(nullptr);
}

sys::DocumentA* PSetting::SettingForm::Document() const { return theAppF.document; }

sys::InBlockTable* PSetting::SettingForm::ScopeFloor() const {
    sys::DocumentA* document = Document();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database || scope_ == 0) return nullptr;
    return dynamic_cast<sys::InBlockTable*>(database->GetObject(scope_));
}

int PSetting::SettingForm::ProjectSeismicGrade() const {
    sys::DocumentA* document = Document();
    return document ? document->Settings().seismicGrade : 0;
}

int PSetting::SettingForm::ProjectConcreteGrade(int family) const {
    sys::DocumentA* document = Document();
    if (!document || family < 0 || family >= sys::DesignSettings::kConcreteGradeCount) return 0;
    return document->Settings().concreteGrades[static_cast<std::size_t>(family)];
}

void PSetting::SettingForm::RepaintTable() {
    if (side_.GetDocument() && side_.Hwnd()) side_.InvalidateCells();
}

void PSetting::SettingForm::LoadFrom() {
    grid_.Clear();
    sys::DocumentA* document = Document();
    if (!document) return;
    const sys::DesignSettings& project = document->Settings();
    sys::InBlockTable* floor = ScopeFloor();
    // A floor that is gone is edited as nothing: the rows show the project's values, and
    // ApplyTo writes nowhere.
    const bool floorScope = AtFloorScope();

    earthquake_->projectGrade = project.seismicGrade;
    earthquake_->value = floorScope ? (floor ? floor->SeismicGrade() : 0) : project.seismicGrade;
    for (int i = 0; i < 7; ++i) {
        auto& child = concrete_->Value(i);
        const std::uint8_t projectGrade = project.concreteGrades[static_cast<std::size_t>(i)];
        child.projectGrade = floorScope ? projectGrade : 0;
        child.ownGrade = floorScope ? (floor ? floor->ConcreteGrades()[static_cast<std::size_t>(i)] : 0) : projectGrade;
    }
    grid_.AddProperty(earthquake_.get());
    grid_.AddProperty(concrete_.get());
    if (floorScope) return;

    useLae_->rows = document->CustomAnchorages();
    for (int i = 0; i < 7; ++i) protective_->Value(i).value = project.covers[static_cast<std::size_t>(i)];
    roundLength_->unit.value = project.lengthRounding & 0x0F;
    roundLength_->mode.value = static_cast<std::uint8_t>(project.lengthRounding >> 4);
    roundNumber_->value = project.countRounding;
    for (int i = 0; i < 2; ++i) weld_->Value(i).value = project.weldLengths[static_cast<std::size_t>(i)];
    for (int i = 0; i < 6; ++i) joinVary_->Value(i).value = project.jointAdjustments[static_cast<std::size_t>(i)];
    for (int i = 0; i < 7; ++i) wanQu_->Value(i).value = project.bendAdjustments[static_cast<std::size_t>(i)];
    yuanCai_->defaultLength = project.defaultStockLength;
    yuanCai_->rows = project.stockLengths;
    yuanCai_->changed = false;
    joinType_->defaultWord = project.defaultJointKinds;
    joinType_->rows = project.jointKinds;
    joinType_->changed = false;

    for (ui::PropertyGrid::Property* row :
         std::initializer_list<ui::PropertyGrid::Property*>{useLae_.get(), protective_.get(), roundLength_.get(),
                                                             roundNumber_.get(), weld_.get(), joinVary_.get(),
                                                             yuanCai_.get(), joinType_.get(), wanQu_.get()})
        grid_.AddProperty(row);
}

void PSetting::SettingForm::ApplyTo() {
    sys::DocumentA* document = Document();
    if (!document) return;
    if (sys::InDatabase* database = document->GetInDatabase()) database->modified = 1;
    if (AtFloorScope()) {
        sys::InBlockTable* floor = ScopeFloor();
        if (!floor) return;
        floor->SetSeismicGrade(earthquake_->value);
        for (int i = 0; i < 7; ++i) floor->SetConcreteGrade(static_cast<std::size_t>(i), concrete_->Value(i).ownGrade);
        return;
    }
    sys::DesignSettings& project = document->Settings();
    // Zero here is never a project grade: the rows refuse it at project scope.
    if (earthquake_->value != 0) project.seismicGrade = earthquake_->value;
    for (int i = 0; i < 7; ++i) {
        if (concrete_->Value(i).ownGrade != 0)
            project.concreteGrades[static_cast<std::size_t>(i)] = concrete_->Value(i).ownGrade;
    }
    document->CustomAnchorages() = useLae_->rows;
    for (int i = 0; i < 7; ++i) project.covers[static_cast<std::size_t>(i)] = protective_->Value(i).value;
    project.lengthRounding =
        static_cast<std::uint8_t>(roundLength_->mode.value * 16 + (roundLength_->unit.value & 0x0F));
    // A stored rule outside 1 to 10 is shown as 4舍5入, and so it is stored.
    if (roundNumber_->value == 0 || roundNumber_->value > 10) roundNumber_->value = 5;
    project.countRounding = roundNumber_->value;
    for (int i = 0; i < 2; ++i) project.weldLengths[static_cast<std::size_t>(i)] = weld_->Value(i).value;
    for (int i = 0; i < 6; ++i) project.jointAdjustments[static_cast<std::size_t>(i)] = joinVary_->Value(i).value;
    for (int i = 0; i < 7; ++i) project.bendAdjustments[static_cast<std::size_t>(i)] = wanQu_->Value(i).value;
    if (yuanCai_->changed) {
        project.defaultStockLength = yuanCai_->defaultLength;
        project.stockLengths = yuanCai_->rows;
    }
    if (joinType_->changed) {
        project.defaultJointKinds = joinType_->defaultWord;
        project.jointKinds = joinType_->rows;
    }
}

void PSetting::SettingForm::ShowTable(ui::DataGridView::Document* table) {
    side_.SetDocument(table);
    if (!side_.IsVisible()) side_.Show();
}

void PSetting::SettingForm::OnPropertySelected(ui::Control*, ui::PropertyGrid::Property* property) {
    for (int i = 0; i < 7; ++i) {
        if (property == &concrete_->Value(i)) {
            selectedFamily_ = i;
            ShowTable(maoGu_.get());
            return;
        }
    }
    if (property == useLae_.get()) {
        ShowTable(useLaeTable_.get());
    } else if (property == yuanCai_.get()) {
        ShowTable(yuanCaiTable_.get());
    } else if (property == joinType_.get()) {
        ShowTable(joinTypeTable_.get());
    } else if (property == concrete_.get() && AtFloorScope()) {
        ShowTable(tong_.get());
    } else if (side_.IsVisible()) {
        side_.Hide();
    }
}

bool PSetting::SettingForm::CanDeleteSelectedRows() {
    ui::DataGridView::Range selection{};
    side_.GetSelection(&selection);
    return selection.rowCount >= 1 && selection.columnCount >= 1 && selection.firstRow >= 0 &&
           selection.LastRow() < side_.GetRowCount() - 1;
}

void PSetting::SettingForm::OnGridMouseUp(ui::Control*, ui::MouseEventArgs* args) {
    if (!args || args->button != 2 || !CanDeleteSelectedRows() || !Hwnd()) return;
    HMENU menu = CreatePopupMenu();
    if (!menu) return;
    AppendMenuW(menu, MF_STRING, kDeleteRows, L"删除行");
    POINT at{};
    GetCursorPos(&at);
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, Hwnd(), nullptr);
    DestroyMenu(menu);
}

void PSetting::SettingForm::OnMenuCommand(WPARAM command) {
    if (LOWORD(command) == kDeleteRows) DeleteSelectedRows();
    ui::Form::OnMenuCommand(command);
}

void PSetting::SettingForm::DeleteSelectedRows() {
    if (!CanDeleteSelectedRows()) return;
    ui::DataGridView::Range selection{};
    side_.GetSelection(&selection);
    ui::DataGridView::Document* shown = side_.GetDocument();
    // Grid row k of the stock length and joint tables shows list row k - 1; row 0 is the
    // default, which stays.
    auto eraseSelected = [&selection](auto& rows) {
        const int first = std::max(selection.firstRow, 1) - 1;
        const int last = std::min(selection.LastRow() - 1, static_cast<int>(rows.size()) - 1);
        if (first <= last) rows.erase(rows.begin() + first, rows.begin() + last + 1);
    };
    if (shown == useLaeTable_.get()) {
        auto& rows = useLae_->rows;
        if (selection.firstRow < static_cast<int>(rows.size())) rows.erase(rows.begin() + selection.firstRow);
    } else if (shown == yuanCaiTable_.get()) {
        if (selection.firstRow == 0) return;
        eraseSelected(yuanCai_->rows);
        yuanCai_->changed = true;
    } else if (shown == joinTypeTable_.get()) {
        if (selection.firstRow == 0) return;
        eraseSelected(joinType_->rows);
        joinType_->changed = true;
    } else {
        return;
    }
    ui::DataGridView::Range none{};
    none.Clear();
    side_.SetSelection(none);
    side_.UpdateScrollBars();
    side_.InvalidateCells();
}

void PSetting::SettingForm::OnLoad() {
    ui::Form::OnLoad();
    // The rebar-symbol font draws the grade letters of the bar specifications as symbols.
    if (side_.GetLastFontIndex() == 0) side_.AddFont(L"DODI", 9.0f, 0);
    side_.Hide();
}

void PSetting::SettingForm::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    const int c = static_cast<int>(0.4 * width);
    grid_.SetBounds(0, 0, c, height);
    side_.SetBounds(c + 10, 0, width - c - 12, height);
}
