#include "plugins/pellimor/library/window/form_zhu_da_yang.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "plugins/pellimor/common/building_box.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/stirrup_spec_suffix.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail/data_list_ex.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/library/column_detail_fields.h"
#include "plugins/pellimor/library/column_detail_recognition.h"
#include "plugins/pellimor/library/drawing_scale.h"
#include "plugins/pellimor/library/recognize_column_table.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "plugins/pellimor/library/window/form_da_yang_ceng.h"
#include "plugins/pellimor/templates/column_detail_groups.h"
#include "plugins/pellimor/templates/column_detail_order.h"
#include "plugins/pellimor/templates/column_detail_texts.h"
#include "plugins/pellimor/templates/detail_libraries.h"
#include "plugins/pellimor/templates/detail_template_files.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

constexpr int kImageOnly = 0;
constexpr int kFormZhuDaYangImageAndText = 1;
constexpr int kTextOnly = 2;
constexpr int kFormZhuDaYangTextRight = 0;
constexpr int kSideBySide = 1;
constexpr int kFormZhuDaYangStacked = 0;
constexpr int kGroupImage = 0;
constexpr int kDetailImage = 1;
constexpr int kSelectedDetailImage = 2;
// The bitmap resource of the library tool bar (the other two and the tree's are the libraries'
// shared pictures).
constexpr int kLibraryStrip = 178;
// The cover of the built-in templates' outlines.
constexpr double kTemplateCover = 40;

std::wstring ListTextOf(const DataBase_DaYang* entry) {
    const ZhuDaYang* detail = DrawingAs<ZhuDaYang>(entry);
    return detail != nullptr ? DetailListText(*detail) : std::wstring();
}

// A group's elevation typed into the "修改标高" dialog: metres rounded to the millimetre, held to
// what the record keeps; 0 from a text that does not start with "0" is the group's end.
std::int32_t GroupElevation(const std::wstring& text, std::int32_t endValue) {
    const double mm = std::round(sys::ReadTypedDecimal(text.c_str()) * 1000.0);
    if (mm == 0.0 && (text.empty() || text[0] != L'0')) return endValue;
    return static_cast<std::int32_t>(std::clamp(mm, -2147483648.0, 2147483647.0));
}

std::wstring CoreStirrupText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// Grade 1 to 10, a diameter and a spacing: the stirrup and the core-stirrup rows alike.
template <typename Notation> bool IsValidNotation(const Notation& n) {
    const sys::GradeDiameter spec = n.Spec();
    return spec.grade >= 1 && spec.grade <= 10 && spec.diameter > 0 && n.Spacing() > 0;
}

bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word &&
           a.normalSpacing == b.normalSpacing;
}

} // namespace

Form_ZhuDaYang::Form_ZhuDaYang() {
    SetText(L"柱大样库");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    rememberedWidth = rememberedHeight = -1;
    detailTree.libraryKind = 0;
    detailTree.MenuCommand = ui::MakeEventHandler(this, &Form_ZhuDaYang::OnTreeMenuCommand);

    scaleBox = libraryToolBar.AddTextBox(L"", 100, 0);
    scaleBox->TextChanged = ui::MakeEventHandler(this, &Form_ZhuDaYang::OnScaleTextCommitted);
    ShowScale();
    auto tip = [](ui::ToolBar::ToolBarItem* item, const wchar_t* text) { item->SetTip(text); };
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnPickScale), 0, kImageOnly,
                                 kFormZhuDaYangTextRight),
        L"拾取大样比例");
    tip(libraryToolBar.AddButton(L"型钢", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnPickSteelLayer), 0, kTextOnly,
                                 kFormZhuDaYangTextRight),
        L"拾取型钢图层");
    libraryToolBar.AddSeparator();
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnSortByOrder), 1, kImageOnly,
                                 kFormZhuDaYangTextRight),
        L"按顺序排列");
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnSortByName), 2, kImageOnly,
                                 kFormZhuDaYangTextRight),
        L"按名称排列");
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnSortByElevation), 3, kImageOnly,
                                 kFormZhuDaYangTextRight),
        L"按标高排列");
    libraryToolBar.AddSeparator();
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnSave), 6, kImageOnly, kFormZhuDaYangTextRight),
        L"保存");
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnBackup), 7, kImageOnly,
                                 kFormZhuDaYangTextRight),
        L"备份柱大样");
    libraryToolBar.AddSeparator();
    Form_DaYang* base = this;
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(base, &Form_DaYang::UndoEdit), 4, kImageOnly, kFormZhuDaYangTextRight),
        L"撤销");
    tip(libraryToolBar.AddButton(L"", ui::MakeEventHandler(base, &Form_DaYang::RedoEdit), 5, kImageOnly, kFormZhuDaYangTextRight),
        L"重做");

    tip(listToolBar.AddButton(L"", ui::MakeEventHandler(base, &Form_DaYang::ShowTemplatePopup), 0, kImageOnly,
                              kFormZhuDaYangTextRight),
        L"调用模板添加柱");
    tip(listToolBar.AddButton(L"框选", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnBoxRecognize), 1, kFormZhuDaYangImageAndText,
                              kFormZhuDaYangTextRight),
        L"框选识别柱大样");
    tip(listToolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnEncloseRecognize), 3, kImageOnly,
                              kFormZhuDaYangTextRight),
        L"包围识别柱大样");
    tip(listToolBar.AddButton(L"柱表", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnTableRecognize), 2, kFormZhuDaYangImageAndText,
                              kFormZhuDaYangTextRight),
        L"识别柱表");

    ui::ToolBar::ToolBarComboBox* barTypeBox = drawingToolBar.AddComboBox(L"", 70, true, 0);
    base->AttachBarTypePicker(barTypeBox);
    barTypeBox->TextChanged = ui::MakeEventHandler(base, &Form_DaYang::OnBarTypeChanged);
    struct Tool {
        const wchar_t* caption;
        int image;
        const wchar_t* tooltip;
        void (Form_DaYang::*run)(ui::Control*, void*);
    };
    const Tool barTools[] = {
        {L"修改", 0, L"修改柱筋或放置角筋", &Form_DaYang::OnModifyBars},
        {L"放置", 1, L"放置柱筋", &Form_DaYang::OnPlaceBars},
        {L"均", 2, L"均分放置", &Form_DaYang::OnPlaceBarsEvenly},
        {L"等", 3, L"等分放置", &Form_DaYang::OnPlaceBarsOnLine},
        {L"高低", 4, L"高低互换", &Form_DaYang::OnSwapStubLevels},
    };
    const Tool stirrupTools[] = {
        {L"点", 5, L"绘制箍筋与拉勾", &Form_DaYang::OnDrawStirrup},
        {L"矩", 6, L"对角绘制箍筋", &Form_DaYang::OnDrawRectStirrup},
        {L"选", 7, L"选择柱筋绘制箍筋", &Form_DaYang::OnStirrupFromBars},
        {L"改", 8, L"修改箍筋规格和间距", &Form_DaYang::OnSetStirrupNotation},
        {L"标", 9, L"标注箍筋", &Form_DaYang::OnAnnotateStirrup},
    };
    const Tool aidTools[] = {
        {L"", 13, L"绘制参照线", &Form_DaYang::OnDrawReferenceLine},
        {L"", 14, L"多段线", &Form_DaYang::OnDrawPolyline},
        {L"", 15, L"矩形", &Form_DaYang::OnDrawRectangle},
        {L"", 16, L"偏移", &Form_DaYang::OnOffset},
        {L"", 20, L"标注", &Form_DaYang::OnAnnotate},
    };
    auto addTools = [&](const auto& tools) {
        for (const Tool& t : tools)
            tip(drawingToolBar.AddButton(t.caption, ui::MakeEventHandler(base, t.run), t.image,
                                         *t.caption != L'\0' ? kFormZhuDaYangImageAndText : kImageOnly, kFormZhuDaYangTextRight),
                t.tooltip);
    };
    addTools(barTools);
    drawingToolBar.AddSeparator();
    addTools(stirrupTools);
    base->AddHookKindDropDown(drawingToolBar);
    drawingToolBar.AddSeparator();
    drawingToolBar.AddButton(L"删", ui::MakeEventHandler(base, &Form_DaYang::OnDeleteItems), 11, kFormZhuDaYangImageAndText,
                             kFormZhuDaYangTextRight);
    tip(drawingToolBar.AddButton(L"弧", ui::MakeEventHandler(base, &Form_DaYang::OnVertexToArc), 12, kFormZhuDaYangImageAndText,
                                 kFormZhuDaYangTextRight),
        L"框选夹点转弧");
    ui::ToolBar::ToolBarCheckBox* inner = drawingToolBar.AddCheckBox(L"内线", false, kFormZhuDaYangImageAndText, kFormZhuDaYangTextRight);
    inner->SetTip(L"并筋内线");
    inner->CheckedChanged = ui::MakeEventHandler(base, &Form_DaYang::OnBundleInnerLine);
    tip(drawingToolBar.AddButton(L"删型钢", ui::MakeEventHandler(this, &Form_ZhuDaYang::OnDeleteSteelSections), 0,
                                 kTextOnly, kFormZhuDaYangTextRight),
        L"直接删除大样中的型钢，无法撤销");
    drawingToolBar.AddSeparator();
    addTools(aidTools);

    buildingBox.SetFont(L"宋体", 12);
    buildingBox.SetBounds(0, 24, 900, 24);
    buildingBox.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_ZhuDaYang::OnBuildingChanged);
    detailTree.SetFont(L"宋体", 12);
    detailTree.SetItemHeightScale(1.6f);
    propertyList.SetFont(L"宋体", 10);

    for (ShuXinString* row : {&nameRow, &stirrupRow, &coreStirrupRow, &topRow, &bottomRow, &typeRow})
        row->changed = ui::MakeEventHandler(this, &Form_ZhuDaYang::OnPropertyChanged);
    coreStirrupRow.Click = ui::MakeEventHandler(this, &Form_ZhuDaYang::OnPickCoreStirrup);

    leftSplit.SetOrientation(kFormZhuDaYangStacked);
    leftSplit.SetSplitPercent(50);
    leftSplit.AddChild(&listPanel);
    leftSplit.AddChild(&propertyList);
    outerSplit.SetOrientation(kSideBySide);
    outerSplit.SetSplitPercent(20);
    outerSplit.AddChild(&leftSplit);
    outerSplit.AddChild(&drawingView);
    AddChild(&libraryToolBar);
    AddChild(&outerSplit);
}

Form_ZhuDaYang::~Form_ZhuDaYang() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT Form_ZhuDaYang::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kLibraryMessage) {
        // The picks send their selections here, so that recognition and the library's
        // questions run on this thread while the command waits; the scale box follows a pick.
        switch (wParam) {
        case kRecognizeBox: RecognizeColumnDetails(*this); return 1;
        case kRecognizeTable: RecognizeColumnTable(*this); return 1;
        case kRecognizeOutline: RecognizeDetailInOutline(*this); return 1;
        case kRefreshScale: ShowScale(); break;
        default: break;
        }
    }
    return Form_DaYang::WndProc(message, wParam, lParam);
}

void Form_ZhuDaYang::OnLoad() {
    StartAtRememberedSize();
    Libraries().OpenColumnLibrary();
    if (!imagesLoaded_) {
        imagesLoaded_ = true;
        libraryToolBar.LoadImageStrip(sys::ModuleInstance(), kLibraryStrip, 16, 16, RGB(255, 255, 255));
        LoadLibraryPictures(listToolBar, drawingToolBar);
    }
    ShowScale();
    FillBuildings();
    Form_DaYang::OnLoad();
}

void Form_ZhuDaYang::OnSize(int width, int height) {
    if (height == 0) return;
    const int h = libraryToolBar.Hwnd() != nullptr ? libraryToolBar.LayoutInParent() : 24;
    outerSplit.SetBounds(0, h, width, height - 2 * h > 0 ? height - 2 * h : 0);
}

void Form_ZhuDaYang::FillBuildings() {
    const std::optional<std::uint64_t> id = FillBuildingBox(buildingBox);
    if (!id) return;
    if (*id != buildingId) {
        buildingId = *id;
        ClearProperties();
    }
    Quietly([&] { detailTree.Clear(); });
    DataListEx& list = BuildingList();
    for (int i = 0; i < list.Count(); ++i) AddEntry(list.At(i), false, i == 0);
    SortByOrder();
}

DataListEx& Form_ZhuDaYang::BuildingList() {
    return Libraries().ColumnDetailDb.ListFor(buildingId);
}

ZhuDaYang* Form_ZhuDaYang::ShownDetail() const {
    return DrawingAs<ZhuDaYang>(currentEntry);
}

void Form_ZhuDaYang::ClearProperties() {
    propertyList.Clear();
    propertyList.Invalidate();
}

HTREEITEM Form_ZhuDaYang::AddDetailNode(HTREEITEM parent, DataBase_DaYang* entry, int selectedImage) {
    return detailTree.InsertItem(parent, ListTextOf(entry).c_str(), kDetailImage, selectedImage, entry);
}

void Form_ZhuDaYang::SelectShownOr(HTREEITEM fallback) {
    HTREEITEM item = currentEntry != nullptr ? FindTreeItem(currentEntry) : nullptr;
    if (item == nullptr) item = fallback;
    if (item == nullptr) return;
    detailTree.SelectItem(item);
    detailTree.ScrollToItem(item);
}

void Form_ZhuDaYang::ShowDetail(DataBase_DaYang* entry, bool entering) {
    Form_DaYang::ShowDetail(entry, entering);
    const ZhuDaYang* detail = DrawingAs<ZhuDaYang>(entry);
    if (detail == nullptr) return;
    bottomRow.ShowValue(detail->BottomText());
    topRow.ShowValue(detail->TopText());
    stirrupRow.ShowValue(FormatStirrupSpecSuffix(detail->stirrupSpec, detail->stirrupSuffix));
    coreStirrupRow.ShowValue(CoreStirrupText(detail->coreStirrup));
    nameRow.ShowValue(detail->name);
    typeRow.ShowValue(detail->ColumnTypeText());
    propertyList.Clear();
    for (ShuXinString* row : {&nameRow, &stirrupRow, &coreStirrupRow, &topRow, &bottomRow, &typeRow})
        propertyList.AddProperty(row);
    propertyList.Invalidate();
}

void Form_ZhuDaYang::AddEntry(DataBase_DaYang* entry, bool addToLibrary, bool select) {
    if (entry == nullptr) return;
    if (addToLibrary) BuildingList().Add(std::unique_ptr<DataBase_DaYang>(entry));
    HTREEITEM item = AddDetailNode(TVI_ROOT, entry, kDetailImage);
    if (select && item != nullptr) ShowTreeItem(item);
}

void Form_ZhuDaYang::RemoveEntryItem(HTREEITEM item) {
    if (item == nullptr) return;
    currentEntry = nullptr;
    auto* entry = static_cast<DataBase_DaYang*>(detailTree.GetItemData(item));
    DataListEx& list = BuildingList();
    if (entry != nullptr) list.Remove(entry);
    Quietly([&] { detailTree.DeleteItem(item); });
    detailTree.Invalidate();
    if (list.Count() == 0) {
        editorCanvas.Clear();
        editorCanvas.Redraw();
        ClearProperties();
    }
}

void Form_ZhuDaYang::RemoveAllEntries() {
    BuildingList().Clear();
    ShowNoDetail();
}

std::unique_ptr<DaYang> Form_ZhuDaYang::NewDetail() {
    return std::make_unique<ZhuDaYang>();
}

void Form_ZhuDaYang::ResetView(bool close) {
    Quietly([&] { detailTree.Clear(); });
    ClearProperties();
    currentEntry = nullptr;
    if (!close) return;
    rememberedWidth = rememberedHeight = -1;
    if (Hwnd() != nullptr) CloseWithResult(1);
}

void Form_ZhuDaYang::RefillTree() {
    DataListEx& list = BuildingList();
    HTREEITEM last = nullptr;
    Quietly([&] {
        detailTree.Clear();
        for (int i = 0; i < list.Count(); ++i) last = AddDetailNode(TVI_ROOT, list.At(i), kSelectedDetailImage);
    });
    if (last != nullptr) {
        detailTree.SelectItem(last);
        return;
    }
    if (currentEntry != nullptr) {
        ShowDetail(currentEntry, false);
        SaveCurrentDetail();
    }
    currentEntry = nullptr;
    ShowNoDetail();
    ClearProperties();
}

void Form_ZhuDaYang::SortByOrder() {
    DataListEx& list = BuildingList();
    if (list.Count() == 0) return;
    HTREEITEM last = nullptr;
    Quietly([&] {
        detailTree.Clear();
        for (const DetailGroup& group : DetailsByOrder(list))
            for (DataBase_DaYang* entry : group.entries) last = AddDetailNode(TVI_ROOT, entry, kSelectedDetailImage);
    });
    SelectShownOr(last);
}

void Form_ZhuDaYang::SortByName() { ShowGrouped(DetailGroupsByName); }

void Form_ZhuDaYang::SortByElevation() { ShowGrouped(DetailGroupsByElevation); }

void Form_ZhuDaYang::ShowGrouped(std::vector<DetailGroup> (*groupsOf)(const DataListEx&)) {
    DataListEx& list = BuildingList();
    if (list.Count() == 0) return;
    Quietly([&] {
        detailTree.Clear();
        for (const DetailGroup& group : groupsOf(list)) {
            HTREEITEM node = detailTree.InsertItem(TVI_ROOT, group.header.c_str(), kGroupImage, kGroupImage, nullptr);
            for (DataBase_DaYang* entry : group.entries) AddDetailNode(node, entry, kSelectedDetailImage);
        }
    });
    SelectShownOr(nullptr);
}

void Form_ZhuDaYang::RemoveDuplicates() {
    currentEntry = nullptr;
    DataListEx& list = BuildingList();
    Quietly([&] {
        detailTree.Clear();
        RemoveDuplicateDetails(list);
        for (int i = 0; i < list.Count(); ++i) AddDetailNode(TVI_ROOT, list.At(i), kSelectedDetailImage);
    });
}

void Form_ZhuDaYang::OnPropertyChanged(ui::Control*, void*) {
    ApplyProperties();
}

void Form_ZhuDaYang::ApplyProperties() {
    ZhuDaYang* d = ShownDetail();
    if (d == nullptr) return;
    bool changed = false;

    sys::RebarAltDenseSpacingSpec parsed;
    ParseStirrupSpecSuffix(stirrupRow.Value().c_str(), parsed, d->stirrupSuffix);
    if (IsValidNotation(parsed) && !SameNotation(parsed, d->stirrupSpec)) {
        ParseStirrupSpecSuffix(stirrupRow.Value().c_str(), d->stirrupSpec, d->stirrupSuffix);
        // The view writes its working copy back into the detail when the detail is left.
        editorCanvas.stirrupSpec = d->stirrupSpec;
    } else {
        stirrupRow.ShowValue(FormatStirrupSpecSuffix(editorCanvas.stirrupSpec, d->stirrupSuffix));
    }

    if (nameRow.Value() != d->name) {
        d->name = nameRow.Value();
        changed = true;
    }

    sys::RebarAltSpacingSpec core = sys::RebarAltSpacingSpec::FromText(coreStirrupRow.Value().c_str());
    if (IsValidNotation(core)) {
        d->coreStirrup = core;
    } else {
        d->coreStirrup.Clear();
        coreStirrupRow.ShowValue(L"");
    }

    // The rows' texts as metres rounded to the millimetre ("4.2x" is 4200); one that reads 0 and
    // holds no "0" is the foundation or the top.
    const std::int32_t bottom = d->bottomElevation, top = d->topElevation;
    d->SetBottomFromText(bottomRow.Value());
    d->SetTopFromText(topRow.Value());
    if (d->bottomElevation != bottom || d->topElevation != top) changed = true;

    static const wchar_t* const kTypes[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱"};
    for (std::uint8_t i = 0; i < std::size(kTypes); ++i)
        if (typeRow.Value() == kTypes[i]) {
            d->columnType = i;
            break;
        }

    propertyList.Invalidate();
    if (!changed) return;
    if (HTREEITEM item = FindTreeItem(currentEntry)) detailTree.SetItemText(item, DetailListText(*d).c_str());
}

void Form_ZhuDaYang::ChangeCollectionElevation(const std::wstring& bottomText, const std::wstring& topText) {
    HTREEITEM node = detailTree.GetSelectedItem();
    if (node == nullptr) return;
    // The texts stay as typed in the tree.
    const std::int32_t bottom = GroupElevation(bottomText, ZhuDaYang::kFoundation);
    const std::int32_t top = GroupElevation(topText, ZhuDaYang::kTop);
    const std::wstring& bottomShown = bottomText;
    const std::wstring& topShown = topText;
    int visited = 0;
    for (HTREEITEM child = detailTree.GetChildItem(node); child != nullptr; child = detailTree.GetNextSiblingItem(child)) {
        ZhuDaYang* detail = DrawingAs<ZhuDaYang>(static_cast<DataBase_DaYang*>(detailTree.GetItemData(child)));
        if (detail == nullptr) continue;
        ++visited;
        detail->bottomElevation = bottom;
        detail->topElevation = top;
        const std::wstring text = detail->name + L" " + bottomShown + L"～" + topShown;
        detailTree.SetItemText(child, text.c_str());
    }
    const std::wstring header = bottomShown + L"~" + topShown + L" 共" + std::to_wstring(visited) + L"个";
    detailTree.SetItemText(node, header.c_str());
}

void Form_ZhuDaYang::AddBuiltInTemplates() {
    {
        auto detail = std::make_unique<ZhuDaYang>();
        const sys::PolyVertex v[] = {{0, 0}, {500, 0}, {500, 200}, {0, 200}};
        auto outline = std::make_unique<BianKuang_Base>(v, 4);
        outline->OffsetEdges(kTemplateCover);
        detail->AddItem(std::move(outline));
        detail->name = L"矩形";
        AddTemplate(std::move(detail), L"矩形");
    }
    auto detail = std::make_unique<ZhuDaYang>();
    sys::PolyVertex circle[] = {{0, 0}, {0, 500}};
    circle[0].bulge = circle[1].bulge = 1;
    auto outline = std::make_unique<BianKuang_Base>(circle, 2);
    outline->OffsetEdges(kTemplateCover);
    detail->AddItem(std::move(outline));
    sys::PolyVertex hoop[] = {{0, 40}, {0, 460}, {0, 40}};
    hoop[0].bulge = hoop[1].bulge = 1;
    detail->AddItem(std::make_unique<GuJin_Base>(hoop, 3, editorStirrupSpec, 0, 0, nullptr));
    detail->name = L"圆形";
    AddTemplate(std::move(detail), L"圆形");
}

bool Form_ZhuDaYang::SaveLibrary(bool backup) {
    if (currentEntry != nullptr) SaveCurrentDetail();
    return SaveColumnDetailDb(Libraries().ColumnDetailDb, backup);
}

void Form_ZhuDaYang::ShowScale() {
    if (scaleBox == nullptr) return;
    wchar_t text[32];
    std::swprintf(text, 32, L"%0.4f", GetDrawingScale());
    scaleBox->SetText(text);
}

void Form_ZhuDaYang::OnBuildingChanged(ui::Control*, void*) {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(buildingBox.GetSelectedIndex()) : nullptr;
    if (building == nullptr) return;
    buildingId = building->BuildingId();
    RefillTree();
}

void Form_ZhuDaYang::OnTreeMenuCommand(ui::Control*, void* args) {
    const int id = static_cast<int>(LOWORD(reinterpret_cast<std::uintptr_t>(args)));
    switch (id) {
    case TreeView_DY::kSortByOrder: SortByOrder(); return;
    case TreeView_DY::kSortByName: SortByName(); return;
    case TreeView_DY::kSortByElevation: SortByElevation(); return;
    case TreeView_DY::kDeleteDuplicates: RemoveDuplicates(); break;
    default: RouteDetailTreeCommand(id); break;
    }
    // The placement panel must not keep offering details that are gone.
    const bool deleting = id == TreeView_DY::kDeleteDuplicates || id == TreeView_DY::kDeleteAll ||
                          id == TreeView_DY::kDeleteCollection;
    if (Form_DaYang_Ceng* panel = ColumnPlacementSlot().get(); deleting && panel != nullptr && panel->Hwnd() != nullptr)
        panel->RefreshDetailList();
}

void Form_ZhuDaYang::OnScaleTextCommitted(ui::Control*, void* args) {
    if (scaleBox == nullptr) return;
    // An accepted text stays as typed; a refused one gives the box its previous text back.
    if (const std::optional<double> scale = DrawingScaleFromText(scaleBox->Text())) {
        SetDrawingScale(*scale);
        return;
    }
    const auto* changed = static_cast<const ui::ToolBar::TextChangedArgs*>(args);
    if (changed != nullptr && changed->previous != nullptr)
        scaleBox->SetText(changed->previous);
    else
        ShowScale();
}

void Form_ZhuDaYang::OnSortByOrder(ui::Control*, void*) { SortByOrder(); }
void Form_ZhuDaYang::OnSortByName(ui::Control*, void*) { SortByName(); }
void Form_ZhuDaYang::OnSortByElevation(ui::Control*, void*) { SortByElevation(); }
void Form_ZhuDaYang::OnSave(ui::Control*, void*) { SaveLibrary(false); }
void Form_ZhuDaYang::OnBackup(ui::Control*, void*) { SaveLibrary(true); }

void Form_ZhuDaYang::OnDeleteSteelSections(ui::Control*, void*) {
    // Not an undo step of the view: the sections are the detail's own, outside the shapes.
    if (ZhuDaYang* d = ShownDetail()) d->steelSections.clear();
    editorCanvas.Redraw();
}

void Form_ZhuDaYang::OnPickScale(ui::Control*, void*) { RunPick(&PickDetailScaleCommand, &ShowDetailLibraryAgain); }

void Form_ZhuDaYang::RunPick(sys::CommandFunction command, sys::CompletionCallback completion) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    // The picks are made in the host's view, which the window would cover.
    if (Hwnd() != nullptr) ShowWindow(Hwnd(), SW_HIDE);
    document->RunCommandThen(command, completion);
}

void Form_ZhuDaYang::OnPickSteelLayer(ui::Control*, void*) { RunPick(&PickSteelLayerCommand, &ShowDetailLibraryAgain); }
void Form_ZhuDaYang::OnBoxRecognize(ui::Control*, void*) { RunPick(&SelectDetailsCommand, &ShowDetailLibraryAgain); }
void Form_ZhuDaYang::OnEncloseRecognize(ui::Control*, void*) { RunPick(&EncloseDetailCommand, &ShowDetailLibraryAgain); }
void Form_ZhuDaYang::OnTableRecognize(ui::Control*, void*) { RunPick(&SelectColumnTableCommand, &ShowDetailLibraryAgain); }
void Form_ZhuDaYang::OnPickCoreStirrup(ui::Control*, void*) { RunPick(&PickCoreStirrupCommand, &RefreshCoreStirrupRow); }

std::unique_ptr<Form_ZhuDaYang>& ColumnLibrarySlot() {
    static std::unique_ptr<Form_ZhuDaYang> form;
    return form;
}

void ShowDetailLibrary() {
    if (OpenDocument() == nullptr) return;
    std::unique_ptr<Form_ZhuDaYang>& form = ColumnLibrarySlot();
    if (form == nullptr) form = std::make_unique<Form_ZhuDaYang>();
    sys::Application* app = GetHostApplication();
    HWND main = app != nullptr ? app->GetMainWindow() : nullptr;
    form->TakeFirstSize(main);
    form->ShowModeless(main);
    // The detail shown while the window loaded was fitted to a view not yet laid out.
    if (form->currentEntry != nullptr && form->editorCanvas.Window() != nullptr) {
        form->editorCanvas.ZoomExtents();
        form->editorCanvas.Redraw();
    }
}

void ResetColumnLibraryWindow(bool close) {
    if (Form_ZhuDaYang* form = ColumnLibrarySlot().get()) form->ResetView(close);
}

} // namespace pellimor
