// The flights' detail on the stair editor's canvas: what each flight draws (texts under their
// keys, bars outside the formwork edition, levels in metres), edits made in place with undo,
// the scissor stair's count, and the view refitted to the flights after a count change.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/editor/flight_detail_drawing.h"
#include "plugins/mirvale/editor/tests/stair_editor_fixture.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace mirvale {
namespace {

using namespace editortest;

// Put into app.edition by the one test that draws without bars; the other drawing tests leave the
// edition the fixture set, under which bars appear.
constexpr std::int32_t kFormwork = 0x3130306D;
// A text key is a group bit in the top byte with a small number below it: Key(5) is 0x1000005. The
// landing tests write their keys out in full because those carry other group bits, from 0x2000000
// up to 0x20000000.
constexpr std::uint32_t Key(int sub) { return 0x1000000u | static_cast<std::uint32_t>(sub); }

// Keeps the key each text was drawn under, the colours set and the wide polylines (bars).
class TaggedSink final : public quicktest::StrokeSink {
public:
    struct Keyed {
        std::wstring text;
        std::intptr_t key;
        sys::Point2d at;
        int alignment;
    };
    // Holds the key as pending; the next DrawText files its text under it. Like the other
    // overrides it still calls the base, so the inherited stroke and colour records stay complete.
    void SetTextKey(std::uint64_t value) override {
        StrokeSink::SetTextKey(value);
        key = static_cast<std::intptr_t>(value);
    }
    void SetColor(int color) override {
        StrokeSink::SetColor(color);
        colours.push_back(color);
    }
    // Only a width of exactly 4.0 counts as a bar; other polylines just reach the base. Bulges are
    // dropped, so a rounded bend shows up in barLines as its chord. bars, barLines and barColours
    // grow together, so one index means the same bar in both vectors, in drawing order.
    void DrawBulgePolyline(const sys::PolyVertex* v, int count, double width, bool closed) override {
        StrokeSink::DrawBulgePolyline(v, count, width, closed);
        if (width != 4.0) return;
        ++bars;
        barLines.emplace_back();
        for (int i = 0; i < count; ++i) barLines.back().push_back({v[i].point.x, v[i].point.y});
        barColours.push_back(lastColor);
    }
    IRender* DrawText(const wchar_t* text, int length, const sys::Point2d& at, double height, double angle,
                      int alignment, double widthFactor) override {
        keyed.push_back({std::wstring(text, length), key, at, alignment});
        // A key serves one text. Without this reset a later text drawn with no key of its own
        // would be filed under the previous one, and the tests that expect Find to return null
        // could not tell the two apart.
        key = 0;
        return StrokeSink::DrawText(text, length, at, height, angle, alignment, widthFactor);
    }
    // Goes through this class's DrawText, not the base's DrawMText, so a multi-line text lands in
    // keyed as well and uses up the pending key. Only the pitch needs a list of its own.
    IRender* DrawMText(const wchar_t* text, unsigned length, const sys::Point2d* at, double height, double angle,
                       int alignment, double widthFactor, double pitch) override {
        linePitches.push_back(pitch);
        return DrawText(text, length, *at, height, angle, alignment, widthFactor);
    }
    std::vector<double> linePitches; // of the multi-line texts, in drawing order
    // Returns the first text drawn under the key, or null. The pointer goes into keyed, so it is
    // good only while the sink lives and nothing more is drawn into it.
    const Keyed* Find(std::uint32_t k) const {
        for (const Keyed& t : keyed)
            if (static_cast<std::uint32_t>(t.key) == k) return &t;
        return nullptr;
    }
    // Compares the whole text and ignores the key, for texts such as levels that are checked by
    // content alone.
    bool Shows(const std::wstring& text) const {
        return std::any_of(keyed.begin(), keyed.end(), [&](const Keyed& t) { return t.text == text; });
    }
    std::vector<Keyed> keyed;
    std::vector<int> colours;
    std::intptr_t key = 0;
    int bars = 0;
    std::vector<std::vector<sys::Point2d>> barLines;
    std::vector<int> barColours;
};

class FlightDetail : public StairEditorForm {
protected:
    CShape_LT_Duan& Flight(std::size_t i) { return *form.canvas.Flights().at(i); }
    // Each call starts from an empty sink, so what it returns belongs to this flight and this
    // drawing only; comparing before and after an edit takes two calls.
    TaggedSink Draw(std::size_t i) {
        TaggedSink sink;
        Flight(i).Draw(&sink, false);
        return sink;
    }
    // The flights on the canvas work on their own data, so a change made to db().stair shows only
    // after this. The ASSERT leaves just this helper: a failed load is reported, but the calling
    // test runs on.
    void Reload() {
        form.canvas.Clear();
        ASSERT_TRUE(form.LoadFromStair());
    }
};

TEST_F(FlightDetail, TheRiserDimensionCalloutAndLevelsAreDrawnUnderTheirKeys) {
    MirvaleData_AT& f = *db().stair->assemblies[0].flight;
    // These values fix the texts below: 150 for the first riser leaves 1500 over 10 risers, hence
    // "150+150.0x10=1650". The base at -450 gives -0.45m, and -450 + 1650 = 1200 gives 1.20m.
    f.firstRiser = 150;
    f.stepCount = 10;
    f.height = 1650;
    db().stair->bottomOffset = -450;
    db().stair->assemblies[0].platform.width = 1200;
    db().stair->assemblies[1].platform.width = 1500;
    Reload();
    const TaggedSink first = Draw(0);
    ASSERT_NE(first.Find(Key(5)), nullptr);
    EXPECT_EQ(first.Find(Key(5))->text, L"150+150.0x10=1650");
    ASSERT_NE(first.Find(Key(1)), nullptr);
    EXPECT_EQ(first.Find(Key(1))->text.substr(0, 10), L"TD1 H=120\n") << "the callout with its bars' line";
    ASSERT_EQ(first.linePitches.size(), 1u) << "the callout is the one multi-line text";
    EXPECT_EQ(first.linePitches[0], 100 + 10) << "its lines the text height and 10 apart";
    EXPECT_TRUE(first.Shows(L"-0.45m")) << "the base level of the first flight";
    EXPECT_TRUE(first.Shows(L"1.20m")) << "its top, 1650 above";
    ASSERT_NE(first.Find(Key(6)), nullptr) << "the run is editable";
    // The run is stored apart from the tread count: lowering stepCount to 10 above leaves the 3080
    // as it was.
    EXPECT_EQ(first.Find(Key(6))->text, L"3080");
    EXPECT_EQ(first.Find(Key(8)), nullptr) << "the first AT flight's platform is measured, not edited";
    // Compares two truths instead of assuming a direction: the colour must occur when the flight
    // runs in +x and must be absent when it does not.
    EXPECT_EQ(std::count(first.colours.begin(), first.colours.end(), 0x9E4F17) > 0,
              Flight(0).direction > 0);
    EXPECT_GT(first.bars, 0) << "outside the formwork edition the bars are drawn";
    EXPECT_NE(std::find(first.colours.begin(), first.colours.end(), 0xFF0000), first.colours.end());
    ASSERT_NE(first.Find(Key(2)), nullptr) << "the bottom bars' label";

    const TaggedSink second = Draw(1);
    EXPECT_FALSE(second.Shows(L"-0.45m")) << "only the first flight shows the base level";
    EXPECT_NE(second.Find(Key(8)), nullptr) << "the last flight's platform depth is editable";
    // With no separate first or last riser the height is shared evenly by one riser more than
    // there are treads: 1600 / 12 = 133.33, shown with one decimal.
    EXPECT_EQ(second.Find(Key(5))->text, L"133.3x12=1600") << "both risers 0: 11 treads, 12 risers";
}

// Whether the sink holds the stroke from a to b (either way round).
bool HasStroke(const quicktest::StrokeSink& sink, const sys::Point2d& a, const sys::Point2d& b) {
    // The coordinates are computed in floating point, so the ends are matched within 1e-6 and not
    // by equality.
    const auto near = [](const sys::Point2d& p, const sys::Point2d& q) {
        return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6;
    };
    return std::any_of(sink.strokes.begin(), sink.strokes.end(), [&](const auto& s) {
        return (near(s.a, a) && near(s.b, b)) || (near(s.a, b) && near(s.b, a));
    });
}

TEST_F(FlightDetail, ALevelIsATriangleOnItsTipHalfItsHeightEachSide) {
    const TaggedSink first = Draw(0);
    // position is the start of the flight at its base. Only offsets along the run are multiplied
    // by d, so one formula serves both directions; the triangle itself is symmetric and needs no
    // sign. For a flight 3080 long and 1600 high the upper tip lies 3480 along and 1600 up.
    const sys::Point2d o = Flight(0).position;
    const int d = Flight(0).direction;
    const double L = Flight(0).assembly.flight->TotalLength();
    const double H = Flight(0).assembly.flight->TotalHeight();
    // The base level at 250 before the flight's start and the top level 400 beyond its run:
    // each a triangle of height 100 whose top edge runs 50 either side of its tip.
    const sys::Point2d tips[] = {{o.x - d * 250.0, o.y}, {o.x + d * (L + 400.0), o.y + H}};
    for (const sys::Point2d& tip : tips) {
        const sys::Point2d right{tip.x + 50.0, tip.y + 100.0};
        const sys::Point2d left{tip.x - 50.0, tip.y + 100.0};
        EXPECT_TRUE(HasStroke(first, tip, right)) << tip.x << "," << tip.y;
        EXPECT_TRUE(HasStroke(first, right, left)) << tip.x << "," << tip.y;
        EXPECT_TRUE(HasStroke(first, left, tip)) << tip.x << "," << tip.y;
    }
}

TEST_F(FlightDetail, APlatformDepthBelowZeroIsStillDrawnUnderItsKey) {
    db().stair->assemblies[0].platform.width = 1200;
    // Set on the last flight, since the first one's platform depth is not drawn under Key(8).
    db().stair->assemblies[1].platform.width = -300;
    Reload();
    const TaggedSink last = Draw(1);
    const TaggedSink::Keyed* depth = last.Find(Key(8));
    ASSERT_NE(depth, nullptr) << "drawn backwards, its text can be typed again";
    EXPECT_EQ(depth->text, L"300") << "the measured distance";
}

// The heights of the long horizontal strokes: the run chain, the landings' lines.
std::vector<double> LongLevels(const TaggedSink& sink) {
    std::vector<double> ys;
    for (const quicktest::Stroke& s : sink.strokes)
        if (s.a.y == s.b.y && std::abs(s.a.x - s.b.x) > 600.0) ys.push_back(s.a.y);
    // Sorted so that two drawings compare equal whatever order their strokes came in. Duplicates
    // are kept, so a line drawn once more or once less still makes a difference.
    std::sort(ys.begin(), ys.end());
    return ys;
}

TEST_F(FlightDetail, AMirroredFlightKeepsItsChainAtItsBase) {
    db().stair->assemblies[0].platform.width = 1200;
    Reload();
    const TaggedSink before = Draw(0);
    form.Mirror();
    const TaggedSink after = Draw(0);
    EXPECT_EQ(LongLevels(before), LongLevels(after));
    // Two empty lists would also compare equal; this makes sure there were long lines to compare.
    EXPECT_FALSE(LongLevels(before).empty());
}

// The steepest segment of a bar line (its slope |dy/dx| and its two ends).
struct Steep {
    double slope = 0;
    sys::Point2d a, b;
};
// Chooses by the greatest rise, not by the greatest ratio, so a short hook rising 90 over 10 loses
// to the waist run rising 1400 over 2940. Vertical segments are passed over, which also keeps dx
// from being a zero divisor. A line with no rising segment gives slope 0.
Steep SteepestOf(const std::vector<sys::Point2d>& line) {
    Steep best;
    double rise = 0;
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const double dz = std::fabs(line[k + 1].y - line[k].y);
        const double dx = std::fabs(line[k + 1].x - line[k].x);
        if (dz > rise && dx > 0) {
            rise = dz;
            best = {dz / dx, line[k], line[k + 1]};
        }
    }
    return best;
}

// The bars drawn on the detail: the bottom bar and the top bars of the waist run parallel to
// the flight's slope, inside its thickness, the bottom one under the top ones; the bottom
// label's leader leaves the middle of the bottom bar's slope; mirroring mirrors them exactly.
TEST_F(FlightDetail, TheBarsRunInsideTheWaistAlongTheSlopeAndMirrorWithTheView) {
    const MirvaleData_AT& f = *Flight(0).assembly.flight; // AT: 11 treads, 1600 over 3080, t 120
    // Riser over tread, with one riser more than treads: (1600 / 12) / (3080 / 11) = 133.33 / 280
    // = 0.476. The cosine is then about 0.903.
    const double slope = (f.height / (f.stepCount + 1.0)) / (f.length / f.stepCount);
    const double cosine = 1.0 / std::sqrt(1.0 + slope * slope);
    const TaggedSink sink = Draw(0);
    ASSERT_GE(sink.barLines.size(), 2u) << "the bottom bar and at least one top bar";
    for (int colour : sink.barColours) EXPECT_EQ(colour, 0xFF0000);
    // Relies on the bottom bar being drawn before the top bars; if that order changes, this and
    // the loop from index 1 must change with it.
    const Steep bottom = SteepestOf(sink.barLines.front());
    EXPECT_NEAR(bottom.slope, slope, 1e-6) << "the bottom bar along the soffit";
    // Each top bar's slope segment: parallel, above the bottom bar, less than t apart
    // (measured at right angles to the slope).
    int tops = 0;
    for (std::size_t i = 1; i < sink.barLines.size(); ++i) {
        const Steep top = SteepestOf(sink.barLines[i]);
        // Bars without a sloping part, such as flat ones, have nothing to compare. The waist's
        // 0.476 is well above the limit, and the check on tops after the loop fails if every bar
        // was passed over.
        if (top.slope < 0.2) continue;
        ++tops;
        EXPECT_NEAR(top.slope, slope, 1e-6) << "top bar " << i;
        // Vertical gap of the two parallel lines at the top bar's first end.
        const double sign = bottom.b.x > bottom.a.x ? 1.0 : -1.0;
        // slope is an absolute value, so the signs of the bottom bar's own run and rise are put
        // back to follow its line to the top bar's x. If it goes left and up, the factor is
        // -0.476: 100 further right the line is 47.6 lower.
        const double yOnBottom = bottom.a.y + (top.a.x - bottom.a.x) * sign * slope *
                                                  ((bottom.b.y - bottom.a.y) > 0 ? 1.0 : -1.0);
        // Turns the vertical gap into the distance at right angles to the slope: 100 measured
        // vertically is about 90 across, and it is that distance the 120 thickness limits.
        const double across = (top.a.y - yOnBottom) * cosine;
        EXPECT_GT(across, 0.0) << "top bar " << i << " above the bottom bar";
        EXPECT_LT(across, f.thickness) << "top bar " << i << " inside the waist";
    }
    EXPECT_GT(tops, 0);
    // The leader of the bottom bars' label: from the middle of the bottom bar's slope, 100
    // along the run and 100 down.
    const sys::Point2d mid = (bottom.a + bottom.b) * 0.5;
    const int d = Flight(0).direction;
    // Unlike HasStroke this fixes the direction: the stroke has to begin at the bar and end at the
    // label's side.
    const bool leader = std::any_of(sink.strokes.begin(), sink.strokes.end(), [&](const quicktest::Stroke& s) {
        return std::hypot(s.a.x - mid.x, s.a.y - mid.y) < 1e-6 && std::fabs(s.b.x - (mid.x + d * 100.0)) < 1e-6 &&
               std::fabs(s.b.y - (mid.y - 100.0)) < 1e-6;
    });
    EXPECT_TRUE(leader);

    form.Mirror();
    const TaggedSink mirrored = Draw(0);
    ASSERT_EQ(mirrored.barLines.size(), sink.barLines.size());
    for (std::size_t i = 0; i < sink.barLines.size(); ++i) {
        ASSERT_EQ(mirrored.barLines[i].size(), sink.barLines[i].size());
        for (std::size_t k = 0; k < sink.barLines[i].size(); ++k) {
            // The mirror axis is x = 0. Bars and vertices must also keep their order, since they
            // are compared index by index; the size checks before it keep the indices in range.
            EXPECT_DOUBLE_EQ(mirrored.barLines[i][k].x, -sink.barLines[i][k].x) << i << " " << k;
            EXPECT_DOUBLE_EQ(mirrored.barLines[i][k].y, sink.barLines[i][k].y) << i << " " << k;
        }
    }
}

TEST_F(FlightDetail, TheFormworkEditionDrawsNoBarsAndAOneLineCallout) {
    // No Reload follows: the edition takes effect at the next Draw of flights already on the
    // canvas.
    app.edition = kFormwork;
    const TaggedSink sink = Draw(0);
    EXPECT_EQ(sink.bars, 0);
    EXPECT_EQ(std::find(sink.colours.begin(), sink.colours.end(), 0xFF0000), sink.colours.end());
    for (int sub : {2, 3, 4}) EXPECT_EQ(sink.Find(Key(sub)), nullptr) << sub;
    ASSERT_NE(sink.Find(Key(1)), nullptr);
    EXPECT_EQ(sink.Find(Key(1))->text, L"TD1 H=120");
}

TEST_F(FlightDetail, ARunEditedInPlaceMovesIntoTheLandingsAndUndoesInOneStep) {
    db().stair->assemblies[0].platform.width = 1200;
    db().stair->assemblies[1].platform.width = 1500;
    Reload();
    const double x1 = Flight(1).position.x;
    // 2800 is 280 shorter than the 3080 before, and the landings take up the difference: this
    // flight's platform grows from 1200 to 1480, the next one's shrinks from 1500 to 1220. Both
    // flights change in a single undo record.
    Flight(0).SetText(Key(6), L"2800", 4, &form.canvas);
    EXPECT_EQ(Flight(0).assembly.flight->TotalLength(), 2800);
    EXPECT_EQ(Flight(0).assembly.platform.width, 1480);
    EXPECT_EQ(Flight(1).assembly.platform.width, 1220);
    EXPECT_NE(Flight(1).position.x, x1) << "laid out again";
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    EXPECT_EQ(form.canvas.undoStack.Size(), 1u);
    form.Undo();
    EXPECT_EQ(Flight(0).assembly.flight->TotalLength(), 3080);
    EXPECT_EQ(Flight(0).assembly.platform.width, 1200);
    EXPECT_EQ(Flight(1).assembly.platform.width, 1500);
    EXPECT_EQ(Flight(1).position.x, x1);
    EXPECT_EQ(form.canvas.modifiedCount, 0);

    // From 100 x 11 treads = 1100 to L - 200 + D = 3080 - 200 + 1200 = 4080: outside, the run
    // is rejected without a word; only a length past the int32 is said on the status bar.
    for (const wchar_t* rejected : {L"1000", L"4100"}) {
        Flight(0).SetText(Key(6), rejected, static_cast<unsigned>(std::wstring(rejected).size()), &form.canvas);
        EXPECT_EQ(Flight(0).assembly.flight->TotalLength(), 3080) << "rejected";
        EXPECT_EQ(Flight(0).assembly.platform.width, 1200);
        EXPECT_EQ(form.statusText, L"");
    }
    Flight(0).SetText(Key(6), L"3e9", 3, &form.canvas);
    EXPECT_EQ(form.statusText, L"梯段长度 3000000000 不在 -2147483648～2147483647 之间，请重新输入");
    // The undo above brought the count back to 0; the three are 1000, 4100 and 3e9.
    EXPECT_EQ(form.canvas.modifiedCount, 3) << "a rejected text still counts as an edit";
    Flight(0).SetText(Key(6), L"2800", 4, &form.canvas);
    EXPECT_EQ(form.statusText, L"") << "a length taken clears the note";
    EXPECT_EQ(db().stair->assemblies[0].flight->TotalLength(), 3080) << "the stair waits for the commit";
}

TEST_F(FlightDetail, AnEditedCalloutAndRiserTextChangeTheFlightAndCommitWritesThem) {
    Flight(0).SetText(Key(1), L"TD7 H=140", 9, &form.canvas);
    Flight(1).SetText(Key(5), L"150+150.0x10=1650", 17, &form.canvas);
    // The edits are checked on the canvas first and in the stair only after Commit, which is what
    // carries them over.
    EXPECT_EQ(Flight(0).assembly.flight->name, L"TD7");
    EXPECT_EQ(Flight(0).assembly.flight->thickness, 140);
    EXPECT_EQ(Flight(1).assembly.flight->firstRiser, 150);
    EXPECT_EQ(Flight(1).assembly.flight->TotalHeight(), 1650);
    EXPECT_TRUE(form.Commit());
    EXPECT_EQ(db().stair->assemblies[0].flight->name, L"TD7");
    EXPECT_EQ(db().stair->assemblies[1].flight->TotalHeight(), 1650);
}

TEST_F(FlightDetail, AFlightWithoutPlatformKeepsOnlyItsFirstBeamInTheEditor) {
    db().stair->assemblies[1].platform.width = 0;
    for (auto& beam : db().stair->assemblies[1].beams) beam.width = 250;
    Reload();
    EXPECT_EQ(Flight(1).assembly.beams[0].width, 250);
    // Loading clears beams 1 to 3 in the editor's copy when the platform has no width; beam 0
    // stays.
    for (int k = 1; k < 4; ++k) EXPECT_EQ(Flight(1).assembly.beams[k].width, 0) << k;
    EXPECT_EQ(db().stair->assemblies[1].beams[1].width, 250) << "the stored stair keeps them";
    EXPECT_EQ(form.canvas.firstFlightLevel, static_cast<int>(Flight(0).position.y));
}

TEST_F(FlightDetail, PickingAFlightSelectsItAndTheLandingLeavesTheSelection) {
    form.canvas.OnShapePicked(&Flight(1), {});
    EXPECT_EQ(form.canvas.currentFlight, 1);
    CShape_LB landing(&form.canvas);
    form.canvas.OnShapePicked(&landing, {});
    EXPECT_EQ(form.canvas.currentFlight, 1);
    // A flight that is not in the canvas's list reports index 0, the same as the first flight, so
    // 0 alone does not prove that a flight is on the canvas.
    CShape_LT_Duan stray(&form.canvas);
    EXPECT_EQ(stray.FlightIndex(), 0) << "not on the canvas";
}

TEST_F(FlightDetail, AScissorStairOfFourShapesShowsTwoFlightsAndOnlyItsFallingFlightsDraw) {
    auto scissor = std::make_unique<CMirvale_JD>();
    scissor->SetHandle(kStair);
    scissor->SetBlockHandle(kFloor);
    scissor->width1 = scissor->width2 = 1200;
    scissor->stairLength = 5600;
    // Must come before the scissor stair replaces db().stair, which is where these assemblies are
    // copied from. Repeating the two gives the four shapes.
    scissor->assemblies = db().stair->assemblies;
    scissor->assemblies.push_back(db().stair->assemblies[0]);
    scissor->assemblies.push_back(db().stair->assemblies[1]);
    db().stair = std::move(scissor);
    Reload();
    EXPECT_EQ(form.canvas.ShownFlightCount(), 2.0);
    EXPECT_EQ(form.flightCountBox->Text(), L"2");
    form.canvas.RemoveShape(&Flight(3));
    // Two shapes make one shown flight, and the count is a fraction: 3 / 2 = 1.5, not rounded.
    EXPECT_EQ(form.canvas.ShownFlightCount(), 1.5);
    int drawing = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const TaggedSink sink = Draw(i);
        if (Flight(i).direction > 0) {
            EXPECT_TRUE(sink.strokes.empty()) << "a rising scissor flight draws nothing";
        } else {
            ++drawing;
            EXPECT_NE(sink.Find(Key(1)), nullptr);
            EXPECT_EQ(sink.Find(Key(8)), nullptr) << "never editable on a scissor stair";
            EXPECT_NE(std::find(sink.colours.begin(), sink.colours.end(), 0x9E4F17), sink.colours.end())
                << "its partner's outline";
        }
    }
    // Guards against a run in which each remaining flight rises and the checks in the else branch
    // are never reached.
    EXPECT_GT(drawing, 0);
}

TEST_F(FlightDetail, AGoneStairDrawsAndEditsNothing) {
    // Taken while the stair still exists. The flight keeps its own assembly, so its length can be
    // read after the stair is gone, and the 3080 shows that the text was ignored.
    CShape_LT_Duan& flight = Flight(0);
    db().stair.reset();
    TaggedSink sink;
    flight.Draw(&sink, false);
    EXPECT_TRUE(sink.strokes.empty());
    flight.SetText(Key(6), L"2800", 4, &form.canvas);
    EXPECT_EQ(flight.assembly.flight->TotalLength(), 3080);
}

class LandingDetail : public FlightDetail {
protected:
    CShape_LB& Landing() {
        for (const auto& entry : form.canvas.shapes)
            if (auto* landing = dynamic_cast<CShape_LB*>(entry->shape)) return *landing;
        // The first landing on the canvas is returned; having none ends the test as a failure,
        // since a reference cannot be empty.
        throw "no landing";
    }
    // The picked flight drawn first (its text height), then the landing; the flight running
    // in +x, so that the test renderer's missing turn does not matter.
    TaggedSink DrawLanding(std::size_t picked) {
        if (Flight(picked).direction < 0) form.Mirror();
        form.canvas.currentFlight = static_cast<std::int32_t>(picked);
        // Called for its effect on the flight, not for the sink, which is dropped. It has to
        // follow the mirroring and precede the landing's drawing.
        Draw(picked);
        TaggedSink sink;
        Landing().Draw(&sink, false);
        return sink;
    }
    // Exact equality is meant: the expected heights are whole offsets from firstFlightLevel. The x
    // test leaves out strokes of no length.
    bool HorizontalAt(const TaggedSink& sink, double y) {
        for (const quicktest::Stroke& s : sink.strokes)
            if (s.a.y == y && s.b.y == y && s.a.x != s.b.x) return true;
        return false;
    }
};

TEST_F(LandingDetail, ThePickedFlightsLandingShowsTheSlabAndTheFourBeamCalloutsUnderTheirKeys) {
    db().stair->assemblies[0].platform.width = 1200;
    Reload();
    const TaggedSink sink = DrawLanding(0);
    for (std::uint32_t key : {0x2000001u, 0x4000001u, 0x8000001u, 0x10000001u, 0x20000001u})
        EXPECT_NE(sink.Find(key), nullptr) << std::hex << key;
    EXPECT_TRUE(sink.Shows(L"上"));
    EXPECT_EQ(sink.Find(0x4000001u)->text.substr(0, 11), L"TL1 200x400");
    EXPECT_NE(std::find(sink.colours.begin(), sink.colours.end(), 0x9E4F17), sink.colours.end());
    // The plan lies 1200 under the first flight's base, the stair across from 0 down to -Wt.
    const double y0 = form.canvas.firstFlightLevel - 1200.0;
    EXPECT_TRUE(HorizontalAt(sink, y0)) << "the stair's edge";
    EXPECT_TRUE(HorizontalAt(sink, y0 - db().stair->TotalWidth()));
}

TEST_F(LandingDetail, AMissingBeamIsDrawnTwoHundredWideOnADoubleFlightStairAndALineOnAScissor) {
    db().stair->assemblies[0].platform.width = 1200;
    db().stair->assemblies[0].beams[3].width = 0;
    Reload();
    const double y0 = form.canvas.firstFlightLevel - 1200.0;
    EXPECT_TRUE(HorizontalAt(DrawLanding(0), y0 + 200)) << "TL4's band";

    auto scissor = std::make_unique<CMirvale_JD>();
    scissor->SetHandle(kStair);
    scissor->SetBlockHandle(kFloor);
    scissor->width1 = scissor->width2 = 1200;
    scissor->stairLength = 5600;
    scissor->assemblies = db().stair->assemblies;
    // At its usual 200 this beam's own edge would lie at the very height checked below and pass
    // for the band. beams[3] keeps the width 0 set above, as the assemblies were copied after
    // that.
    scissor->assemblies[0].beams[1].width = 300; // the lower landing's side beam, not at 200
    db().stair = std::move(scissor);
    Reload();
    const TaggedSink sink = DrawLanding(0);
    EXPECT_FALSE(HorizontalAt(sink, form.canvas.firstFlightLevel - 1200.0 + 200)) << "no band";
    EXPECT_NE(sink.Find(0x20000001u), nullptr);
}

TEST_F(LandingDetail, ABeamCalloutEditedOnTheLandingChangesThePickedFlightInTwoRecords) {
    for (auto& assembly : db().stair->assemblies) assembly.platform.width = 1200;
    Reload();
    DrawLanding(1);
    Landing().SetText(0x8000001u, L"TL2 250x450", 11, &form.canvas);
    EXPECT_EQ(Flight(1).assembly.beams[1].width, 250);
    EXPECT_EQ(Flight(1).assembly.beams[1].beamHeight, 450);
    EXPECT_EQ(Flight(0).assembly.beams[1].width, 200) << "only the picked flight";
    // One callout text changes a width and a height, and each is recorded by itself, so it takes
    // two undos to get back to a count of 0.
    EXPECT_EQ(form.canvas.modifiedCount, 2);
    EXPECT_EQ(form.canvas.undoStack.Size(), 2u);
    form.Undo();
    EXPECT_EQ(Flight(1).assembly.beams[1].width, 200);
    form.Undo();
    EXPECT_EQ(form.canvas.modifiedCount, 0);

    // An index past the two flights, so that no flight is picked.
    form.canvas.currentFlight = 5;
    TaggedSink none;
    Landing().Draw(&none, false);
    EXPECT_TRUE(none.strokes.empty()) << "no picked flight, no landing";
    Landing().SetText(0x8000001u, L"TL2 300x450", 11, &form.canvas);
    EXPECT_EQ(form.canvas.modifiedCount, 0) << "nothing to hand the edit to";
}

TEST_F(FlightDetail, OnTheDisplayTheViewIsFittedToTheNewFlightsAfterACountChange) {
    HostMainWindow host;
    ASSERT_NE(host.hwnd, nullptr);
    app.mainWindow = host.hwnd;
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.canvas.Window(), nullptr);
    form.canvas.Redraw();
    // The count before the change, since opening and redrawing may already have fitted the view.
    const int fits = host.renderer.fits;
    form.flightCountBox->ChangeText(L"4");
    ASSERT_EQ(form.canvas.Flights().size(), 4u);
    EXPECT_GT(host.renderer.fits, fits) << "the view is fitted again";
    const sys::Bound2d box = host.renderer.fitted;
    for (CShape_LT_Duan* flight : form.canvas.Flights()) {
        const MirvaleData_AT& f = *flight->assembly.flight;
        // The far upper end of the flight, with the run signed by its direction. A box still
        // fitted to the earlier flights could leave out one of the four.
        const sys::Point2d top{flight->position.x + flight->direction * f.TotalLength(),
                               flight->position.y + f.TotalHeight()};
        EXPECT_LE(box.min.x, top.x) << f.name;
        EXPECT_GE(box.max.x, top.x) << f.name;
        EXPECT_LE(box.min.y, top.y) << f.name;
        EXPECT_GE(box.max.y, top.y) << f.name;
    }
    // The reply has to be in place first, because SendMessageW returns only when the close has
    // been handled.
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    // host is local and its window goes at the end of the test, while app belongs to the fixture
    // and lives on; the canvas and mainWindow must let go of it before that.
    form.canvas.Detach();
    app.mainWindow = nullptr;
}

} // namespace
} // namespace mirvale
