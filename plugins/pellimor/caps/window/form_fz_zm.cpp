/*
 * Builds the cap placement panel, lays it out and connects its controls to the shared parameter
 * set and to the document's commands. Choosing a kind loads that kind's schematic, which fetches
 * and stores its values through two static callbacks. Having no object of their own, the callbacks
 * find the form through CapPlacementSlot, the single owner that ShowCapPlacement fills and
 * DestroyCapPlacement empties. The buttons change nothing themselves; they hand a command to the
 * open document.
 */
#include "plugins/pellimor/caps/window/form_fz_zm.h"

#include <algorithm>
#include <string>

#include "plugins/pellimor/caps/cap_placement_commands.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// What the schematic hands the value callbacks: the kind + 1, by kind.
int kUserData[5] = {1, 2, 3, 4, 5};
// The schematic's value buffer, terminator included.
constexpr std::size_t kValueBuffer = 256;

// The cast cuts the fraction off: 25 at a scale of 1.25 is 31.25 and gives 31.
int Scaled(float s, double v) { return static_cast<int>(s * v); }

void PlaceFromWindow() { PlaceCapCommand(); }

} // namespace

// The set is held by reference, so what is typed here remains after the form is gone.
Form_FZ_ZM::Form_FZ_ZM() : parameters(CurrentCapPlacementParameters()) {
    SetText(L"柱帽放置");
    place.SetText(L"放置");
    remove.SetText(L"删除");
    edit.SetText(L"编辑");
    // An entry's position is its kind: the index picks the schematic and goes to SetKind, so this
    // order must match kSchematics.
    for (const wchar_t* kind : {L"单倾角柱帽", L"变倾角柱帽", L"托板柱帽", L"倾角联托板柱帽", L"笼式柱帽"})
        kinds.AddItem(kind);
    // Selected before SelectedIndexChanged is connected, so building the form can't reach
    // OnKindChanged and alter the kind in the shared set.
    kinds.SetSelectedIndex(0);
    place.Click = ui::MakeEventHandler(this, &Form_FZ_ZM::OnPlaceClicked);
    remove.Click = ui::MakeEventHandler(this, &Form_FZ_ZM::OnRemoveClicked);
    edit.Click = ui::MakeEventHandler(this, &Form_FZ_ZM::OnEditClicked);
    kinds.SelectedIndexChanged = ui::MakeEventHandler(this, &Form_FZ_ZM::OnKindChanged);
    group.AddChild(&schematic);
    group.AddChild(&place);
    group.AddChild(&remove);
    group.AddChild(&edit);
    group.AddChild(&kinds);
    AddChild(&group);
    AddChild(&tabs);
}

Form_FZ_ZM::~Form_FZ_ZM() {
    // The native window goes first, while the child controls, which are members, still exist. The
    // handle is null if the form was never shown.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_FZ_ZM::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"柱帽放置");
    // A new native window shows the first kind's schematic; the list and the set keep theirs.
    LoadSchematic(0);
    tabs.AddTab(L"柱帽放置");
}

// The kind must be 0 to 4, as it indexes two arrays unchecked. The schematic is given a pointer
// into kUserData, not a number, so that array has to have static lifetime.
void Form_FZ_ZM::LoadSchematic(int kind) {
    schematic.LoadDocument(sys::ModuleInstance(), kSchematics[kind], L"TEXT", &Form_FZ_ZM::GetValueText,
                           &Form_FZ_ZM::SetValueText, &kUserData[kind], kWhite);
}

void Form_FZ_ZM::OnKindChanged(ui::Control*, void*) {
    const int index = kinds.GetSelectedIndex();
    // A list without a selection gives a negative index, which must not reach the arrays.
    if (index < 0 || index > 4) return;
    LoadSchematic(index);
    parameters.SetKind(index);
}

// The group takes 32 % of the height less 20, and inside it the schematic ends at g - 27 (at scale
// 1), where the row of buttons begins.
void Form_FZ_ZM::OnSize(int w, int h) {
    if (h == 0) return;
    const float s = ui::UiScale();
    const int t = tabs.AdjustRect(w, h).top;
    tabs.SetBounds(0, 0, w, t);
    const int g = static_cast<int>((h - 20) * 0.32);
    group.SetBounds(0, t, w, g);
    schematic.SetBounds(Scaled(s, 5), Scaled(s, 20), w - Scaled(s, 10), g - Scaled(s, 47));
    // 38 is the sum of the gaps in the bottom row, and the list takes two of the five shares. At
    // scale 1 and w = 338, a is 60: the list spans 4 to 124, edit 134 to 194, remove 204 to 264
    // and place 274 to 334, leaving 4 at the right.
    const int a = static_cast<int>((w - 38 * s) / 5);
    const int d = Scaled(s, 25);
    int listWidth = 0, listHeight = 0;
    kinds.GetClientSize(&listWidth, &listHeight);
    kinds.SetBounds(Scaled(s, 4), g - static_cast<int>(1.2 * listHeight), 2 * a, d);
    const int y = g - Scaled(s, 27);
    edit.SetBounds(Scaled(s, 14) + 2 * a, y, a, d);
    remove.SetBounds(Scaled(s, 24) + 3 * a, y, a, d);
    place.SetBounds(Scaled(s, 34) + 4 * a, y, a, d);
    // Has to follow SetBounds, so that the drawing is fitted to the new size.
    schematic.ZoomExtents();
}

void Form_FZ_ZM::OnPlaceClicked(ui::Control*, void*) {
    // Without an open document the click does nothing.
    if (sys::Document* document = OpenDocument()) document->RunCommand(&PlaceFromWindow);
}

void Form_FZ_ZM::OnRemoveClicked(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(&RemoveCapCommand);
}

void Form_FZ_ZM::OnEditClicked(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(&EditCapCommand);
}

// Returns the length without the terminator. Text beyond 255 characters is cut to leave room for
// it, and the buffer must hold 256. When 0 is returned for a missing argument or form, the buffer
// isn't written.
int Form_FZ_ZM::GetValueText(std::uint16_t id, void* userData, wchar_t* buffer) {
    if (userData == nullptr || buffer == nullptr || CapPlacementSlot() == nullptr) return 0;
    const std::wstring text = CapPlacementSlot()->parameters.ValueText(id, *static_cast<const int*>(userData));
    const std::size_t n = std::min(text.size(), kValueBuffer - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

void Form_FZ_ZM::SetValueText(std::uint16_t id, const wchar_t* text, void* userData, ui::ShapeControl::ManageShape*) {
    if (userData == nullptr || CapPlacementSlot() == nullptr) return;
    const int kind = *static_cast<const int*>(userData);
    // A refused dimension is said on the prompt line; the schematic then shows the kept one.
    CapPlacementSlot()->parameters.SetValueText(id, text, kind);
}

// Returned by reference so that callers can fill or empty the owner itself. It is empty until the
// first ShowCapPlacement.
std::unique_ptr<Form_FZ_ZM>& CapPlacementSlot() {
    static std::unique_ptr<Form_FZ_ZM> form;
    return form;
}

LRESULT ShowCapPlacement() {
    // The form is made before the editor is looked up, so it exists even after a call that answers
    // 0, and the next call shows that same form.
    if (CapPlacementSlot() == nullptr) CapPlacementSlot() = std::make_unique<Form_FZ_ZM>();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return 0;
    return editor->ShowPanel(CapPlacementSlot().get());
}

Form_FZ_ZM* CapPlacementForm() { return CapPlacementSlot().get(); }

// reset clears the pointer before it deletes the form, so a value callback arriving during
// destruction finds an empty slot and returns. A later ShowCapPlacement makes a new form.
void DestroyCapPlacement() { CapPlacementSlot().reset(); }

} // namespace pellimor
