/*
 * Draws the three pile-cap pictures and writes edited texts back into the shapes' own records.
 * Draw gives each editable text a tag, and OnValueEdited receives the same tag with the typed
 * text, so the two methods of a shape must agree on what a tag stands for. Tags are numbered per
 * shape: 5 is the top X bars of a cap but the Y bars of a cage. The shapes reach their list only
 * to ask whether bars are hidden and to note an edit.
 */
#include "plugins/korvath/forms/pile_form/pile_shape_shapes.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "plugins/korvath/forms/foot_form/footing_picture.h"
#include "plugins/korvath/forms/pile_form/pile_shape_io.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace korvath {

namespace {

using namespace picture;

constexpr std::uint32_t kTopBars = 0xFF00FF;
constexpr std::uint32_t kBottomBars = 0xFF6600;
constexpr std::uint32_t kOtherBars = 0x00A4FF;

int PictureFont(Monitor* monitor) {
    // One font for the three pile-cap pictures, asked once; the canvas keeps its fonts for
    // the module's life.
    static const int font = monitor->GetFont(L"Arial", 100);
    return font;
}

// A null text becomes an empty view, and a negative length becomes 0 before the cast, since -1 as
// size_t would be a huge length. The view does not own the characters, so it must not outlive the
// caller's text.
std::wstring_view Typed(const wchar_t* text, int length) {
    return text != nullptr ? std::wstring_view(text, static_cast<std::size_t>(std::max(length, 0))) : std::wstring_view();
}

} // namespace

bool PileShapeUntilIO::BarsHidden() const { return list != nullptr && list->barsHidden; }

// A default-constructed shape has no list; its edits still change its record but are noted
// nowhere.
void PileShapeUntilIO::MarkChanged() {
    if (list != nullptr) list->changed = true;
}

void PileSettingShape::Draw(Monitor* m) {
    const int font = PictureFont(m);
    DrawBlock(m, settings, font);
    // With bars hidden only the block is drawn, so the bar and hook texts, tags 5 to 10, are
    // absent.
    if (BarsHidden()) return;
    // This is the section form held in the record, not the shape kind that Kind() returns:
    // rectangular, stepped and sloped caps all share kCapKind.
    const int kind = settings.SectionKind();
    // A stepped cap has no top bars, which leaves out their lines, both their texts and the top
    // hook, while the bottom bars are drawn for every form.
    const bool topBars = kind != FootingBlock::kStepped;
    if (kind == FootingBlock::kRectangular)
        OpenPolyline(m, {{30, 1260}, {30, 1370}, {970, 1370}, {970, 1260}}, kTopBars, 15);
    // The sloped bar follows the cap's top: up from 1385 to 1575, level between 340 and 660, and
    // down again, where the rectangular one stays level at 1370.
    if (kind == FootingBlock::kSloped)
        OpenPolyline(m, {{30, 1260}, {30, 1385}, {340, 1575}, {660, 1575}, {970, 1385}, {970, 1260}}, kTopBars, 15);
    OpenPolyline(m, {{30, 1245}, {30, 1120}, {970, 1120}, {970, 1245}}, kBottomBars, 15);
    if (topBars) Text(m, kTopHook, settings.HookText(1), -10, 1400, font, 0, kEndBelow, kTopBars);
    Text(m, kBottomHook, settings.HookText(2), -10, 1100, font, 0, kEndAbove, kBottomBars);
    if (topBars) {
        Line(m, 30, 800, 970, 800, kTopBars, 15);
        Text(m, kTopBarsX, settings.TopBarsText(1), 500, 805, font, 0, kAbove, kTopBars);
        Line(m, 200, 30, 200, 970, kTopBars, 10);
        Text(m, kTopBarsY, settings.TopBarsText(2), 195, 500, font, kUpright, kAbove, kTopBars);
    }
    Line(m, 30, 200, 970, 200, kBottomBars, 15);
    Text(m, kBottomBarsX, settings.BottomBarsText(1), 500, 180, font, 0, kBelow, kBottomBars);
    Line(m, 800, 30, 800, 970, kBottomBars, 10);
    Text(m, kBottomBarsY, settings.BottomBarsText(2), 810, 500, font, kUpright, kBelow, kBottomBars);
}

void PileSettingShape::OnValueEdited(int tag, const wchar_t* text, int length) {
    const std::wstring_view typed = Typed(text, length);
    // The block gets the tag first, and the bar and hook tags are tried only when it does not take
    // it. The X text maps to direction 1 and Y to 2, as in Draw: tag 8 sets the bottom bars of
    // direction 2.
    if (!EditBlock(settings, tag, typed)) {
        if (tag == kTopBarsX || tag == kTopBarsY) settings.SetTopBarsText(typed, tag == kTopBarsX ? 1 : 2);
        if (tag == kBottomBarsX || tag == kBottomBarsY)
            settings.SetBottomBarsText(typed, tag == kBottomBarsX ? 1 : 2);
        if (tag == kTopHook || tag == kBottomHook) settings.SetHookText(typed, tag == kTopHook ? 1 : 2);
    }
    MarkChanged();
}

// The plan is a 1000 square and the side view 1000 by 500 whatever the record says; a 3000 by 600
// cage looks the same, and only the dimension texts tell the sizes.
void CagePileSettingShape::Draw(Monitor* m) {
    const int font = PictureFont(m);
    Outline(m, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    Outline(m, {{0, 1100}, {1000, 1100}, {1000, 1600}, {0, 1600}});
    Line(m, 1050, 1100, 1150, 1100);
    Line(m, 1050, 1600, 1150, 1600);
    Line(m, 1100, 1050, 1100, 1650);
    Tick(m, 1100, 1100);
    Tick(m, 1100, 1600);
    Text(m, kHeight, Whole(settings.height), 1105, 1350, font, kUpright, kBelow);
    Line(m, 0, -50, 0, -150);
    Line(m, 1000, -50, 1000, -150);
    Line(m, -50, -100, 1050, -100);
    Tick(m, 0, -100);
    Tick(m, 1000, -100);
    Text(m, kLength, Whole(settings.length), 500, -105, font, 0, kBelow);
    Line(m, 1050, 0, 1150, 0);
    Line(m, 1050, 1000, 1150, 1000);
    Line(m, 1100, -50, 1100, 1050);
    Tick(m, 1100, 0);
    Tick(m, 1100, 1000);
    Text(m, kWidth, Whole(settings.width), 1150, 500, font, kUpright, kBelow);
    if (BarsHidden()) return;
    Line(m, 30, 200, 970, 200, kTopBars, 15);
    Text(m, kBarsX, settings.BarsText(PileCageSettings::kX), 450, 195, font, 0, kBelow, kTopBars);
    Line(m, 800, 30, 800, 970, kTopBars, 10);
    Text(m, kBarsY, settings.BarsText(PileCageSettings::kY), 805, 600, font, kUpright, kBelow, kTopBars);
    Line(m, 30, 1350, 970, 1350, kTopBars, 10);
    Text(m, kBarsH, settings.BarsText(PileCageSettings::kHorizontal), 500, 1355, font, 0, kAbove, kTopBars);
}

void CagePileSettingShape::OnValueEdited(int tag, const wchar_t* text, int length) {
    const std::wstring_view typed = Typed(text, length);
    if (tag == kHeight || tag == kLength || tag == kWidth) {
        // A cage has no 200 minimum, only the 50 of every side.
        (tag == kHeight   ? settings.height
         : tag == kLength ? settings.length
                          : settings.width) = PictureSize(typed);
    }
    // The offset works only while kX, kY and kHorizontal are consecutive in that order, like the
    // tags 4, 5 and 6: tag 6 gives kX + 2, which must be the kHorizontal that Draw shows there.
    if (tag >= kBarsX && tag <= kBarsH) settings.SetBarsText(typed, tag - kBarsX + PileCageSettings::kX);
    MarkChanged();
}

void BeamPileSettingShape::Draw(Monitor* m) {
    const int font = PictureFont(m);
    Outline(m, {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}});
    Outline(m, {{0, 1100}, {1500, 1100}, {1500, 1600}, {0, 1600}});
    Line(m, 0, -50, 0, -150);
    Line(m, 1500, -50, 1500, -150);
    Line(m, -50, -100, 1550, -100);
    Tick(m, 0, -100);
    Tick(m, 1500, -100);
    Text(m, kSectionWidth, Whole(settings.section.width), 750, -105, font, 0, kBelow);
    Line(m, 1550, 0, 1650, 0);
    Line(m, 1550, 1000, 1650, 1000);
    Line(m, 1600, -50, 1600, 1050);
    Tick(m, 1600, 0);
    Tick(m, 1600, 1000);
    Text(m, kSectionHeight, Whole(settings.section.height), 1655, 500, font, kUpright, kStartAcross);
    // Side view.
    OpenPolyline(m, {{30, 1400}, {30, 1570}, {1470, 1570}, {1470, 1400}}, kTopBars, 15);
    Text(m, kFirstBarText, settings.Text(PileBeamSettings::kTopBars), 750, 1610, font, 0, kAbove, kTopBars);
    OpenPolyline(m, {{30, 1300}, {30, 1130}, {1470, 1130}, {1470, 1300}}, kBottomBars, 15);
    // The added number is the text's place in the record's order from kTopBars on; OnValueEdited
    // undoes it by subtraction, so a text moved to another tag here would be stored in another
    // field.
    Text(m, kFirstBarText + 1, settings.Text(PileBeamSettings::kBottomBars), 750, 1150, font, 0, kAbove, kBottomBars);
    Line(m, 30, 1350, 1470, 1350, kOtherBars, 15);
    Text(m, kFirstBarText + 2, settings.Text(PileBeamSettings::kSideBars), 750, 1360, font, 0, kAbove, kOtherBars);
    // Cross-section: the stirrup with its hook at the top left, the tie bar with its hooks.
    const ui::PointF stirrup[] = {{30, 30}, {1470, 30}, {1470, 970}, {30, 970}};
    m->DrawPolyline(stirrup, 4, kOtherBars, 15, true);
    Line(m, 30, 930, 100, 860, kOtherBars, 15);
    Line(m, 70, 970, 140, 900, kOtherBars, 15);
    Text(m, kFirstBarText + 3, settings.Text(PileBeamSettings::kStirrups), 750, 50, font, 0, kAbove, kOtherBars);
    Line(m, 30, 500, 1470, 500, kOtherBars, 15);
    Line(m, 30, 530, 100, 600, kOtherBars, 15);
    Line(m, 1470, 530, 1400, 600, kOtherBars, 15);
    Text(m, kFirstBarText + 4, settings.Text(PileBeamSettings::kTies), 750, 530, font, 0, kAbove, kOtherBars);
    Text(m, kTopHook, settings.HookText(1), -10, 1570, font, 0, kEndBelow, kTopBars);
    Text(m, kBottomHook, settings.HookText(2), -10, 1130, font, 0, kEndAbove, kBottomBars);
}

void BeamPileSettingShape::OnValueEdited(int tag, const wchar_t* text, int length) {
    const std::wstring_view typed = Typed(text, length);
    if (tag == kSectionWidth || tag == kSectionHeight) {
        // Below 50 the edit is dropped, the picture unchanged; past the section's 16-bit field
        // too, where the size would wrap.
        const int n = PictureMagnitude(typed);
        // The return also skips MarkChanged, so a refused size alone does not send the record back
        // on closing. The limits themselves pass: 50 and 65535 are stored, 49 and 65536 are
        // dropped, the latter because it would become 0 in 16 bits.
        if (n < 50 || n > 0xFFFF) return;
        (tag == kSectionWidth ? settings.section.width : settings.section.height) =
            static_cast<std::uint16_t>(n);
    } else if (tag >= kFirstBarText && tag < kFirstBarText + 5) {
        // Tag 5 gives kTopBars + 2, the side bars, so the five text constants must stay
        // consecutive from kTopBars to kTies.
        settings.SetText(typed, tag - kFirstBarText + PileBeamSettings::kTopBars);
    } else if (tag == kTopHook || tag == kBottomHook) {
        settings.SetHookText(typed, tag == kTopHook ? 1 : 2);
    }
    MarkChanged();
}

} // namespace korvath
