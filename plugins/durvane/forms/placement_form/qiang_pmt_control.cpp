/*
 * Fills the list with one row for each section that has a level on the current floor, and turns a
 * left press on a row into a drawing command. Each row carries its section's index in the
 * building's list as item data, since row numbers and section indices part as soon as a section is
 * skipped. The press selects the row and hands over the command, which reads the selection and the
 * section list again when it runs. So RefreshSections must set the data, and the selection must be
 * made before the command starts. The button opens the section form through a slot shared by the
 * module.
 */
#include "plugins/durvane/forms/placement_form/qiang_pmt_control.h"

#include <cwchar>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "plugins/durvane/commands/placement/place_walls_by_points.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/module_forms.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/qiang_pmt_form.h"
#include "plugins/durvane/sections/section_table.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/apply_wall_type.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/control/event_args.h"

namespace durvane {

namespace {

constexpr int kListFontPoints = 12;
// LB_ITEMFROMPOINT answers the nearest item with the high word set for a point outside the
// items; such answers, and errors, are no item.
constexpr LRESULT kNoItemFrom = 1000;

} // namespace

QiangPmt_Control::QiangPmt_Control() {
    // The handlers are bound to this object and its own members, so the page must outlive any
    // event its list or button can still fire.
    sectionList.SetFont(kFormFont, kListFontPoints);
    button.SetText(L"剖面图");
    sectionList.MouseDown = ui::MakeEventHandler(this, &QiangPmt_Control::OnListMouseDown);
    button.Click = ui::MakeEventHandler(this, &QiangPmt_Control::OnSectionFormButton);
    AddChild(&sectionList);
    AddChild(&button);
}

QiangPmt_Control::~QiangPmt_Control() = default;

// The list leaves a strip at the bottom for the button, which ends 10 scaled units before the
// right edge. At a scale of 1 and a size of 300 by 400, the list is 290 by 375 and the button
// starts at (220, 375).
void QiangPmt_Control::OnSize(int width, int height) {
    sectionList.SetBounds(0, 0, width - 10, height - Scaled(25));
    button.SetBounds(width - Scaled(80), height - Scaled(25), Scaled(70), Scaled(25));
}

std::wstring SectionItemText(const std::wstring& name, int thickness) {
    wchar_t text[50] = {};
    std::swprintf(text, 50, L"%ls %d", name.c_str(), thickness);
    return text;
}

void QiangPmt_Control::RefreshSections() {
    sectionList.Clear();
    sys::Database* database = OpenDatabase();
    // Without an open database the floor is 0, and the sections are still asked for a level on it.
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    std::vector<SectionFloor> floors;
    FillSectionFloors(floors);
    const SectionList& sections = CurrentSectionList();
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const WallSectionLevel* level = sections[i].LevelOfFloor(floor, floors);
        // A skipped section leaves no gap in the list: if section 1 of 0, 1 and 2 has no level
        // here, row 1 shows section 2 and its data is 2.
        if (level == nullptr) continue;
        sectionList.AddLines(SectionItemText(sections[i].name, level->thickness).c_str());
        // The row just added is taken to be the last one; the data and the height below go to it.
        const int item = sectionList.GetCount() - 1;
        // The item's data is the section's place in the building's list.
        if (sectionList.Hwnd() != nullptr)
            SendMessageW(sectionList.Hwnd(), LB_SETITEMDATA, static_cast<WPARAM>(item), static_cast<LPARAM>(i));
        sectionList.SetItemHeight(item, Scaled(20));
    }
}

void QiangPmt_Control::OnListMouseDown(ui::Control*, void* args) {
    const auto* mouse = static_cast<const ui::MouseEventArgs*>(args);
    if (mouse == nullptr || mouse->button != 1 || sectionList.Hwnd() == nullptr) return;
    const LRESULT hit = SendMessageW(sectionList.Hwnd(), LB_ITEMFROMPOINT, 0,
                                     MAKELPARAM(static_cast<WORD>(mouse->x), static_cast<WORD>(mouse->y)));
    // Without this test a press on the empty space under the rows would draw with the nearest
    // section.
    if (hit < 0 || hit >= kNoItemFrom) return;
    sectionList.SetSelectedIndex(static_cast<int>(hit));
    // The command takes no argument, so the selection made above is what tells it which section
    // was pressed.
    if (sys::Document* document = OpenDocument()) document->RunCommand(DrawWallFromSectionCommand);
}

// One section form at a time: a shown one stays, a hidden one goes and a new one is built
// from the current building's list.
void QiangPmt_Control::OnSectionFormButton(ui::Control*, void*) {
    std::unique_ptr<ui::Form>& slot = ModuleWallForms().sectionForm;
    if (slot != nullptr && slot->Hwnd() != nullptr && slot->IsVisible()) return;
    // A window that still exists is closed before its form object is destroyed by the reset.
    if (slot != nullptr && slot->Hwnd() != nullptr) slot->Close();
    slot.reset();
    auto form = std::make_unique<QiangPmt_Form>();
    form->owner = PlaceWallFormInstance();
    sys::Application* app = Host();
    // Moving the form into the slot empties the local pointer, so the raw one is kept for showing
    // it.
    QiangPmt_Form* shown = form.get();
    slot = std::move(form);
    shown->ShowModeless(app != nullptr ? app->GetMainWindow() : nullptr);
}

// Works from the state at the time it runs: the form may be gone, or no row selected, and then
// nothing is drawn.
void DrawWallFromSectionCommand() {
    FZQiangForm* form = PlaceWallFormInstance();
    if (form == nullptr || form->sections.sectionList.Hwnd() == nullptr) return;
    HWND list = form->sections.sectionList.Hwnd();
    const int index = form->sections.sectionList.GetSelectedIndex();
    if (index < 0) return;
    const LRESULT data = SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    const SectionList& sections = CurrentSectionList();
    // The section list is fetched anew and may be shorter than when the rows were filled; a stale
    // index, or the negative answer of a failed message, ends here before it is used.
    if (data < 0 || static_cast<std::size_t>(data) >= sections.size()) return;
    CQiangGouJian prototype;
    ApplyWallSection(prototype, sections[static_cast<std::size_t>(data)]);
    // The prototype carries the section's data into the placement; points are asked for once its
    // own check accepts it.
    if (prototype.CheckPlacementData()) PlaceWallsByPoints(prototype);
}

} // namespace durvane
