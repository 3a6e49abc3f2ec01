#include "plugins/korvath/forms/roof_ban_form.h"

#include <algorithm>
#include <string>

#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/forms/cover_bar_commands.h"
#include "plugins/korvath/forms/roof_slab_commands.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/roof/roof_typed_number.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/roof_slab_settings_file.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/ui_scale.h"

namespace korvath {

namespace {

constexpr int kTextCapacity = 255;
constexpr const wchar_t* kPageTexts[] = {L"面筋", L"底筋", L"盖筋"};
constexpr const wchar_t* kNameHint = L"支持格式：Ban1+ 名称-编号自增1;";
constexpr const wchar_t* kSpecHint = L"支持格式：级别直径间距,C8/10@200【XY向一样】；C8@200 C6@150【X向 Y向】;";
constexpr const wchar_t* kThicknessHint = L"支持格式：数字；支持范围：50-500;";
constexpr const wchar_t* kCoverSpecHint = L"支持格式：级别直径间距,C8@200;";
constexpr const wchar_t* kLengthHint = L"支持格式：数字；支持范围：0-10000;";

struct PageLayout {
    int rows;
    const wchar_t* labels[4];
    const wchar_t* hints[4];
    int buttons;
    const wchar_t* buttonTexts[3];
};

constexpr PageLayout kLayouts[] = {
    {2, {L"名称", L"规格"}, {kNameHint, kSpecHint}, 2, {L"拉通布置", L"分块布置"}},
    {3, {L"名称", L"规格", L"板厚"}, {kNameHint, kSpecHint, kThicknessHint}, 3, {L"点布", L"多点布置", L"批量布置"}},
    {4, {L"名称", L"规格", L"左端", L"右端"}, {kNameHint, kCoverSpecHint, kLengthHint, kLengthHint}, 2,
     {L"绘制", L"梁布"}},
};

std::wstring BoxText(ui::TextBox& box) {
    return TextBoxText(box, kTextCapacity);
}

} // namespace

RoofBanForm::RoofBanForm() = default;

RoofBanForm::~RoofBanForm() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void RoofBanForm::Initialize(bool formworkEdition) {
    if (initialized_) return;
    initialized_ = true;
    formworkEdition_ = formworkEdition;
    if (!formworkEdition) {
        tabs.Selecting = ui::MakeEventHandler(this, &RoofBanForm::OnTabSelecting);
        tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &RoofBanForm::OnTabChanged);
        AddChild(&tabs);
    }
    for (int p = 0; p < kPageCount; ++p) {
        if (!HasPage(p)) continue;
        Page& page = pages_[p];
        const PageLayout& layout = kLayouts[p];
        for (int row = 0; row < layout.rows; ++row) {
            if (formworkEdition && row == kSpec) continue;
            page.hasRow[row] = true;
            page.labels[row].SetText(layout.labels[row]);
            ui::TextBox& box = page.boxes[row];
            box.SetFont(kSidePanelFont, kSidePanelFontPoints);
            box.EditFinished = ui::MakeEventHandler(this, &RoofBanForm::OnBoxEdited);
            box.MouseHover = ui::MakeEventHandler(this, &RoofBanForm::OnHintEnter);
            box.MouseLeave = ui::MakeEventHandler(this, &RoofBanForm::OnHintLeave);
            page.box.AddChild(&page.labels[row]);
            page.box.AddChild(&box);
        }
        page.buttonCount = layout.buttons;
        for (int i = 0; i < layout.buttons; ++i) {
            page.buttons[i].SetText(layout.buttonTexts[i]);
            page.buttons[i].Click = ui::MakeEventHandler(this, &RoofBanForm::OnButtonClick);
            page.box.AddChild(&page.buttons[i]);
        }
        AddChild(&page.box);
    }
    SetText(L"屋面板");
}

bool RoofBanForm::HasPage(int page) const {
    return page >= 0 && page < kPageCount && (!formworkEdition_ || page == kBottomPage);
}

ui::TextBox* RoofBanForm::Box(int page, int row) {
    if (!HasPage(page) || row < 0 || row >= 4 || !pages_[page].hasRow[row]) return nullptr;
    return &pages_[page].boxes[row];
}

ui::Button* RoofBanForm::PageButton(int page, int index) {
    if (!HasPage(page) || index < 0 || index >= pages_[page].buttonCount) return nullptr;
    return &pages_[page].buttons[index];
}

LRESULT RoofBanForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kTopBarRecord:
    case kBottomBarRecord:
        if (lParam != 0)
            TakeSlabRecord(message == kTopBarRecord ? kTopPage : kBottomPage, reinterpret_cast<RoofSlabBarSet*>(lParam));
        break;
    case kCoverBarData:
        if (lParam != 0) FillCoverData(reinterpret_cast<RoofCoverBarSet*>(lParam));
        break;
    case kCoverBarName:
        if (lParam != 0) TakeCoverName(reinterpret_cast<RoofCoverBarSet*>(lParam));
        break;
    case WM_DESTROY:
        // Without an open project there is no file to write.
        if (!SaveRecords() && !SettingsXmlPath(L"屋面板设置", nullptr).empty())
            if (sys::Application* app = sys::AppInstance())
                app->ShowMessage(L"屋面板设置保存失败，原文件未改动。", L"屋面板设置", MB_OK | MB_ICONWARNING);
        break;
    default:
        break;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

void RoofBanForm::OnLoad() {
    if (!BeginLoad()) return;
    LoadRecords();
    ui::Form::OnLoad();
}

void RoofBanForm::LoadRecords() {
    SetText(L"屋面板");
    const RoofSlabSettings& settings = ModuleRoofSlabSettings();
    topBars = settings.topBars;
    bottomBars = settings.bottomBars;
    coverBars = settings.coverBars;
    ShowRecords();
    if (formworkEdition_) return;
    if (tabs.GetTabCount() == 0)
        for (const wchar_t* text : kPageTexts)
            tabs.AddTab(text);
    pages_[kTopPage].box.Show();
    pages_[kBottomPage].box.Hide();
    pages_[kCoverPage].box.Hide();
}

bool RoofBanForm::SaveRecords() {
    RoofSlabSettings& settings = ModuleRoofSlabSettings();
    settings.topBars = topBars;
    settings.bottomBars = bottomBars;
    settings.coverBars = coverBars;
    return SaveRoofSlabSettings();
}

void RoofBanForm::ShowRecords() {
    for (int page = 0; page < kPageCount; ++page)
        for (int row = 0; row < 4; ++row)
            ShowRow(page, row);
}

void RoofBanForm::ShowRow(int page, int row) {
    ui::TextBox* box = Box(page, row);
    if (box == nullptr) return;
    std::wstring text;
    if (page == kCoverPage) {
        switch (row) {
        case kName: text = coverBars.number; break;
        case kSpec: text = coverBars.FormatBars(); break;
        case kLeftEnd: text = std::to_wstring(coverBars.leftLength); break;
        default: text = std::to_wstring(coverBars.rightLength); break;
        }
    } else {
        const RoofSlabBarSet& record = page == kTopPage ? topBars : bottomBars;
        switch (row) {
        case kName: text = record.number; break;
        case kSpec: text = record.FormatBars(0); break;
        default: text = std::to_wstring(record.thickness); break;
        }
    }
    box->SetText(text.c_str());
}

void RoofBanForm::FinishEdit(ui::TextBox& box) {
    OnBoxEdited(&box, nullptr);
}

void RoofBanForm::OnBoxEdited(ui::Control* sender, void*) {
    for (int p = kTopPage; p <= kBottomPage; ++p) {
        RoofSlabBarSet& record = p == kTopPage ? topBars : bottomBars;
        if (sender == Box(p, kName)) record.number = BoxText(*Box(p, kName));
        if (sender == Box(p, kSpec)) record.ParseBars(BoxText(*Box(p, kSpec)), 0);
    }
    // The numbers go to the records' setters, which hold them to what they keep; nothing said.
    if (sender == Box(kBottomPage, kThickness))
        bottomBars.SetThickness(TypedWholeNumber(BoxText(*Box(kBottomPage, kThickness))));
    if (sender == Box(kCoverPage, kLeftEnd))
        coverBars.SetLength(TypedWholeNumber(BoxText(*Box(kCoverPage, kLeftEnd))), 1);
    if (sender == Box(kCoverPage, kRightEnd))
        coverBars.SetLength(TypedWholeNumber(BoxText(*Box(kCoverPage, kRightEnd))), 2);
    if (sender == Box(kCoverPage, kName)) coverBars.number = BoxText(*Box(kCoverPage, kName));
    if (sender == Box(kCoverPage, kSpec)) coverBars.ParseBars(BoxText(*Box(kCoverPage, kSpec)));
    // The edited box shows what its record took, or kept. The others stay as they are: the
    // cover page's name box holds the pattern advanced by the members named from it, which
    // its record does not keep.
    for (int p = 0; p < kPageCount; ++p)
        for (int row = 0; row < 4; ++row)
            if (sender != nullptr && sender == Box(p, row)) ShowRow(p, row);
}

void RoofBanForm::TakeSlabRecord(int page, RoofSlabBarSet* out) {
    RoofSlabBarSet& record = page == kTopPage ? topBars : bottomBars;
    ui::TextBox* box = Box(page, kName);
    if (out == nullptr || box == nullptr) return;
    std::wstring pattern = BoxText(*box);
    RoofSlabBarSet copy = record;
    copy.number = notation::ExpandAutoNumber(pattern);
    box->SetText(pattern.c_str());
    record.number = pattern;
    *out = std::move(copy);
}

void RoofBanForm::FillCoverData(RoofCoverBarSet* pick) {
    if (pick == nullptr || !HasPage(kCoverPage)) return;
    if (pick->bars.spec.DiameterMm() == 0) pick->ParseBars(BoxText(*Box(kCoverPage, kSpec)));
    if (pick->leftLength == 0) {
        // A box not yet left is read as a left one is.
        pick->SetLength(TypedWholeNumber(BoxText(*Box(kCoverPage, kLeftEnd))), 1);
        pick->SetLength(TypedWholeNumber(BoxText(*Box(kCoverPage, kRightEnd))), 2);
    }
}

void RoofBanForm::TakeCoverName(RoofCoverBarSet* pick) {
    ui::TextBox* box = Box(kCoverPage, kName);
    if (pick == nullptr || box == nullptr) return;
    std::wstring pattern = BoxText(*box);
    pick->number = notation::ExpandAutoNumber(pattern);
    box->SetText(pattern.c_str());
}

void RoofBanForm::OnSize(int width, int height) {
    const double s = ui::UiScale();
    const int margin = static_cast<int>(4 * s);
    const int W = std::max(width, 200) - 2 * margin;
    int strip = 0;
    if (!formworkEdition_) {
        const RECT display = tabs.AdjustRect(W, height);
        strip = std::max(0, static_cast<int>(display.top));
        tabs.SetBounds(0, 5, W, strip);
    }
    const int line = std::max(Box(kBottomPage, kName)->GetLineHeight(), 1);
    const int rowHeight = MulDiv(line, 13, 10);
    const int buttonHeight = MulDiv(line, 16, 10);
    const int label = static_cast<int>(30 * s);
    const int inset = static_cast<int>(5 * s);
    const int gap = static_cast<int>(1 * s);
    const int rowGap = static_cast<int>(8 * s);
    const int pad = static_cast<int>(3 * s);
    const int boxWidth = std::max(1, width - (label + 2 * margin + inset + 10));
    const int top = strip + 6;
    for (int p = 0; p < kPageCount; ++p) {
        if (!HasPage(p)) continue;
        Page& page = pages_[p];
        int y = kSidePanelFirstRowY;
        for (int row = 0; row < 4; ++row) {
            if (!page.hasRow[row]) continue;
            page.labels[row].SetBounds(margin + inset, y, label, rowHeight);
            page.boxes[row].SetBounds(margin + inset + label, y, boxWidth, rowHeight);
            y += rowHeight + rowGap;
        }
        const int n = std::max(page.buttonCount, 1);
        const int each = std::max(1, (W - static_cast<int>(10 * s) - n * gap) / n);
        for (int i = 0; i < page.buttonCount; ++i)
            page.buttons[i].SetBounds(margin + inset + i * (each + gap), y, each, buttonHeight);
        y += buttonHeight;
        page.box.SetBounds(margin, top, W, y + rowGap + pad);
    }
}

void RoofBanForm::OnTabSelecting(ui::Control*, void*) {
    for (Page& page : pages_)
        page.box.Hide();
}

void RoofBanForm::OnTabChanged(ui::Control*, void*) {
    const int tab = tabs.GetSelectedIndex();
    if (tab >= 0 && tab < kPageCount) pages_[tab].box.Show();
}

void RoofBanForm::OnHintEnter(ui::Control* sender, void*) {
    for (int p = 0; p < kPageCount; ++p)
        for (int row = 0; row < kLayouts[p].rows; ++row)
            if (sender == Box(p, row)) sys::ShowHostPrompt(kLayouts[p].hints[row]);
}

void RoofBanForm::OnHintLeave(ui::Control*, void*) {
    sys::ShowHostPrompt(L"");
}

void RoofBanForm::OnButtonClick(ui::Control* sender, void*) {
    sys::Application* app = sys::AppInstance();
    if (app == nullptr || app->GetDocument() == nullptr) return;
    for (int p = 0; p < kPageCount; ++p)
        for (int i = 0; i < pages_[p].buttonCount; ++i)
            if (sender == &pages_[p].buttons[i]) {
                SetRoofSlabFormWindow(Hwnd());
                if (p == 0) {
                    app->GetDocument()->RunCommand(i == 0 ? LayTopBarsThrough : ConvertRoofsToTopBars);
                    return;
                }
                if (p == 1) {
                    app->GetDocument()->RunCommand(i == 0 ? LayBottomBarsAtPoint
                                                          : (i == 1 ? LayBottomBarsByOutline : LayBottomBarsInRange));
                    return;
                }
                app->GetDocument()->RunCommand(i == 0 ? DrawCoverBar : LayCoverBarsOnBeams);
                return;
            }
}

} // namespace korvath
