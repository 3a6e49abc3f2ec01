// The module's commands run against a scripted editor: drawing a member by points, the
// recognition's layer check, breaking, connecting, the straight/arc switch and the mode
// switch of edge alignment.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/commands/break_beam_jig.h"
#include "plugins/zelmont/commands/pt_pick_jig.h"
#include "plugins/zelmont/commands/span_drawing_commands.h"
#include "plugins/zelmont/commands/span_editing_commands.h"
#include "plugins/zelmont/commands/tests/command_host.h"
#include "plugins/zelmont/common/module_state.h"
#include "plugins/zelmont/recognition/recognition_layers.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/variant.h"

namespace zelmont {
namespace {

using testing::CommandHost;

ZrdMBFouces Beam(std::vector<std::pair<double, double>> spans) {
    ZrdMBFouces beam;
    beam.ParseNotation(L"KL1 300x600");
    for (const auto& [a, b] : spans)
        beam.AddSpan({a, 0}, {b, 0}, false);
    return beam;
}

bool Prompted(const CommandHost& host, const std::wstring& text) {
    return std::find(host.editor.prompts.begin(), host.editor.prompts.end(), text) !=
           host.editor.prompts.end();
}

TEST(DrawByPoints, DefaultAnnotationAndTwoSpansMakeOneMember) {
    CommandHost host;
    Module().lastBeamNotation = L"KL1 300*600";
    host.editor.cadLists.emplace_back(); // right button: the default notation
    host.Click(0, 0);
    host.Click(3000, 0);
    host.Click(3000, 0);
    host.Click(6000, 0);
    host.Cancel();                                                                  // no third span
    host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr); // ends
    OnMBBDrawPT();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->name, L"KL1");
    EXPECT_EQ(members[0]->section.width, 300);
    ASSERT_EQ(members[0]->SpanCount(), 2);
    EXPECT_EQ(members[0]->spans[1].end.x, 6000);
    EXPECT_EQ(host.database.committed, 1);
    EXPECT_EQ(Module().lastBeamNotation, L"KL1 300x600");
    EXPECT_TRUE(Prompted(host, L"选择集中标注[KL1 300*600]"));
    EXPECT_TRUE(Prompted(host, L"选择集中标注[KL1 300x600]")); // the prompt returns with the new default
    Module().lastBeamNotation = L"KL1 300*600";
}

// Only a picked point is a span's end: a typed text at "指定梁跨起点" or "指定梁跨终点", a pair of
// coordinates too, ends the span as any answer but a pick does, without a word. Typed at the
// first start it draws nothing and ends the command; at a later end the spans drawn before make
// the member.
TEST(DrawByPoints, ATypedTextAtASpanEndEndsTheSpan) {
    {
        CommandHost host;
        host.editor.cadLists.emplace_back(2, L"KL2 250x500", 0, sys::Matrix44(), 0, nullptr); // typed
        host.Type(L"0,0");
        host.Click(0, 0);
        host.Click(6000, 0);
        OnMBBDrawPT();
        EXPECT_TRUE(host.database.Members().empty());
        EXPECT_EQ(std::count(host.editor.prompts.begin(), host.editor.prompts.end(), L"指定梁跨起点"), 1);
    }
    {
        CommandHost host;
        host.editor.cadLists.emplace_back(2, L"KL2 250x500", 0, sys::Matrix44(), 0, nullptr); // typed
        host.Click(0, 0);
        host.Click(6000, 0);
        host.Click(6000, 0);
        host.Type(L"6000,4500");
        host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr); // ends
        OnMBBDrawPT();
        const std::vector<ZrdMBFouces*> members = host.database.Members();
        ASSERT_EQ(members.size(), 1u);
        ASSERT_EQ(members[0]->SpanCount(), 1);
        EXPECT_EQ(members[0]->spans[0].end.x, 6000);
        EXPECT_EQ(members[0]->spans[0].end.y, 0);
        EXPECT_TRUE(std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                                 [](const std::wstring& p) { return p.find(L"不是坐标") != std::wstring::npos; }));
    }
    Module().lastBeamNotation = L"KL1 300*600";
}

TEST(DrawByPoints, RightButtonAtTheFirstEndCreatesNothing) {
    CommandHost host;
    host.editor.cadLists.emplace_back();
    host.Click(0, 0);
    host.Cancel();
    OnMBBDrawPT();
    EXPECT_TRUE(host.database.Members().empty());
    EXPECT_EQ(host.database.begun, 0);
    EXPECT_EQ(host.editor.prompts.size(), 3u); // annotation, start, end: then the command ended
}

TEST(DrawByPoints, ANameAloneTakesTheSectionOfAKnownMember) {
    CommandHost host;
    ZrdMBFouces known = Beam({{0, 3000}});
    known.name = L"KL8";
    known.section = {250, 550, 0, kTopUnset};
    host.database.Store(known);
    host.editor.cadLists.emplace_back(2, L"KL8", 0, sys::Matrix44(), 0, nullptr); // typed
    host.Click(0, 5000);
    host.Click(4000, 5000);
    host.Cancel();
    OnMBBDrawPT();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1]->section.width, 250);
    EXPECT_EQ(members[1]->section.height, 550);
    Module().lastBeamNotation = L"KL1 300*600";
}

// A notation without a section, of a beam the floor does not know, draws nothing and says
// nothing: the prompt returns without a default.
TEST(DrawByPoints, ANotationWithoutASectionIsPassedOverWithoutAWord) {
    CommandHost host;
    Module().lastBeamNotation = L"KL1 300*600";
    host.editor.cadLists.emplace_back(2, L"KL3(2) 250600", 0, sys::Matrix44(), 0, nullptr); // typed
    host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr);         // ends
    OnMBBDrawPT();
    EXPECT_TRUE(host.database.Members().empty());
    EXPECT_EQ(host.app.prompts, (std::vector<std::wstring>{L"①连续左键拾取跨点；②右键结束一跨绘制", L""}));
    EXPECT_EQ(host.editor.prompts,
              (std::vector<std::wstring>{L"选择集中标注[KL1 300*600]", L"选择集中标注"}));
    Module().lastBeamNotation = L"KL1 300*600";
}

// A notation edited in place on the plan is read as it stands: characters no part of it reads
// are passed over without a word, the name keeping what it can read.
TEST(DrawByPoints, ANotationEditedInPlaceIsReadAsItStands) {
    CommandHost host;
    ZrdMBFouces beam;
    beam.AddSpan({0, 0}, {6000, 0}, true);
    beam.SetTextField(kTextNotation, L"KL1 300x600", 0);
    ASSERT_EQ(beam.name, L"KL1");
    beam.SetTextField(kTextNotation, L"KL2 350x600 & 1", 0);
    EXPECT_EQ(beam.name, L"KL2");
    EXPECT_EQ(beam.section.width, 350);
    EXPECT_TRUE(std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                             [](const std::wstring& p) { return p.find(L"不能识别") != std::wstring::npos; }));
}

// A typed notation is the notation as typed, characters no part of it reads passed over: "K&L<2="
// names the beam L, read with its 250x500, and the next prompt offers its short form.
TEST(DrawByPoints, ATypedNotationIsTakenAsTyped) {
    CommandHost host;
    Module().lastBeamNotation = L"KL1 300x600";
    host.editor.cadLists.emplace_back(2, L"K&L<2= 250x500", 0, sys::Matrix44(), 0, nullptr); // typed
    host.Click(0, 0);
    host.Click(3000, 0);
    host.Cancel();
    host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr); // ends
    OnMBBDrawPT();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->name, L"L");
    EXPECT_EQ(members[0]->section.width, 250);
    EXPECT_EQ(Module().lastBeamNotation, L"L 250x500");
    EXPECT_EQ(host.editor.prompts.back(), L"选择集中标注[L 250x500]");
    Module().lastBeamNotation = L"KL1 300*600";
}

// A typed notation whose side the section cannot hold is refused with the field, the number
// and its range (cut to 16 bits, 70000 would be 4464) and the prompt asks again; a top is read to
// the millimetre, a fourth decimal not read, without a word.
TEST(DrawByPoints, OnlyATypedSidePastSixteenBitsIsRefused) {
    CommandHost host;
    Module().lastBeamNotation = L"KL1 300x600";
    host.editor.cadLists.emplace_back(2, L"KL2 300x70000", 0, sys::Matrix44(), 0, nullptr); // typed
    host.editor.cadLists.emplace_back(2, L"KL2 300x600(+0.12345)", 0, sys::Matrix44(), 0, nullptr);
    host.Click(0, 0);
    host.Click(3000, 0);
    host.Cancel();
    host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr); // ends
    OnMBBDrawPT();
    EXPECT_EQ(std::count(host.app.prompts.begin(), host.app.prompts.end(), L"截面 70000 不在 0～65535 之间，请重新输入"),
              1);
    EXPECT_TRUE(std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                             [](const std::wstring& p) { return p.find(L"顶标高") != std::wstring::npos; }));
    EXPECT_EQ(
        std::count(host.editor.prompts.begin(), host.editor.prompts.end(), L"选择集中标注[KL1 300x600]"), 2);
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->name, L"KL2");
    EXPECT_EQ(members[0]->section.height, 600);
    EXPECT_EQ(members[0]->section.topOffset, 123);
    Module().lastBeamNotation = L"KL1 300*600";
}

TEST(PickJig, SpansAndOutlines) {
    PTPickJig jig(151);
    jig.AddPoint({0, 0});
    jig.AddPoint({3000, 0});
    jig.CloseSpan();
    ASSERT_EQ(jig.spans.size(), 1u);
    EXPECT_EQ(jig.spans[0][1].x, 3000);
    ASSERT_EQ(jig.outlines.size(), 1u);
    ASSERT_EQ(jig.outlines[0].size(), 4u);
    EXPECT_EQ(jig.outlines[0][0].y, 151);
    EXPECT_EQ(jig.outlines[0][3].y, -151);
    sys::Point3d base;
    EXPECT_TRUE(jig.GetBasePoint(base));
    const auto bent = PTPickJig::OffsetCentreLine({{0, 0}, {1000, 0}, {1000, 1000}}, 10);
    EXPECT_NEAR(bent[1].x, 1000 - 10 / std::sqrt(2.0), 1e-9); // inner vertices are not mitred
}

TEST(AutoDraw, BorrowedEmptyLayerListOnlyReports) {
    CommandHost host;
    std::set<std::wstring> korvathLines;
    sys::Variant address;
    address.AssignUInt64(reinterpret_cast<std::uintptr_t>(&korvathLines));
    host.app.RegisterModuleData("sblinelayer", &address);
    BorrowBeamModuleVariables(host.app, false);
    OnMBAutoDraw();
    EXPECT_TRUE(host.editor.prompts.empty()); // no layer picking, no window prompt
    korvath::testing::FakeApplication none;
    BorrowBeamModuleVariables(none, false);
}

TEST(AutoDraw, RecognisedMembersAreStoredInOneTransaction) {
    CommandHost host;
    AddBeamLineLayer(L"梁");
    AddAnnotationLayer(L"引线");
    std::vector<sys::CadEntry> entries;
    auto add = [&entries](std::unique_ptr<sys::CadEntity> e, const wchar_t* layer) {
        e->SetLayerName(layer);
        sys::CadEntry entry;
        entry.entity = std::move(e);
        entries.push_back(std::move(entry));
    };
    add(std::make_unique<sys::CadLine>(sys::Point2d(0, -150), sys::Point2d(6000, -150)), L"梁");
    add(std::make_unique<sys::CadLine>(sys::Point2d(0, 150), sys::Point2d(6000, 150)), L"梁");
    add(std::make_unique<sys::CadLine>(sys::Point2d(0, 4850), sys::Point2d(6000, 4850)), L"梁");
    add(std::make_unique<sys::CadLine>(sys::Point2d(0, 5150), sys::Point2d(6000, 5150)), L"梁");
    add(std::make_unique<sys::CadText>(L"KL4(1) 300x600", -1, sys::Point2d(1000, 1000), 200.0, 0.0, 1.0, 0),
        L"文字");
    add(std::make_unique<sys::CadLine>(sys::Point2d(1000, 1000), sys::Point2d(1000, 0)), L"引线");
    std::vector<sys::CadEntry*> pointers;
    for (sys::CadEntry& e : entries)
        pointers.push_back(&e);
    host.editor.cadLists.emplace_back(1, nullptr, 0, sys::Matrix44(), static_cast<int>(pointers.size()),
                                      pointers.data());
    OnMBAutoDraw();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->name, L"KL4");
    EXPECT_EQ(members[0]->GetColor().Value(), sys::Color().Value());
    EXPECT_EQ(members[1]->GetColor().Value(), 0x2222FFu); // the strip no annotation names
    EXPECT_EQ(host.database.begun, 1);
    EXPECT_EQ(host.database.committed, 1);
    EXPECT_TRUE(BeamFormNeighbours().empty());
    Module().beamLineLayers.clear();
    Module().annotationLayers.clear();
}

TEST(BreakCommand, StartInAJointBreaksTheMemberAtOnce) {
    CommandHost host;
    ZrdMBFouces* beam = host.database.Store(Beam({{0, 3000}, {3500, 6000}}));
    host.PickEntity(beam->Handle(), 1000, 0);
    host.Click(3200, 0);
    OnMBBBRK();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->SpanCount(), 1);
    EXPECT_EQ(members[1]->SpanCount(), 1);
    EXPECT_EQ(members[1]->spans[0].start.x, 3500);
}

// The second part of a member broken at a joint is a copy of it without the spans up to the
// joint: it keeps the number and the label's span index, which past its spans means its last
// one, so that a label on the last span stays on it.
TEST(BreakCommand, TheSecondPartKeepsTheLabelsSpanIndex) {
    CommandHost host;
    ZrdMBFouces member = Beam({{0, 3000}, {3500, 6000}, {6500, 9000}});
    member.labelSpan = 2;
    member.number = L"7";
    ZrdMBFouces* beam = host.database.Store(member);
    host.PickEntity(beam->Handle(), 1000, 0);
    host.Click(3200, 0);
    OnMBBBRK();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->SpanCount(), 1);
    ASSERT_EQ(members[1]->SpanCount(), 2);
    EXPECT_EQ(members[1]->spans[0].start.x, 3500);
    EXPECT_EQ(members[1]->labelSpan, 2);
    EXPECT_EQ(members[1]->number, L"7");
}

TEST(BreakCommand, SpaceTogglesTheModeAndTwoPointsCutTheSpan) {
    CommandHost host;
    ZrdMBFouces* beam = host.database.Store(Beam({{0, 6000}}));
    host.PickEntity(beam->Handle(), 1000, 0);
    host.Click(2000, 100);
    host.Key(32);
    host.Key(32);
    host.Click(2500, -100);
    OnMBBBRK();
    EXPECT_TRUE(Prompted(host, L"选择指定打断终点[打断跨]"));
    EXPECT_TRUE(Prompted(host, L"选择指定打断终点[打断梁]"));
    ASSERT_EQ(beam->SpanCount(), 2);
    EXPECT_NEAR(beam->spans[0].end.x, 2000, 1e-9);
    EXPECT_NEAR(beam->spans[1].start.x, 2500, 1e-9);
}

// A break that changes nothing says nothing: two points in different spans, or a point off
// the member, leave it whole, and the command asks for the next member with no more than its
// step hint on the prompt line, as a break that cuts a span does.
TEST(BreakCommand, ABreakThatChangesNothingSaysNothing) {
    struct Case {
        const char* what;
        double startX, startY, endX, endY;
        bool unbroken;
    };
    const Case cases[] = {
        {"two points in one span", 1000, 0, 1500, 0, false},
        {"points in different spans", 1000, 0, 4000, 0, true},
        {"the end off the member", 1000, 0, 1500, 900, true},
    };
    for (const Case& c : cases) {
        CommandHost host;
        ZrdMBFouces* beam = host.database.Store(Beam({{0, 3000}, {3500, 6000}}));
        host.PickEntity(beam->Handle(), 1000, 0);
        host.Click(c.startX, c.startY);
        host.Click(c.endX, c.endY);
        OnMBBBRK();
        EXPECT_EQ(host.app.prompts,
                  (std::vector<std::wstring>{L"①选择需要打断的梁构件；②指定打断起点->终点", L""}))
            << c.what;
        EXPECT_EQ(beam->SpanCount() == 2, c.unbroken) << c.what;
        EXPECT_EQ(std::count(host.editor.prompts.begin(), host.editor.prompts.end(), L"请选择要打断的梁构件"), 2)
            << c.what;
    }
}

TEST(BreakCommand, PointsAreLocatedOnSpansAndInGapsOnly) {
    const ZrdMBFouces beam = Beam({{0, 2000}, {2500, 6000}});
    BreakBeamJig jig(7, beam);
    struct Case {
        sys::Point2d point;
        int result, span;
        double projectedX;
    };
    const Case cases[] = {
        {{1000, 150}, 1, 0, 1000},  // within 0.52 × 300 of the centre line
        {{1000, 160}, 0, -1, 1000}, // beyond it
        {{2200, 100}, 2, 0, 2200},  // in the gap
        {{2200, 400}, 0, -1, 2200}, // beside the gap
        {{-800, 0}, 0, -1, -800},   // behind the member, in line with the gap
        {{4000, -20}, 1, 1, 4000},
    };
    for (const Case& c : cases) {
        sys::Point2d p = c.point, d;
        int index = -1;
        EXPECT_EQ(jig.LocatePoint(&p, &d, &index), c.result) << c.point.x << "," << c.point.y;
        EXPECT_EQ(index, c.span) << c.point.x;
        EXPECT_NEAR(p.x, c.projectedX, 1e-9);
        if (c.result != 0) {
            EXPECT_NEAR(p.y, 0, 1e-9);
        }
    }
}

sys::JigCursor CursorAt(double x, double y) {
    sys::JigCursor cursor;
    cursor.point = {x, y, 0};
    return cursor;
}

// The point lists of the polylines drawn, in order.
std::vector<std::vector<double>> Polylines(const drawtest::RecordingSink& sink) {
    std::vector<std::vector<double>> out;
    for (const drawtest::Call& call : sink.calls) {
        if (call.op != "DrawPolyline") continue;
        EXPECT_EQ(call.args[1], 5.0) << "drawn 5 wide";
        EXPECT_EQ(call.args[2], 0.0) << "open";
        out.emplace_back(call.args.begin() + 3, call.args.end());
    }
    return out;
}

// In the gap between two spans the preview shows where the joint breaks: a bar across the
// beam's width on each side of the cursor, each with an arrow pointing away from it.
TEST(BreakCommand, InAGapThePreviewShowsTwoBarsWithArrowsPointingApart) {
    const ZrdMBFouces beam = Beam({{0, 2000}, {2500, 6000}});
    BreakBeamJig jig(7, beam);
    drawtest::RecordingSink sink;
    jig.Draw(CursorAt(2200, 100), &sink);
    ASSERT_FALSE(sink.calls.empty());
    EXPECT_EQ(sink.calls.front().op, "SetColor");
    EXPECT_EQ(sink.calls.front().args, (std::vector<double>{0, 255, 0}));
    EXPECT_EQ(Polylines(sink), (std::vector<std::vector<double>>{{2210, 150, 2210, -150},
                                                                  {2210, 0, 2249, 0},
                                                                  {2240, 20, 2250, 0, 2240, -20},
                                                                  {2190, 150, 2190, -150},
                                                                  {2190, 0, 2151, 0},
                                                                  {2160, 20, 2150, 0, 2160, -20}}));
    EXPECT_TRUE(sink.texts.empty());
}

// On a span the preview names what the break does; once the start is taken it also shows
// the stretch from the start to the cursor with a bar across the beam at each end. Off the
// member it draws nothing but its colour.
TEST(BreakCommand, OnASpanThePreviewNamesTheModeAndShowsTheStretch) {
    const ZrdMBFouces beam = Beam({{0, 4000}});
    BreakBeamJig jig(7, beam);
    drawtest::RecordingSink label;
    jig.Draw(CursorAt(1500, 80), &label);
    ASSERT_EQ(label.texts.size(), 1u);
    EXPECT_EQ(label.texts[0].text, L"打断跨");
    EXPECT_EQ(label.texts[0].position.x, 1500);
    EXPECT_EQ(label.texts[0].position.y, 0) << "on the centre line";
    EXPECT_EQ(label.texts[0].height, 100.0f);
    EXPECT_EQ(label.texts[0].widthFactor, 0.7f);
    EXPECT_TRUE(label.lines.empty()) << "no start yet";

    jig.ToggleMode();
    jig.haveStart = true;
    jig.startPoint = {1000, 0};
    drawtest::RecordingSink stretch;
    jig.Draw(CursorAt(1500, 80), &stretch);
    ASSERT_EQ(stretch.texts.size(), 1u);
    EXPECT_EQ(stretch.texts[0].text, L"打断梁");
    ASSERT_EQ(stretch.lines.size(), 3u);
    const auto expectLine = [](const drawtest::Segment& s, double ax, double ay, double bx, double by) {
        EXPECT_EQ(s.a.x, ax);
        EXPECT_EQ(s.a.y, ay);
        EXPECT_EQ(s.b.x, bx);
        EXPECT_EQ(s.b.y, by);
    };
    expectLine(stretch.lines[0], 1000, 0, 1500, 0);
    expectLine(stretch.lines[1], 1000, 150, 1000, -150);
    expectLine(stretch.lines[2], 1500, 150, 1500, -150);

    drawtest::RecordingSink off;
    jig.Draw(CursorAt(1500, 900), &off);
    ASSERT_EQ(off.calls.size(), 1u);
    EXPECT_EQ(off.calls[0].op, "SetColor");
}

TEST(ConnectCommand, LastSpanToFirstSpanLeavesOneMember) {
    CommandHost host;
    ZrdMBFouces* a = host.database.Store(Beam({{0, 3000}}));
    ZrdMBFouces* b = host.database.Store(Beam({{3000, 6000}}));
    a->AddSpan({3000, 0}, {3000, 0}, false); // refused: a keeps one span
    host.Click(1500, 0);
    host.Click(4500, 0);
    host.Cancel();
    OnMBBCONN();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0]->SpanCount(), 2);
    EXPECT_TRUE(b->IsErased() || a->IsErased());
}

TEST(ConnectCommand, TouchingSpansOfOneMemberJoinNothing) {
    CommandHost host;
    ZrdMBFouces* a = host.database.Store(Beam({{0, 3000}, {3002, 6000}}));
    host.Click(1500, 0);
    host.Click(4500, 0);
    host.Cancel();
    OnMBBCONN();
    EXPECT_EQ(a->SpanCount(), 2);
}

// The span picks of the connect and the break points are picks only: a typed text, a pair of
// coordinates too, ends the command as any other answer but a pick, changing nothing.
TEST(ConnectAndBreakCommands, ATypedTextEndsTheCommand) {
    {
        CommandHost host;
        ZrdMBFouces* a = host.database.Store(Beam({{0, 3000}}));
        ZrdMBFouces* b = host.database.Store(Beam({{3000, 6000}}));
        host.Click(1500, 0);
        host.Type(L"4500,0");
        host.Click(4500, 0);
        OnMBBCONN();
        EXPECT_EQ(host.database.Members().size(), 2u);
        EXPECT_FALSE(a->IsErased());
        EXPECT_FALSE(b->IsErased());
        EXPECT_EQ(std::count(host.editor.prompts.begin(), host.editor.prompts.end(), L"请选择第二跨"), 1);
    }
    {
        CommandHost host;
        ZrdMBFouces* beam = host.database.Store(Beam({{0, 6000}}));
        host.PickEntity(beam->Handle(), 1000, 0);
        host.Click(2000, 100);
        host.Type(L"2500,-100");
        host.Click(2500, -100);
        OnMBBBRK();
        EXPECT_EQ(beam->SpanCount(), 1);
        EXPECT_TRUE(std::none_of(host.app.prompts.begin(), host.app.prompts.end(),
                                 [](const std::wstring& p) { return p.find(L"不是坐标") != std::wstring::npos; }));
    }
}

TEST(ArcCommand, CancelledPickChangesNothing) {
    CommandHost host;
    ZrdMBFouces* beam = host.database.Store(Beam({{0, 6000}}));
    OnMBBZH();
    EXPECT_EQ(host.database.committed, 1);
    EXPECT_EQ(beam->spans[0].bulge, 0.0f);
    host.PickEntity(beam->Handle(), 3000, 0);
    OnMBBZH();
    EXPECT_NE(beam->spans[0].bulge, 0.0f);
}

TEST(AlignCommand, F1SwitchesModeWithoutEnding) {
    CommandHost host;
    host.editor.lines.emplace_back(3, 112, 0, sys::Segment3d());
    host.editor.entityLists.emplace_back(3, nullptr, 112, std::vector<std::uint64_t>{}, sys::Bound3d());
    OnMBBDUI();
    const std::vector<std::wstring> expected{L"选择要对齐的线 【F1】:切换梁端模式",
                                             L"选择梁构件 【F1】:切换边线模式",
                                             L"选择要对齐的线 【F1】:切换梁端模式"};
    EXPECT_EQ(host.editor.prompts, expected);
}

} // namespace
} // namespace zelmont
