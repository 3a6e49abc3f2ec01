/*
 * Adds rectangular openings to walls from two picked points, and removes them again. The page
 * keeps no values besides its text boxes: leaving a box tidies its text, and the place command
 * reads the boxes itself once both points are picked. FindSegmentHolding finds the wall segment
 * that holds both points, and OpeningDistanceAlong turns each point into a distance along that
 * segment. Both commands change walls only inside a transaction, which they commit at the end.
 */
#include "plugins/durvane/forms/placement_form/qiang_dong_control.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <utility>
#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/commands/placement/cqiang_dong_jig.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/common/wall_segment_polygon.h"
#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr const wchar_t* kHeightDefault = L"800";
constexpr const wchar_t* kSillDefault = L"1000";
constexpr const wchar_t* kBarsDefault = L"2C18";
// The null pointer ends the list of class names, so it has to stay last.
const char* const kWallFilter[] = {"CQiangGouJian", nullptr};
// Bulges up to this size, of either sign, are measured as straight. With the usual meaning of a
// bulge, the arc over a chord of 6000 then rises by no more than 0.001 * 6000 / 2 = 3.
constexpr double kStraightBulge = 0.001;
constexpr double kFullTurn = 6.283185307179586;
// The commands read the page's texts with room for this many characters, terminator included.
constexpr int kCommandTextChars = 10;

// A sill level typed as 0 itself ("0", "0.0"), which the leading number cannot tell from a text
// that is no number.
bool IsZeroSill(const std::wstring& text) {
    // Signs are skipped, so "-0" counts as well as "0". An empty text or one of signs alone gives
    // npos, and "abc" stops at a letter; both are no zero.
    std::size_t i = text.find_first_not_of(L"+-");
    return i != std::wstring::npos && text[i] == L'0';
}

std::wstring Trimmed(const std::wstring& text) {
    std::size_t first = 0, last = text.size();
    while (first < last && std::iswspace(text[first]) != 0) ++first;
    while (last > first && std::iswspace(text[last - 1]) != 0) --last;
    // For "  800 " first is 2 and last is 5, which leaves the three digits. In a text of blanks
    // alone first reaches the end and the result is empty.
    return text.substr(first, last - first);
}


struct OpeningTexts {
    std::wstring height = kHeightDefault;
    std::wstring sill = kSillDefault;
    std::wstring bars = kBarsDefault;
};

// The page's texts as they stand; the page's defaults when the form was never made.
OpeningTexts ReadOpeningTexts() {
    OpeningTexts texts;
    if (FZQiangForm* form = PlaceWallFormInstance()) {
        texts.height = ShownText(form->openings.heightBox, kCommandTextChars);
        texts.sill = ShownText(form->openings.sillBox, kCommandTextChars);
        texts.bars = ShownText(form->openings.barsBox, kCommandTextChars);
    }
    return texts;
}

// Holds the wall's handle and not a pointer, since the search only reads the wall and the command
// fetches it again through its transaction to change it. Segment i runs from path[i] to path[i +
// 1].
struct FoundSegment {
    std::uint64_t wall = 0;
    std::size_t segment = 0;
};

// Both points must lie in the band of one and the same segment, so two points on either side of a
// corner are found only where a single band covers both. The first match ends the search: where
// bands overlap, one wall is taken and the others are left alone. When nothing matches, found is
// not touched.
bool FindSegmentHolding(const sys::Point2d& p, const sys::Point2d& q, sys::Database& database, FoundSegment& found) {
    EntityList walls;
    CollectFloorEntities(database.CurrentFloorId(), kWallClass, walls);
    for (sys::HandledObject* object : walls) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(object);
        // Locked walls are passed over here, so a point pair on a locked wall can still match
        // another wall at that place.
        if (wall == nullptr || wall->IsLocked()) continue;
        // Written as i + 1 < size because the size is unsigned: for an empty path, size - 1 would
        // wrap round to a huge number.
        for (std::size_t i = 0; i + 1 < wall->path.size(); ++i) {
            const std::vector<sys::PolyVertex> outline =
                WallSegmentPolygon(*wall, static_cast<int>(i), kWallSegmentBand);
            if (PointInOutline(outline, p) != 0 && PointInOutline(outline, q) != 0) {
                found = {wall->Handle(), i};
                return true;
            }
        }
    }
    return false;
}

} // namespace

QiangDong_Control::QiangDong_Control() {
    SetText(L"墙洞");
    heightLabel.SetText(L"高");
    sillLabel.SetText(L"洞底标高");
    barsLabel.SetText(L"补强筋");
    heightBox.SetText(kHeightDefault);
    sillBox.SetText(kSillDefault);
    barsBox.SetText(kBarsDefault);
    placeButton.SetText(L"放置墙洞");
    deleteButton.SetText(L"删除墙洞");
    // The three boxes share one handler, which tells them apart by the sender.
    for (ui::TextBox* box : {&heightBox, &sillBox, &barsBox})
        box->EditFinished = ui::MakeEventHandler(this, &QiangDong_Control::OnEditFinished);
    placeButton.Click = ui::MakeEventHandler(this, &QiangDong_Control::OnPlaceClick);
    deleteButton.Click = ui::MakeEventHandler(this, &QiangDong_Control::OnDeleteClick);
    SetFont(kFormFont, kFormFontPoints);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&heightLabel, &sillLabel, &barsLabel, &heightBox, &sillBox,
                                                              &barsBox, &placeButton, &deleteButton}) {
        c->SetFont(kFormFont, kFormFontPoints);
        AddChild(c);
    }
}

QiangDong_Control::~QiangDong_Control() = default;

void QiangDong_Control::OnSize(int width, int) {
    ui::Label* labels[] = {&heightLabel, &sillLabel, &barsLabel};
    ui::TextBox* boxes[] = {&heightBox, &sillBox, &barsBox};
    for (int i = 0; i < 3; ++i) {
        labels[i]->SetBounds(Scaled(4), Scaled(20 + 30 * i), Scaled(60), Scaled(20));
        boxes[i]->SetBounds(Scaled(70), Scaled(20 + 30 * i), width - Scaled(74), Scaled(20));
    }
    // The width is cut into thirds as for three buttons, and the middle third stays empty. At
    // scale 1 and a width of 328, a is 100: the delete button covers 4 to 104 and the place button
    // 224 to 324.
    const int a = (width - Scaled(28)) / 3;
    deleteButton.SetBounds(Scaled(4), Scaled(110), a, Scaled(25));
    placeButton.SetBounds(Scaled(24) + 2 * a, Scaled(110), a, Scaled(25));
}

void QiangDong_Control::OnEditFinished(ui::Control* sender, void*) {
    const auto show = [](ui::TextBox& box, const std::wstring& text) { box.SetText(text.c_str()); };
    if (sender == &heightBox || sender == &sillBox) {
        // The trimmed text stays when its leading whole number is a height or a sill level;
        // otherwise the box shows its default, without a word. A height below 0 would turn the
        // opening inside out and goes back to 800 too; a sill level of 0 (a door at the floor)
        // stays, where the page's older rule put 1000 in its place.
        const bool height = sender == &heightBox;
        auto& box = *static_cast<ui::TextBox*>(sender);
        const std::wstring text = Trimmed(ShownText(box, 50));
        const std::int32_t n = sys::ReadImeLeadingInt32(text);
        // A height of "0" is refused and shows 800, while a sill of "0" is kept. A sill of "-50"
        // is kept too, since levels may be negative; "abc" reads as 0 without being a zero and
        // shows 1000.
        const bool kept = height ? n > 0 : n != 0 || IsZeroSill(text);
        show(box, kept ? text : std::wstring(height ? kHeightDefault : kSillDefault));
    } else if (sender == &barsBox) {
        const std::wstring text = Trimmed(ShownText(barsBox, 50));
        // An empty text is accepted as it stands; only a text that is neither empty nor a valid
        // bar specification is replaced by the default.
        if (sys::RebarCountSpec::FromText(text.c_str()).IsValid() || text.empty())
            show(barsBox, text);
        else
            show(barsBox, kBarsDefault);
    }
}

void QiangDong_Control::OnPlaceClick(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdPlaceQiangDong);
}

void QiangDong_Control::OnDeleteClick(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdDeleteQiangDong);
}

// Gives the distance from a, in the path's own units, at which p lies along the segment from a to
// b. On a straight segment, or when no arc can be built from the bulge, it is the direct distance
// between a and p.
double OpeningDistanceAlong(const WallPathVertex& a, const WallPathVertex& b, const sys::Point2d& p) {
    if (std::fabs(a.bulge) <= kStraightBulge) return p.Subtract(a.point).Length();
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return p.Subtract(a.point).Length();
    // Only the direction from the centre counts, so a point picked to the inner or outer side of
    // the arc gives the same distance as the point of the arc in that direction.
    const sys::Point2d d = p.Subtract(arc.Center());
    const double angle = std::atan2(d.y, d.x);
    // The arc runs counter-clockwise from a for a positive bulge, and from b for a negative one.
    double turn = a.bulge > 0.0f ? angle - arc.StartAngle() : arc.EndAngle() - angle;
    // atan2 jumps from pi to -pi, so a difference may come out negative. With a start angle of 3.0
    // and a point at -3.0 the turn is -6.0, which becomes about 0.283; at a radius of 5000 that is
    // some 1416 along the arc.
    if (turn < 0.0) turn += kFullTurn;
    return turn * arc.Radius();
}

void CmdPlaceQiangDong() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    CQiangDong_Jig jig;
    sys::PromptPointResult first;
    sys::Point2d start;
    if (!sys::AskPickedPoint(*editor, L"选择洞口起点", &jig, first, &start)) return;
    // The start point is lent to the jig for the second pick, so that it knows where the opening
    // begins. It is taken out again whether or not the pick succeeds, and the full pair is set
    // only after a successful one.
    jig.points.push_back(start);
    sys::PromptPointResult second;
    sys::Point2d end;
    const bool ended = sys::AskPickedPoint(*editor, L"选择洞口终点", &jig, second, &end);
    jig.points.pop_back();
    if (!ended) return;
    jig.points = {start, end};

    std::vector<FoundSegment> found;
    // The points are read in pairs, start then end, hence the step of 2; the one pair set above
    // gives a single pass.
    for (std::size_t k = 0; k + 1 < jig.points.size(); k += 2) {
        FoundSegment hit;
        if (FindSegmentHolding(jig.points[k], jig.points[k + 1], *database, hit)) found.push_back(hit);
    }
    // The boxes as they show, also a text typed and not yet left: their leading whole numbers.
    // A height below 0 cuts nothing: the opening would be inside out.
    const OpeningTexts texts = ReadOpeningTexts();
    const std::int32_t height = sys::ReadImeLeadingInt32(texts.height);
    const std::int32_t sill = sys::ReadImeLeadingInt32(texts.sill);
    // Leaving here comes before the transaction is begun, so a refused height leaves nothing open.
    if (height < 0) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (const FoundSegment& hit : found) {
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(hit.wall, true));
        // The segment is checked against both lists, because a path has one more vertex than it
        // has segments and the code below indexes each of them. A wall that can no longer be
        // fetched is skipped.
        if (wall == nullptr || hit.segment + 1 >= wall->path.size() || hit.segment >= wall->segments.size()) continue;
        const WallPathVertex& a = wall->path[hit.segment];
        const WallPathVertex& b = wall->path[hit.segment + 1];
        const double d0 = OpeningDistanceAlong(a, b, start);
        const double d1 = OpeningDistanceAlong(a, b, end);
        WallOpening opening;
        // The points may be picked in either order: distances of 3000 and then 1200 give an
        // opening from 1200 to 3000, so from is never greater than to.
        opening.from = std::min(d0, d1);
        opening.to = std::max(d0, d1);
        opening.height = height;
        opening.bottom = sill;
        opening.bars = sys::RebarCountSpec::FromText(texts.bars.c_str());
        // The opening joins those the segment already has; none is replaced.
        wall->segments[hit.segment].openings.push_back(opening);
    }
    transaction->Commit();
}

void CmdDeleteQiangDong() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    sys::PromptEntitysResult selection;
    // The filter limits the selection to walls. The outcome of the prompt is not looked at
    // separately: with no ids the loop does nothing and the commit carries no change.
    editor->GetEntities(selection, L"选择墙,删除墙内洞口", kWallFilter);
    for (std::uint64_t id : selection.Ids()) {
        auto* wall = dynamic_cast<CQiangGouJian*>(transaction->GetObject(id, true));
        if (wall == nullptr || wall->IsLocked()) continue;
        // Each selected wall loses all openings in all its segments, not just one near the pick.
        // The segments themselves stay, so their count still fits the path.
        for (WallSegment& segment : wall->segments) segment.openings.clear();
    }
    transaction->Commit();
}

} // namespace durvane
