/*
 * Draws the stair canvas's shapes and turns an edited text into changed flight assemblies. Both
 * reach the stair through the canvas's form, and its kind selects the double-flight (1) or scissor
 * (2) routine. SetText passes a text to EditText, which records the flights, changes their
 * assemblies and lets the form lay them out again. The landing shape holds no data of its own and
 * works on the flight that currentFlight points to, which a pick sets. Flight indexes are places
 * in Flights(), so removing a flight shifts those after it.
 */
#include "plugins/mirvale/editor/cshape_lt_duan.h"

#include <memory>
#include <vector>

#include "plugins/mirvale/editor/cshape_quick_splt.h"
#include "plugins/mirvale/editor/flight_detail_drawing.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/editor/landing_detail_drawing.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/flight_detail_text.h"

namespace mirvale {

namespace {

// A missing canvas, form or stair all come out as null, so callers have one case to check.
const CMirvale_SP* StairOf(const CShapeQuick_SPLT* canvas) {
    return canvas != nullptr && canvas->form != nullptr ? canvas->form->ReadStair() : nullptr;
}

} // namespace

sys::QuickDraw::IShape* CShape_LT_Duan::Clone(IShape* target) {
    // A given target is overwritten in place; one of another type is handed back unchanged.
    auto* copy = target != nullptr ? dynamic_cast<CShape_LT_Duan*>(target) : new CShape_LT_Duan(canvas);
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    copy->assembly = assembly;
    copy->position = position;
    copy->direction = direction;
    return copy;
}

void CShape_LT_Duan::Draw(sys::QuickDraw::IRender* renderer, bool) {
    const CMirvale_SP* stair = StairOf(canvas);
    if (stair == nullptr) return;
    if (stair->StairKind() == 1) DrawFlightDetail(*this, renderer);
    if (stair->StairKind() == 2) DrawScissorFlightDetail(*this, renderer);
}

int CShape_LT_Duan::FlightIndex() const {
    if (canvas == nullptr) return 0;
    const std::vector<CShape_LT_Duan*> flights = canvas->Flights();
    for (std::size_t i = 0; i < flights.size(); ++i)
        if (flights[i] == this) return static_cast<int>(i);
    return 0;
}

void CShape_LT_Duan::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* owner) {
    if (text == nullptr) return;
    // The length bounds the text, so it need not end in a null. An owner of another canvas type
    // becomes null: the edit is then made without a record or redraw.
    EditText(static_cast<std::uint32_t>(textTag), std::wstring(text, length), dynamic_cast<CShapeQuick_SPLT*>(owner));
}

void CShape_LT_Duan::EditText(std::uint32_t key, const std::wstring& text, CShapeQuick_SPLT* owner) {
    const CMirvale_SP* stair = StairOf(canvas);
    const std::vector<CShape_LT_Duan*> flights = canvas != nullptr ? canvas->Flights() : std::vector<CShape_LT_Duan*>{};
    if (owner != nullptr) {
        ++owner->modifiedCount;
        // The record has to be taken before the text is applied, or it would hold the flights
        // already changed.
        owner->BeginRecord();
        // A run or a depth moves into the other flights' landings: all of them come back together.
        for (CShape_LT_Duan* flight : flights) owner->RecordModify(flight);
    }
    if (stair != nullptr) {
        std::vector<LT_ZZ*> list;
        // These point into the shapes themselves, so the edit routines change the flights
        // directly. The list and FlightIndex both follow the order of Flights(), which is what
        // makes index fit the list.
        for (CShape_LT_Duan* flight : flights) list.push_back(&flight->assembly);
        const std::size_t index = static_cast<std::size_t>(FlightIndex());
        bool relayout = false;
        std::wstring said;
        if (stair->StairKind() == 1) relayout = EditFlightText(list, index, key, text, &said);
        if (stair->StairKind() == 2) relayout = EditScissorFlightText(list, index, key, text, &said);
        if (canvas->form != nullptr) {
            if (relayout) canvas->form->LayoutFlights();
            canvas->form->SetStatusText(said);
        }
    }
    // Closed only after the layout, so that the moved flights belong to the same record as the
    // edited text.
    if (owner != nullptr) {
        owner->EndRecord();
        owner->Redraw();
    }
}

namespace {

CShape_LT_Duan* PickedFlight(const CShapeQuick_SPLT* canvas) {
    if (canvas == nullptr) return nullptr;
    const std::vector<CShape_LT_Duan*> flights = canvas->Flights();
    const std::int32_t k = canvas->currentFlight;
    // currentFlight can outlast the flight it was set for, so it is checked against the present
    // list and gives null when out of range.
    return k >= 0 && static_cast<std::size_t>(k) < flights.size() ? flights[static_cast<std::size_t>(k)] : nullptr;
}

} // namespace

void CShape_LB::Draw(sys::QuickDraw::IRender* renderer, bool) {
    const CMirvale_SP* stair = StairOf(canvas);
    const CShape_LT_Duan* flight = PickedFlight(canvas);
    if (stair == nullptr || flight == nullptr) return;
    DrawLandingDetail(*stair, *flight, canvas->firstFlightLevel, renderer);
}

void CShape_LB::SetText(std::uint64_t textTag, const wchar_t* text, unsigned length, sys::QuickDraw* owner) {
    if (text == nullptr) return;
    EditText(static_cast<std::uint32_t>(textTag), std::wstring(text, length), dynamic_cast<CShapeQuick_SPLT*>(owner));
}

void CShape_LB::EditText(std::uint32_t key, const std::wstring& text, CShapeQuick_SPLT* owner) {
    CShape_LT_Duan* flight = PickedFlight(canvas);
    if (flight == nullptr) return;
    if (owner != nullptr) {
        ++owner->modifiedCount;
        owner->BeginRecord();
        owner->RecordModify(this);
    }
    // The flight opens and closes its own record inside this one and counts the change as well, so
    // one landing text raises modifiedCount by 2.
    flight->EditText(key, text, owner);
    if (owner != nullptr) owner->EndRecord();
}

sys::QuickDraw::IShape* CShape_LB::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<CShape_LB*>(target) : new CShape_LB(canvas);
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    return copy;
}

std::vector<CShape_LT_Duan*> CShapeQuick_SPLT::Flights() const {
    std::vector<CShape_LT_Duan*> flights;
    for (const auto& entry : shapes) {
        // A removed shape stays in the list with its flag set, so it has to be skipped here.
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        auto* shape = dynamic_cast<CShape_LT_Duan*>(entry->shape);
        if (shape != nullptr) flights.push_back(shape);
    }
    return flights;
}

double CShapeQuick_SPLT::ShownFlightCount() const {
    const CMirvale_SP* stair = StairOf(this);
    const double n = static_cast<double>(Flights().size());
    if (stair == nullptr) return 0.0;
    if (stair->StairKind() == 1) return n;
    if (stair->StairKind() == 2) return n / 2.0;
    return 0.0;
}

void CShapeQuick_SPLT::OnShapePicked(IShape* shape, const sys::Point2d&) {
    auto* flight = dynamic_cast<CShape_LT_Duan*>(shape);
    // Picking anything but a flight leaves currentFlight alone, so a click on the landing keeps
    // the flight it details.
    if (flight != nullptr) currentFlight = flight->FlightIndex();
}

} // namespace mirvale
