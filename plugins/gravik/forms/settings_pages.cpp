/*
 * Two property grid pages edit copies of the slab settings: LoadPage copies the module's record
 * into the page, the grid rows change that copy, and ApplyPage copies it back and then calls
 * KeptSlabSettingsEdited. The project page adds a schematic beside the grid, chosen by the caption
 * of the selected row, whose value callbacks read and write the same copy as the rows. The floor
 * page takes its floor from GetPage, so that call has to come before LoadPage and ApplyPage, which
 * use the kept handle as their key.
 */
#include "plugins/gravik/forms/settings_pages.h"

#include <cfloat>
#include <cwchar>
#include <string>

#include "plugins/gravik/settings/slab_settings_file.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace gravik {

namespace {

// Each id is a slot number of SketchSlot plus 106, so the schematic 109 shows slot 3.
constexpr int kAnchorageSketch = 107, kSupportHookSketch = 108, kMidSlabHookSketch = 109;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kCaptionLimit = 19;
// A sketch text whose 8-bit form does not fit in 19 bytes is taken as empty.
constexpr std::size_t kSketchBytes = 19;
// The byte count of a text depends on the machine's code page: under 936 a Chinese character takes
// two of the 19 bytes.
constexpr UINT kSystemCodePage = CP_ACP;
constexpr std::int32_t kThinnestFloorSlab = 50, kThickestFloorSlab = 999, kFloorSlabFallback = 100;

// Points into s itself, so a write through the result changes the working copy; an unknown slot
// gives null, which both callers test.
std::wstring* SketchSlot(SlabProjectSettings& s, std::uint16_t slot) {
    switch (slot) {
    case 1: return &s.Anchorage;
    case 2: return &s.SupportHook;
    case 3: return &s.MidSlabHook;
    default: return nullptr;
    }
}

} // namespace

// The rows are given the address of working, so LoadPage assigns into that object and must not
// replace it by another.
BanSetting::SettingForm::SettingForm()
    : top{{kGongChengRows[0], 0, &working, this}, {kGongChengRows[1], 1, &working, this},
          {kGongChengRows[2], 2, &working, this}, {kGongChengRows[3], 3, &working, this},
          {kGongChengRows[4], 4, &working, this}, {kGongChengRows[5], 5, &working, this},
          {kGongChengRows[6], 6, &working, this}},
      diJin(L"底筋", kDiJinRows, &working, this), gaiJin(L"盖筋", kGaiJinRows, &working, this),
      fenBuJin(L"分布筋", kFenBuJinRows, &working, this), wenDuJin(L"温度筋", kWenDuJinRows, &working, this) {
    SetText(L"板");
    grid.SetFont(L"宋体", 10);
    split.SetOrientation(1);
    split.SetSplitPercent(30);
    split.AddChild(&grid);
    split.AddChild(&sketch);
    AddChild(&split);
    for (GongChengBgValue& row : top) grid.AddProperty(&row);
    grid.AddProperty(&diJin);
    grid.AddProperty(&gaiJin);
    grid.AddProperty(&fenBuJin);
    grid.AddProperty(&wenDuJin);
    grid.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingForm::OnSelectedPropertyChanged);
}

BanSetting::SettingForm::~SettingForm() {
    // The document was loaded with this form as its callback argument, so it is let go while
    // working still exists.
    sketch.ReleaseDocument();
}

void BanSetting::SettingForm::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    split.SetBounds(0, 0, width, height);
}

void BanSetting::SettingForm::OnLoad() {
    ui::Form::OnLoad();
    ShowSketchFor(L"");
}

void BanSetting::SettingForm::RepaintSketch() {
    // InvalidateRect with a null window would invalidate every window on the screen, hence the
    // test.
    if (sketch.Hwnd() != nullptr) InvalidateRect(sketch.Hwnd(), nullptr, FALSE);
}

void BanSetting::SettingForm::ShowSketchFor(const wchar_t* caption) {
    // The cut cannot make a wrong match, since the three captions compared below have two or four
    // characters.
    const std::wstring name = std::wstring(caption != nullptr ? caption : L"").substr(0, kCaptionLimit);
    int id = 0;
    if (name == L"锚固") id = kAnchorageSketch;
    if (name == L"支座弯钩") id = kSupportHookSketch;
    if (name == L"板中弯钩") id = kMidSlabHookSketch;
    shownSketch = id;
    if (id == 0) {
        sketch.SetDocument(nullptr, nullptr, kWhite, 0);
        return;
    }
    sketch.LoadDocument(sys::ModuleInstance(), id, L"TEXT", &SettingForm::GetSketchValue, &SettingForm::SetSketchValue,
                        this, kWhite);
}

void BanSetting::SettingForm::OnSelectedPropertyChanged(ui::Control*, void* property) {
    // The zeroed buffer leaves an empty caption when no row is selected, and that clears the
    // canvas.
    wchar_t caption[ui::PropertyGrid::kTextCapacity] = {};
    if (property != nullptr) static_cast<ui::PropertyGrid::Property*>(property)->GetName(caption);
    ShowSketchFor(caption);
}

int BanSetting::SettingForm::GetSketchValue(std::uint16_t slot, void* form, wchar_t* buffer) {
    if (form == nullptr || buffer == nullptr) return 0;
    const std::wstring* value = SketchSlot(static_cast<SettingForm*>(form)->working, slot);
    if (value == nullptr) return 0;
    return ui::PropertyGrid::Property::PutText(buffer, value->c_str());
}

// The answer of StoreSketchValue is dropped here: a refused edit leaves the old formula in working
// without a message.
void BanSetting::SettingForm::SetSketchValue(std::uint16_t slot, const wchar_t* text, void* form,
                                             ui::ShapeControl::ManageShape*) {
    if (form != nullptr) static_cast<SettingForm*>(form)->StoreSketchValue(slot, text, 1);
}

bool BanSetting::SettingForm::StoreSketchValue(std::uint16_t slot, const wchar_t* text, int mode) {
    std::wstring* target = SketchSlot(working, slot);
    if (target == nullptr || text == nullptr || mode != 1) return false;
    // The evaluator reads the text as the 8-bit form would give it back: a text too long for
    // that form evaluates as empty, which fails.
    std::wstring checked = text;
    // The count includes the terminating null because the length is given as -1, so a text of 19
    // bytes returns 20 and still fits; 0 means the conversion failed.
    const int bytes = WideCharToMultiByte(kSystemCodePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0 || static_cast<std::size_t>(bytes - 1) > kSketchBytes) checked.clear();
    sys::ExpressionVariables variables;
    // The value 1 merely lets the names resolve, as the result is thrown away: max(w/2,5*d) gives
    // 5 and passes, while a name outside this list fails.
    for (const char* name : {"w", "zzk", "d", "labe", "h"}) sys::SetExpressionVariable(variables, name, 1.0);
    if (sys::EvaluateExpression(variables, checked.c_str(), &sys::ExpressionBuiltinFunction) == DBL_MAX) return false;
    *target = text;
    // The grid row shows the same string, so it has to be painted again after an edit made in the
    // sketch.
    if (grid.Hwnd() != nullptr) InvalidateRect(grid.Hwnd(), nullptr, FALSE);
    return true;
}

BanSetting::BanSetting() = default;

ui::Form* BanSetting::GetPage(int isFloor, std::uint64_t) {
    return isFloor != 0 ? nullptr : &form;
}

void BanSetting::LoadPage(ui::Form* page) {
    if (page == &form) form.working = ModuleSlabProjectSettings();
}

void BanSetting::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    // The record is written before the call below, so whatever that call reads already holds the
    // new values.
    ModuleSlabProjectSettings() = form.working;
    KeptSlabSettingsEdited();
}

BanLCSetting::SettingLCForm::SettingLCForm() {
    SetText(L"板");
    grid.SetFont(L"宋体", 10);
    AddChild(&grid);
    grid.AddProperty(&thickness);
}

void BanLCSetting::SettingLCForm::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    grid.SetBounds(0, 0, width, height);
}

int BanLCSetting::SettingLCForm::BanHou::GetName(wchar_t* buffer) {
    return PutText(buffer, L"板厚");
}

int BanLCSetting::SettingLCForm::BanHou::GetValue(wchar_t* buffer) {
    return PutText(buffer, std::to_wstring(working.Thickness).c_str());
}

bool BanLCSetting::SettingLCForm::BanHou::SetValue(const wchar_t* text) {
    // The leading whole number; one outside 50..999 (a text without digits too) stores 100,
    // without a word.
    const std::int32_t v = sys::ReadImeLeadingInt32(text != nullptr ? text : L"");
    working.Thickness = v < kThinnestFloorSlab || v > kThickestFloorSlab ? kFloorSlabFallback : v;
    return true;
}

BanLCSetting::BanLCSetting() = default;

ui::Form* BanLCSetting::GetPage(int isFloor, std::uint64_t floorHandle) {
    if (isFloor == 0) return nullptr;
    // One form serves all floors, so this handle decides which floor the next LoadPage and
    // ApplyPage touch.
    form.floorId = floorHandle;
    return &form;
}

void BanLCSetting::LoadPage(ui::Form* page) {
    // A floor without a record yet reads as the default one, with a thickness of 100.
    if (page == &form) form.thickness.working = ModuleSlabFloorSettings()[form.floorId];
}

void BanLCSetting::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    // The whole floor record goes back, the bottom bar table with it, under this one floor's key.
    ModuleSlabFloorSettings()[form.floorId] = form.thickness.working;
    KeptSlabSettingsEdited();
}

BanSetting& ModuleBanSetting() {
    static BanSetting page;
    return page;
}

BanLCSetting& ModuleBanLCSetting() {
    static BanLCSetting page;
    return page;
}

} // namespace gravik
