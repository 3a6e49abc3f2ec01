// The leader annotation shape: its drawing, grips, grip drags and in-place text.
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

// Draws the annotation and turns grip drags and typed text into changes of its record. Draw also
// measures the text and stores its size in value1 and value2; the text box and the add-leader grip
// are computed from these, so until the first Draw they use the size set by the constructor. With
// a canvas, MoveGrip and SetText record the shape before changing it and close the record after
// the stirrups have looked up their annotations again.
constexpr int kWheat = 0xF5DEB3;
constexpr double kTextHeight = 30;
constexpr double kWidthFactor = 0.7;
constexpr double kLeaderDot = 8;
constexpr int kCentredBothWays = 5;
constexpr std::intptr_t kTextField = 1;
constexpr int kAddLeaderGrip = 1;
constexpr int kAnchorGrip = 2;
constexpr int kFirstEndGrip = 3;

// The canvas carries grips as untyped pointers. The number itself is stored in the pointer, which
// is never dereferenced.
int GripNumber(void* data) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(data));
}

void* Grip(int n) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(n));
}

// Every stirrup of the canvas finds the annotation its leader touches again.
void RelinkStirrups(sys::QuickDraw* quick) {
    // A null canvas or one of another type gives null here and is left alone.
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr) return;
    std::vector<GuJin_TuY*> stirrups;
    canvas->CollectStirrups(stirrups);
    for (GuJin_TuY* stirrup : stirrups)
        stirrup->LinkAnnotation();
}

} // namespace

YinXianBZ_TuY::YinXianBZ_TuY() {
    value1 = 100;
    value2 = 30;
}

YinXianBZ_TuY::YinXianBZ_TuY(const BiaoZhu_Base& record) : BiaoZhu_Base(record) {
    value1 = 0;
    value2 = 0;
}

sys::Bound2d YinXianBZ_TuY::TextBox() const {
    // Halved as doubles, so an odd width of 101 reaches 50.5 to each side of the anchor.
    const sys::Point2d half(TextWidth() / 2.0, TextHeight() / 2.0);
    return sys::Bound2d(Anchor() - half, Anchor() + half);
}

void YinXianBZ_TuY::Draw(sys::QuickDraw::IRender* r, bool) {
    const std::wstring& text = Text();
    value2 = static_cast<std::int32_t>(kTextHeight);
    const double measured = r->MeasureText(text.c_str(), kTextHeight, kWidthFactor);
    // Converting a value outside the range of int32 is undefined, so a measurement that is not
    // finite or reaches 1e9 counts as 0. Others lose their fraction: 83.7 becomes 83.
    value1 = std::isfinite(measured) && std::fabs(measured) < 1e9 ? static_cast<std::int32_t>(measured) : 0;
    const sys::Bound2d box = TextBox();
    const sys::Point2d centre = Anchor();
    const sys::Segment2d edges[] = {
        {{box.min.x, box.min.y}, {box.max.x, box.min.y}},
        {{box.min.x, box.min.y}, {box.min.x, box.max.y}},
        {{box.max.x, box.max.y}, {box.min.x, box.max.y}},
        {{box.max.x, box.max.y}, {box.max.x, box.min.y}},
    };
    for (const sys::Point2d& end : Vertices()) {
        r->SetColor(kWheat);
        r->FillCircle(end, kLeaderDot);
        const sys::Segment2d toCentre(end, centre);
        for (const sys::Segment2d& edge : edges) {
            sys::Point2d crossing;
            // The first side crossed ends the search, so a line through a corner is drawn once. A
            // leader end inside the box crosses no side and gets its dot alone.
            if (toCentre.Intersect(edge, crossing) == 1) {
                r->SetColor(kWheat);
                r->DrawLine(end, crossing);
                break;
            }
        }
    }
    r->SetColor(kWheat);
    r->SetTextKey(kTextField);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), centre, kTextHeight, 0, kCentredBothWays,
                kWidthFactor);
}

void YinXianBZ_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    grips->SetKind(1);
    grips->Add(sys::Point2d(Anchor().x - TextWidth() / 2.0, Anchor().y), Grip(kAddLeaderGrip), false);
    // The kind holds for the grips added after it, so it is set back for the anchor and the ends.
    grips->SetKind(0);
    grips->Add(Anchor(), Grip(kAnchorGrip), false);
    const std::vector<sys::Point2d>& ends = Vertices();
    for (std::size_t i = 0; i < ends.size(); ++i)
        grips->Add(ends[i], Grip(kFirstEndGrip + static_cast<int>(i)), false);
}

void YinXianBZ_TuY::MoveGrip(void* grip, const sys::Point2d& d, const wchar_t*, int, sys::QuickDraw* canvas) {
    const int g = GripNumber(grip);
    std::vector<sys::Point2d> ends = Vertices();
    const int n = static_cast<int>(ends.size());
    // With two leaders the valid grips are 1 to 4. A null grip reads as 0 and is refused before a
    // record is opened.
    if (g < kAddLeaderGrip || g >= kFirstEndGrip + n) return;
    if (canvas != nullptr) {
        // Recorded ahead of the first change, so the undo step holds the old state.
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    bool relink = false;
    if (g == kAddLeaderGrip) {
        // The new end starts from the grip, not the anchor: with the anchor at (0, 0), a width of
        // 100 and a drag of (-40, 10), it lands at (-90, 10).
        ends.emplace_back(Anchor().x + d.x - TextWidth() / 2.0, Anchor().y + d.y);
        relink = true;
    } else if (g == kAnchorGrip) {
        SetAnchor(Anchor() + d);
    } else {
        // Grip 3 is end 0, grip 4 is end 1, and so on.
        const auto i = static_cast<std::size_t>(g - kFirstEndGrip);
        ends[i] = ends[i] + d;
        if (canvas != nullptr) {
            const sys::Bound2d box = TextBox();
            const sys::Point2d& p = ends[i];
            // Dragged onto its text, the leader goes.
            if (p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y)
                ends.erase(ends.begin() + static_cast<std::ptrdiff_t>(i));
        }
        relink = true;
    }
    SetVertices(ends);
    if (canvas != nullptr) {
        // Runs after the new ends are written, because the stirrups search by them. Moving only
        // the anchor leaves the ends where they were and needs no search.
        if (relink) RelinkStirrups(canvas);
        canvas->EndRecord();
    }
}

void YinXianBZ_TuY::SetText(std::uint64_t, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    if (text == nullptr) return;
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    const sys::RebarAltDenseSpacingSpec spacing = sys::RebarAltDenseSpacingSpec::FromText(text);
    if (spacing.Spec().IsValid() && spacing.Spacing() > 0) {
        wchar_t written[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
        spacing.Format(written, false);
        BiaoZhu_Base::SetText(written);
    }
    // Tried even when the spacing form matched, so a valid count overwrites the text written
    // above.
    const sys::RebarCountSpec count = sys::RebarCountSpec::FromText(text);
    if (count.IsValid()) {
        wchar_t written[sys::RebarCountSpec::kFormatCapacity] = {};
        count.Format(written, false);
        BiaoZhu_Base::SetText(written);
    }
    if (canvas != nullptr) {
        RelinkStirrups(canvas);
        canvas->EndRecord();
    }
}

void YinXianBZ_TuY::ClearLinkedStirrups() {
    // Without an owner drawing there are no stirrups to search.
    if (ownerDrawing == nullptr) return;
    std::vector<GuJin_TuY*> stirrups;
    ownerDrawing->CollectStirrups(stirrups);
    for (GuJin_TuY* stirrup : stirrups)
        if (stirrup->linkedAnnotation == this) stirrup->ClearSpec();
}

} // namespace pellimor
