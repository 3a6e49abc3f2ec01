#include "plugins/pellimor/library/window/column_library_picks.h"

#include <cstring>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/library/drawing_scale.h"
#include "plugins/pellimor/library/window/form_bi_li.h"
#include "plugins/pellimor/library/window/form_zhu_da_yang.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

constexpr int kCancelled = 0;
constexpr int kPicked = 1;
// An outline closes on a point this near (squared drawing units) to its first corner.
constexpr double kClosingDistanceSquared = 10;

Form_ZhuDaYang* Library() { return ColumnLibrarySlot().get(); }

// Hands the selection over to the window's recognition (wParam 1 to 3).
void HandOver(WPARAM mode) {
    if (Form_ZhuDaYang* form = Library(); form != nullptr && form->Hwnd() != nullptr)
        SendMessageW(form->Hwnd(), Form_ZhuDaYang::kLibraryMessage, mode, 0);
}

void SelectAndHandOver(const wchar_t* prompt, WPARAM mode) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    LibraryPickState& state = LibraryPicks();
    editor->GetCadEntities(state.selection, prompt, nullptr);
    if (state.selection.Status() == kPicked && state.selection.Count() > 0) HandOver(mode);
}

} // namespace

LibraryPickState& LibraryPicks() {
    static LibraryPickState state;
    return state;
}

bool CadTextFilter(sys::CadEntity* item) {
    return item != nullptr && std::strcmp(item->TypeTag(), "text") == 0;
}

bool NonTextFilter(sys::CadEntity* item) {
    return item != nullptr && std::strcmp(item->TypeTag(), "text") != 0;
}

void PickSteelLayerCommand() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    sys::PromptCadEntityResult picked;
    editor->GetCadEntity(picked, L"选择型钢，获取图层", nullptr);
    if (picked.Status() == kCancelled)
        LibraryPicks().steelSectionLayer.clear();
    else if (picked.Status() == kPicked && picked.Item() != nullptr)
        LibraryPicks().steelSectionLayer = picked.Item()->LayerName();
}

void PickCoreStirrupCommand() {
    sys::Editor* editor = sys::OpenEditor();
    Form_ZhuDaYang* form = Library();
    if (editor == nullptr || form == nullptr) return;
    sys::PromptCadEntityResult picked;
    editor->GetCadEntity(picked, L"选择名称", &CadTextFilter);
    const auto* text = picked.Status() == kPicked ? dynamic_cast<const sys::CadText*>(picked.Item()) : nullptr;
    if (text == nullptr) return;
    sys::RebarAltSpacingSpec spec;
    int length = 0;
    spec.ParsePrefix(text->Text().c_str(), &length);
    if (length == 0) return;
    wchar_t shown[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(shown, true);
    form->coreStirrupRow.ShowValue(shown);
    if (form->currentEntry != nullptr)
        if (auto* detail = dynamic_cast<ZhuDaYang*>(form->currentEntry->drawing.get())) detail->coreStirrup = spec;
}

void SelectDetailsCommand() {
    SelectAndHandOver(L"选择大样", Form_ZhuDaYang::kRecognizeBox);
}

void SelectColumnTableCommand() {
    SelectAndHandOver(L"选择柱表", Form_ZhuDaYang::kRecognizeTable);
}

void EncloseDetailCommand() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    LibraryPickState& state = LibraryPicks();
    state.outlinePoints.clear();
    state.pickedTexts.clear();
    sys::PromptCadEntitysResult texts;
    editor->GetCadEntities(texts, L"选择柱大样文字信息", &CadTextFilter);
    for (int n = 0; n < texts.Count(); ++n)
        if (const auto* text = dynamic_cast<const sys::CadText*>(texts.At(n))) state.pickedTexts.push_back(text);

    sys::PromptPointResult point;
    sys::Point3d p;
    bool corner = sys::AskPickedPointPlain(*editor, L"指定柱大样外框起点", point, &p);
    while (corner) {
        state.outlinePoints.emplace_back(p.x, p.y);
        // Each further corner is asked with a rubber line from the last one.
        const sys::Point3d last = p;
        if (!sys::AskPickedPointFrom(*editor, L"指定柱大样外框起点", &last, point, &p)) break;
        const sys::Point2d& first = state.outlinePoints.front();
        const double dx = p.x - first.x, dy = p.y - first.y;
        corner = dx * dx + dy * dy >= kClosingDistanceSquared;
    }
    if (state.outlinePoints.size() < 3) return;
    sys::Bound2d box(state.outlinePoints.front(), state.outlinePoints.front());
    for (const sys::Point2d& p : state.outlinePoints) box.Extend(p);
    editor->GetCadEntitiesInBox(state.selection, box, &NonTextFilter);
    HandOver(Form_ZhuDaYang::kRecognizeOutline);
}

void PickDetailScaleCommand() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    // Any answer but a cancel is the point under the cursor (a pick, a key, a typed text).
    sys::PromptPointResult first;
    editor->GetPointPlain(first, L"选择第一点");
    if (first.Status() == kCancelled) return;
    sys::Point3d p1;
    first.GetPoint(p1);
    sys::PromptPointResult second;
    editor->GetPointFrom(second, L"选择第二点", &p1);
    if (second.Status() == kCancelled) return;
    sys::Point3d p2;
    second.GetPoint(p2);
    Form_BiLi dialog;
    editor->ShowDialog(&dialog);
    if (dialog.GetDialogResult() != Form_BiLi::kConfirmed) return;
    const auto scale = ScaleFromPickedLength({p1.x, p1.y}, {p2.x, p2.y}, dialog.DisplayLength);
    if (!scale) return;
    SetDrawingScale(*scale);
    HandOver(Form_ZhuDaYang::kRefreshScale);
}

void ShowDetailLibraryAgain() {
    if (Form_ZhuDaYang* form = Library(); form != nullptr && form->Hwnd() != nullptr) ShowWindow(form->Hwnd(), SW_SHOW);
}

void RefreshCoreStirrupRow() {
    Form_ZhuDaYang* form = Library();
    if (form == nullptr) return;
    ShowDetailLibraryAgain();
    form->propertyList.Clear();
    for (ShuXinString* row : {&form->nameRow, &form->stirrupRow, &form->coreStirrupRow, &form->topRow,
                              &form->bottomRow, &form->typeRow})
        form->propertyList.AddProperty(row);
    form->propertyList.Invalidate();
}

} // namespace pellimor
