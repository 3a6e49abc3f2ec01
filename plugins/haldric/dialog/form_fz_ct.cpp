/*
 * Builds the two-page cap dialog, lays it out to the panel's size and turns button clicks into
 * document commands. One function-local slot holds the dialog: the ribbon callback fills it on
 * first use and ClosePlacementForm empties it. Typed values travel from a schematic through the
 * static callbacks into PlacementValues, which the dialog refers to but does not own. The window
 * can be destroyed and made again while the object stays, so the setup that belongs to a window is
 * tied to loadedFor_ and runs once per window.
 */
#include "plugins/haldric/dialog/form_fz_ct.h"

#include <memory>

#include "platform/dialogs/message_box.h"
#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/placement/cap_placement_commands.h"
#include "plugins/haldric/placement/schematic_values.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/ui/control/ui_scale.h"

namespace haldric {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::unique_ptr<Form_FZ_CT>& FormSlot() {
    static std::unique_ptr<Form_FZ_CT> form;
    return form;
}

// The fraction is cut off, not rounded: at a scale of 1.5, 25 gives 37.
int Scaled(float s, float v) { return static_cast<int>(s * v); }

} // namespace

Form_FZ_CT::Form_FZ_CT() : values(CurrentPlacementValues()) {
    SetText(L"承台放置");
    threePilePlace.SetText(L"放置");
    threePileHistory.SetText(L"历史承台");
    hexPlace.SetText(L"放置");
    hexHistory.SetText(L"历史承台");
    hexTwoPoints.SetText(L"两点放置");
    threePilePlace.Click = ui::MakeEventHandler(this, &Form_FZ_CT::OnPlaceThreePileClick);
    threePileHistory.Click = ui::MakeEventHandler(this, &Form_FZ_CT::OnThreePileHistoryClick);
    hexPlace.Click = ui::MakeEventHandler(this, &Form_FZ_CT::OnPlaceHexagonClick);
    hexHistory.Click = ui::MakeEventHandler(this, &Form_FZ_CT::OnHexagonHistoryClick);
    hexTwoPoints.Click = ui::MakeEventHandler(this, &Form_FZ_CT::OnTwoPointHexagonClick);
    tabs.Selecting = ui::MakeEventHandler(this, &Form_FZ_CT::OnTabSelecting);
    tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_FZ_CT::OnTabSelected);
    // Schematics and buttons belong to their page, so hiding a page hides them too, and their
    // bounds in OnSize are page coordinates.
    threePilePage.AddChild(&threePileSchematic);
    threePilePage.AddChild(&threePilePlace);
    threePilePage.AddChild(&threePileHistory);
    hexPage.AddChild(&hexSchematic);
    hexPage.AddChild(&hexPlace);
    hexPage.AddChild(&hexHistory);
    hexPage.AddChild(&hexTwoPoints);
    AddChild(&threePilePage);
    AddChild(&hexPage);
    AddChild(&tabs);
    // The order here is the tab order: OnTabSelected uses the tab index directly as the index into
    // pages.
    pages[0] = &threePilePage;
    pages[1] = &hexPage;
}

// Destroying the window in this body lets WM_DESTROY reach this class's WndProc while its members
// still exist; after the body, virtual calls no longer arrive here.
Form_FZ_CT::~Form_FZ_CT() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT Form_FZ_CT::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows may give a later window the same handle value. Without this reset such a window
    // would pass for loaded and get no tabs.
    if (message == WM_DESTROY) loadedFor_ = nullptr;
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    // Docked in the side panel the window is made without OnLoad.
    if (message == WM_CREATE) OnLoad();
    return result;
}

void Form_FZ_CT::OnLoad() {
    // A second call for the same window must do nothing, or the tabs would be added again and
    // there would be four.
    if (Hwnd() == nullptr || loadedFor_ == Hwnd()) return;
    loadedFor_ = Hwnd();
    SetText(L"承台放置");
    LoadSchematics();
    tabs.AddTab(L"三桩");
    tabs.AddTab(L"六边形");
    pages[0]->Show();
    pages[1]->Hide();
}

void Form_FZ_CT::LoadSchematics() {
    const bool formwork = IsFormworkEdition();
    // The Page address is the context that the callbacks get back, so it has to outlive the loaded
    // document; that is why the Pages are members and not locals.
    threePileSchematic.LoadDocument(sys::ModuleInstance(), formwork ? kFormworkThreePileSchematic : kThreePileSchematic,
                                    L"TEXT", &Form_FZ_CT::GetSchematicValue, &Form_FZ_CT::SetSchematicValue,
                                    &threePileCode_, kWhite);
    hexSchematic.LoadDocument(sys::ModuleInstance(), formwork ? kFormworkHexagonSchematic : kHexagonSchematic, L"TEXT",
                              &Form_FZ_CT::GetSchematicValue, &Form_FZ_CT::SetSchematicValue, &hexCode_, kWhite);
}

void Form_FZ_CT::OnSize(int w, int h) {
    // With h = 0 the page height below would come out as -10.
    if (h == 0) return;
    const float s = ui::UiScale();
    // Each page gets half of what is left after 20 unscaled pixels: h = 620 gives p = 300.
    const int p = static_cast<int>((h - 20) * 0.5);
    int oldWidth = 0, oldHeight = 0;
    threePileSchematic.GetClientSize(&oldWidth, &oldHeight);
    const int t = tabs.AdjustRect(w, h).top;
    tabs.SetBounds(0, 0, w, t);
    pages[0]->SetBounds(0, t, w, p);
    pages[1]->SetBounds(0, t, w, p);
    // At scale 1 and p = 300 the buttons run from 275 to 300, and the schematic from 20 to 275,
    // since its height is 300 - 45 = 255.
    const int buttonTop = p - Scaled(s, 25);
    threePileSchematic.SetBounds(Scaled(s, 5), Scaled(s, 20), w - Scaled(s, 10), p - Scaled(s, 45));
    threePilePlace.SetBounds(w - Scaled(s, 60), buttonTop, Scaled(s, 50), Scaled(s, 25));
    threePileHistory.SetBounds(Scaled(s, 10), buttonTop, Scaled(s, 70), Scaled(s, 25));
    hexSchematic.SetBounds(Scaled(s, 5), Scaled(s, 20), w - Scaled(s, 10), p - Scaled(s, 45));
    hexPlace.SetBounds(w - Scaled(s, 60), buttonTop, Scaled(s, 50), Scaled(s, 25));
    hexHistory.SetBounds(Scaled(s, 10), buttonTop, Scaled(s, 70), Scaled(s, 25));
    hexTwoPoints.SetBounds(static_cast<int>(0.5 * w) - Scaled(s, 35), buttonTop, Scaled(s, 70), Scaled(s, 25));
    int newWidth = 0, newHeight = 0;
    threePileSchematic.GetClientSize(&newWidth, &newHeight);
    // Measuring one schematic is enough because both get the same bounds. Before the first OnLoad
    // nothing is reloaded here, as OnLoad loads the documents itself.
    if (loadedFor_ != nullptr && (newWidth != oldWidth || newHeight != oldHeight)) LoadSchematics();
    threePileSchematic.ZoomExtents();
    hexSchematic.ZoomExtents();
}

void Form_FZ_CT::OnPlaceThreePileClick(ui::Control*, void*) {
    if (sys::Document* document = sys::OpenDocument()) document->RunCommand(PlaceThreePileCap);
}

void Form_FZ_CT::OnPlaceHexagonClick(ui::Control*, void*) {
    if (sys::Document* document = sys::OpenDocument()) document->RunCommand(PlaceHexagonalCap);
}

void Form_FZ_CT::OnTwoPointHexagonClick(ui::Control*, void*) {
    if (sys::Document* document = sys::OpenDocument()) document->RunCommand(PlaceHexagonalCapByTwoPoints);
}

void Form_FZ_CT::OnThreePileHistoryClick(ui::Control*, void*) {
    // One list serves both pages, so it has to be filled before it is shown; otherwise it would
    // still hold the caps of the page used last.
    history.Fill(Form_CT_LS::kThreePile);
    history.ShowAgainst(threePileHistory);
}

void Form_FZ_CT::OnHexagonHistoryClick(ui::Control*, void*) {
    history.Fill(Form_CT_LS::kHexagon);
    history.ShowAgainst(hexHistory);
}

void Form_FZ_CT::OnTabSelecting(ui::Control*, bool*) {
    pages[0]->Hide();
    pages[1]->Hide();
}

void Form_FZ_CT::OnTabSelected(ui::Control*, void*) {
    const int index = tabs.GetSelectedIndex();
    // Any other index, such as the -1 of a tab control without a selection, shows no page and
    // stays out of the two-element array.
    if (index == 0 || index == 1) pages[index]->Show();
}

int Form_FZ_CT::GetSchematicValue(std::uint16_t id, void* page, wchar_t* buffer) {
    if (page == nullptr) return 0;
    const auto* p = static_cast<const Page*>(page);
    // The namespace has to be spelled out: the bare name would find this static member, not the
    // free function.
    return haldric::GetSchematicValue(p->form->values, id, p->code, buffer);
}

void Form_FZ_CT::SetSchematicValue(std::uint16_t id, const wchar_t* text, void* page, ui::ShapeControl::ManageShape*) {
    if (page == nullptr) return;
    auto* p = static_cast<Page*>(page);
    const ui::TypedNumber read = haldric::SetSchematicValue(p->form->values, id, text, p->code);
    // The redraw is requested ahead of the message box, whose own message loop can then paint the
    // schematics while it is open.
    p->form->threePileSchematic.Invalidate();
    p->form->hexSchematic.Invalidate();
    // A refused value interrupts with a box titled with the size's name; a value that was taken
    // but comes with a remark only writes to the prompt.
    if (!read.taken)
        MessageBoxW(p->form->Hwnd(), read.message.c_str(), SchematicSizeName(id, p->code), MB_OK | MB_ICONWARNING);
    else if (!read.message.empty())
        if (sys::Application* app = Host()) app->ShowPrompt(read.message.c_str());
}

Form_FZ_CT* PlacementForm() { return FormSlot().get(); }

void OnPlaceThreePileCap() {
    // The dialog is made before the document is checked, so without an open document it exists but
    // has no window.
    if (!FormSlot()) FormSlot() = std::make_unique<Form_FZ_CT>();
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(FormSlot().get());
}

void ClosePlacementForm() { FormSlot().reset(); }

} // namespace haldric
