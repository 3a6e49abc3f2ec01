// Beam recognition on tiny synthetic plans: annotations read from their first line, segments
// filed, side lines paired at the widths the texts give, pieces joined, in-situ texts put in
// their zones, stirrup marks, and the beams built from chains of pieces.
#include "plugins/korvath/recognition/beam_recognizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/recognition/tests/drawn_beam_fixture.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {
namespace {

constexpr double kTextHeight = 250;

// A horizontal text at its lower-left corner; the width is that of the characters at 0.7 of
// the height each.
CadTextPick Text(const wchar_t* text, double x, double y, double rotation = 0.0) {
    CadTextPick pick;
    pick.text = text;
    pick.Place({x, y}, rotation, kTextHeight, 0.7 * kTextHeight * pick.text.size());
    pick.ignored = HasBeamNameLetter(pick.text);
    return pick;
}

TEST(BeamRecognizerCollection, AnnotationsReadNameSpansAndCantilevers) {
    // The span count includes the cantilevers: 3A is 3 + 1 = 4 and 2B is 2 + 2 = 4, while a name
    // without brackets counts as one span. Full-width brackets read like plain ones. The sort key
    // adds 1000 times the number in the name to a base for its letters; in the first case, the
    // only one with a section, it is one lower.
    const struct {
        const wchar_t* text;
        const wchar_t* name;
        int spans;
        int cantilever;
        std::int64_t sortKey;
    } cases[] = {
        {L"KL2(3A) 300x700", L"KL2", 4, 1, 300000000 + 2000 - 1},
        {L"WKL1(2B)", L"WKL1", 4, 2, 100000000 + 1000},
        {L"L5（1）", L"L5", 1, 0, 1400000000 + 5000},
        {L"KL3", L"KL3", 1, 0, 300000000 + 3000},
    };
    for (const auto& c : cases) {
        // A recogniser of its own for each case, so annotations[0] is that case's annotation. No
        // editor or transaction is needed for reading texts.
        BeamRecognizer r(nullptr, nullptr);
        r.AddTextPick(Text(c.text, 0, 0), kLayerOther);
        ASSERT_EQ(r.annotations.size(), 1u) << c.text;
        const BeamAnnotation& a = *r.annotations[0];
        EXPECT_EQ(a.name, c.name) << c.text;
        EXPECT_EQ(a.spanCount, c.spans) << c.text;
        EXPECT_EQ(a.cantilever, c.cantilever) << c.text;
        EXPECT_EQ(a.sortKey, c.sortKey) << c.text;
    }
    BeamRecognizer marks(nullptr, nullptr);
    marks.AddTextPick(Text(L"KL9 250x500", 0, 0), kLayerHangerMark);
    EXPECT_TRUE(marks.annotations.empty()) << "a text on a hanger-mark layer is never an annotation";
    EXPECT_EQ(marks.maxWidth, 0) << "nor a width";
    marks.AddTextPick(Text(L"说明 300x600", 0, 0), kLayerOther);
    EXPECT_EQ(marks.maxWidth, 0) << "a text beginning with a Chinese character is dropped";
}

// The lengths 50 and 51 stand on either side of the limit, and the kept line is drawn from right
// to left to show that its ends are exchanged.
TEST(BeamRecognizerCollection, SegmentsShorterThan51AreDroppedAndRunLeftToRight) {
    BeamRecognizer r(nullptr, nullptr);
    r.AddSegment({0, 0}, {50, 0}, kLayerBeamLine);
    EXPECT_TRUE(r.beamLineGroups.empty());
    r.AddSegment({51, 100}, {0, 100}, kLayerBeamLine);
    ASSERT_EQ(r.beamLineGroups.size(), 1u);
    ASSERT_EQ(r.beamLineGroups[0].size(), 1u);
    EXPECT_EQ(r.beamLineGroups[0][0].start.x, 0) << "drawn right to left, stored left to right";
    EXPECT_EQ(r.beamLineGroups[0][0].direction.x, 1);
    // Groups go by direction, so this line opens a second group; the next call is horizontal again
    // but on a layer that is not used for lines.
    r.AddSegment({0, 0}, {0, 400}, kLayerBeamLine);
    r.AddSegment({0, 0}, {400, 0}, kLayerOther);
    EXPECT_EQ(r.beamLineGroups.size(), 2u) << "vertical lines have a group of their own; other layers none";
}

TEST(BeamRecognizerAnnotations, FurtherLinesAtTheirPitchAndANameOnlyTwinTakesThem) {
    BeamRecognizer r(nullptr, nullptr);
    // Lines 300 apart under the name, then one 360 further (60 more than the first gap,
    // above trunc(0.23 x 250) = 57): only the first two are the annotation's.
    r.AddTextPick(Text(L"KL1(2) 300x600", 0, 3000), kLayerOther);
    r.AddTextPick(Text(L"C8@100/200(2)", 0, 2700), kLayerOther);
    r.AddTextPick(Text(L"2C25;4C25", 0, 2400), kLayerOther);
    r.AddTextPick(Text(L"G4C12", 0, 2040), kLayerOther);
    // The twin stands 9000 to the right with no lines below it, so what it holds afterwards can
    // only come from the full annotation of the same name.
    r.AddTextPick(Text(L"KL1(2)", 9000, 3000), kLayerOther);
    // The lines are gathered in this call, not while texts are added, so all texts have to be in
    // before it. No members are passed, as supports play no part here.
    r.CollectSupportsAndAnnotations({}, 10, 3000);
    ASSERT_EQ(r.annotations.size(), 2u);
    const BeamAnnotation& full = *r.annotations[0];
    const BeamAnnotation& twin = *r.annotations[1];
    ASSERT_EQ(full.lines.size(), 2u);
    EXPECT_EQ(full.lines[1].text, L"2C25;4C25");
    EXPECT_FALSE(full.copied);
    EXPECT_TRUE(twin.copied);
    EXPECT_EQ(twin.lines.size(), 2u);
    EXPECT_EQ(twin.section.width, 300);
}

// The limit is inclusive on both sides of the 300 read from the text: 290 and 310 pair, 289 and
// 311 do not. The piece keeps the distance measured between its sides, not the width read.
TEST(BeamRecognizerPairing, SideLinesPairOnlyWithinTenOfAWidthRead) {
    const struct {
        double distance;
        std::size_t pieces;
    } cases[] = {{310, 1}, {311, 0}, {290, 1}, {289, 0}};
    for (const auto& c : cases) {
        BeamRecognizer r(nullptr, nullptr);
        r.NoteSectionWidth(L"KL1(1) 300x600");
        r.AddSegment({0, 0}, {6000, 0}, kLayerBeamLine);
        r.AddSegment({0, c.distance}, {6000, c.distance}, kLayerBeamLine);
        r.PairBeamLines();
        ASSERT_EQ(r.pieces.size(), c.pieces) << c.distance;
        if (c.pieces == 1) {
            EXPECT_EQ(r.pieces[0]->width, static_cast<int>(c.distance));
            EXPECT_EQ(r.pieces[0]->length, 6000);
        }
    }
    // The same kind of lines without any text: there is no width to compare with, so even a
    // distance of 300 gives nothing.
    BeamRecognizer none(nullptr, nullptr);
    none.AddSegment({0, 0}, {6000, 0}, kLayerBeamLine);
    none.AddSegment({0, 300}, {6000, 300}, kLayerBeamLine);
    none.PairBeamLines();
    EXPECT_TRUE(none.pieces.empty()) << "no section text, no width, no piece";
}

TEST(BeamRecognizerPairing, ASideInterruptedByACrossingBeamIsChainedAcrossTheGap) {
    BeamRecognizer r(nullptr, nullptr);
    r.NoteSectionWidth(L"300x600");
    // One side runs through; the other stops for a crossing beam 300 wide at 3000..3300.
    r.AddSegment({0, 0}, {6000, 0}, kLayerBeamLine);
    r.AddSegment({0, 300}, {3000, 300}, kLayerBeamLine);
    r.AddSegment({3300, 300}, {6000, 300}, kLayerBeamLine);
    r.PairBeamLines();
    // The two parts of 3000 and 2700 and the gap of 300 between them count as one side, so the
    // piece has the length of the side that runs through.
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.pieces[0]->length, 6000);
}

// Widths of 300 and 305 differ by 5 and join across the gap of 200; at 306 the difference is 6 and
// both pieces remain.
TEST(BeamRecognizerEnds, CollinearPiecesJoinOnlyWithinSixOfEachOthersWidth) {
    const struct {
        int secondWidth;
        std::size_t left;
    } cases[] = {{300, 1}, {305, 1}, {306, 2}};
    for (const auto& c : cases) {
        BeamRecognizer r(nullptr, nullptr);
        // Pieces are placed directly and no text is read, so the largest width has to be set by
        // hand; it covers the widest case.
        r.maxWidth = 306;
        // The two sides lie half a width either side of y = 0, so pieces of different width still
        // share one axis.
        const auto piece = [&](double x0, double x1, int w) {
            r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({x0, w / 2.0}, {x1, w / 2.0}),
                                                           RecogLine({x0, -w / 2.0}, {x1, -w / 2.0}), w));
        };
        piece(0, 3000, 300);
        piece(3200, 6000, c.secondWidth);
        r.ResolveBeamEnds();
        // A piece that was joined to another stays in the list with the status kPieceConsumed, so
        // the size of the list would not show the joining.
        std::size_t left = 0;
        for (const auto& p : r.pieces)
            left += p->status != kPieceConsumed ? 1 : 0;
        EXPECT_EQ(left, c.left) << c.secondWidth;
    }
}

// A free piece 0..6000 (width 300, centre on y = 0) met in its middle by a supported beam
// whose free end lies on it: faces at x = 3000 and 3300, running up to a column at y = 3000.
// The free piece is split at the far face (x 3300) and cut back to the near one (x 3000):
// pieces 0..3000 and 3300..6000, with the supported beam brought down to the free piece's
// lower side (y = -150).
TEST(BeamRecognizerEnds, AFreePieceMetInItsMiddleIsSplitAtTheFacesOfTheSupportedBeam) {
    BeamRecognizer r(nullptr, nullptr);
    r.maxWidth = 300;
    r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({0, 150}, {6000, 150}),
                                                   RecogLine({0, -150}, {6000, -150}), 300));
    r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({3000, 0}, {3000, 3000}),
                                                   RecogLine({3300, 0}, {3300, 3000}), 300));
    SupportPart column;
    // These references stay good when the split adds a piece: the list holds unique_ptrs, so
    // growing it moves the pointers and not the pieces.
    BeamPiece& free = *r.pieces[0];
    BeamPiece& supported = *r.pieces[1];
    // The column holds the end at y = 3000, which leaves the end at y = 0 as the free one. Only
    // its address matters here, so a default part will do.
    supported.endMember = &column;
    r.ExtendToCrossingBeams();
    ASSERT_EQ(r.pieces.size(), 3u);
    EXPECT_DOUBLE_EQ(free.side1.start.x, 0);
    EXPECT_DOUBLE_EQ(free.side1.end.x, 3000);
    EXPECT_DOUBLE_EQ(free.side2.end.x, 3000);
    // The part beyond the far face is a new piece at the end of the list; the original object
    // keeps the near part.
    const BeamPiece& rest = *r.pieces[2];
    EXPECT_DOUBLE_EQ(rest.side1.start.x, 3300);
    EXPECT_DOUBLE_EQ(rest.side1.end.x, 6000);
    EXPECT_EQ(rest.width, 300);
    // The end moves from the free piece's axis at y = 0 across to its lower side.
    EXPECT_DOUBLE_EQ(supported.side1.start.y, -150);
    EXPECT_DOUBLE_EQ(supported.side2.start.y, -150);
}

// The piece runs from 0 to 6000 with its upper side at y = 150, and the texts stand at y = 250.
// The first lies near the start, the second is centred on 3000 and the third lies near the end.
TEST(BeamRecognizerInsitu, TextsAboveGoToTheEndOrTheMiddleZoneByWhereTheyLie) {
    const struct {
        double from;
        double to;
        int code;
    } cases[] = {{200, 900, kAnnotationTopLeft}, {1900, 4100, kAnnotationTopMiddle}, {5100, 5800, kAnnotationTopRight}};
    for (const auto& c : cases) {
        BeamRecognizer r(nullptr, nullptr);
        r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({0, 150}, {6000, 150}), RecogLine({0, -150}, {6000, -150}), 300));
        CadTextPick text;
        text.text = L"4C25";
        // The width is taken from the case rather than from the characters, so the same short text
        // can cover any stretch.
        text.Place({c.from, 250}, 0.0, kTextHeight, c.to - c.from);
        r.AddTextPick(text, kLayerOther);
        BeamPiece& piece = *r.pieces[0];
        piece.CollectInsituAnnotations(r);
        // Looking at the other places too shows that a text is filed once and not in several
        // zones.
        for (int code : {kAnnotationTopLeft, kAnnotationTopMiddle, kAnnotationTopRight, kAnnotationBottomMiddle})
            EXPECT_EQ(piece.Insitu(code).size(), code == c.code ? 1u : 0u) << c.from << " code " << code;
    }
}

TEST(BeamRecognizerMarks, StirrupLinesAroundAGapGiveOneMarkAtItsMiddle) {
    BeamRecognizer r(nullptr, nullptr);
    r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({0, 150}, {6000, 150}), RecogLine({0, -150}, {6000, -150}), 300));
    // The strokes stand at 1000 to 1150 and at 1450 to 1600, 50 apart. The free stretch between
    // the groups runs from 1150 to 1450, which gives the length of 300 and the middle at 1300.
    for (double x : {0.0, 50.0, 100.0, 150.0, 450.0, 500.0, 550.0, 600.0})
        r.AddSegment({x + 1000, -200}, {x + 1000, 200}, kLayerHangerMark);
    BeamPiece& piece = *r.pieces[0];
    piece.FindStirrupMarks(r);
    ASSERT_EQ(piece.marks.size(), 1u);
    EXPECT_EQ(piece.marks[0].pos, 1300);
    EXPECT_EQ(piece.marks[0].len, 300);
    EXPECT_EQ(piece.marks[0].kind, 0);

    BeamRecognizer two(nullptr, nullptr);
    two.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({0, 150}, {6000, 150}), RecogLine({0, -150}, {6000, -150}), 300));
    for (double x : {1000.0, 1050.0})
        two.AddSegment({x, -200}, {x, 200}, kLayerHangerMark);
    two.pieces[0]->FindStirrupMarks(two);
    EXPECT_TRUE(two.pieces[0]->marks.empty()) << "two lines are no mark";
}

// Building: pieces of 2000 along y = 0 with gaps of 400 (a crossing beam each), named by
// texts written along them.
class BeamBuilding : public ::testing::Test {
protected:
    // Declared before the recogniser, which is given the address of its database; members are
    // built in this order and destroyed in the reverse one.
    drawtest::DrawHost host;
    BeamRecognizer r{nullptr, &host.database};

    // With the usual gap the pieces start at 0, 2400, 4800 and so on, 2000 long each. The largest
    // width is set here because no section text has been read yet.
    void Pieces(int count, double gap = 400) {
        r.maxWidth = 300;
        for (int i = 0; i < count; ++i) {
            const double x0 = i * (2000 + gap);
            r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({x0, 150}, {x0 + 2000, 150}),
                                                           RecogLine({x0, -150}, {x0 + 2000, -150}), 300));
        }
    }
    // The text stands 100 above the upper side of the pieces. It must begin with a beam name,
    // since the line below is added to the last annotation and there has to be one.
    void Name(const wchar_t* text, double x) {
        r.AddTextPick(Text(text, x, 250), kLayerOther);
        // The line is attached directly because these tests do not run
        // CollectSupportsAndAnnotations; with it the annotation is more than a bare name.
        r.annotations.back()->lines.push_back(Text(L"C8@100/200(2)", x, -2000));
    }
    // Runs the steps in the command's order, without the pairing, as the pieces are already there.
    std::vector<ZrdFoucs*> Build() {
        r.ResolveBeamEnds();
        r.ExtendToCrossingBeams();
        r.BuildBeams();
        return host.database.Stored<ZrdFoucs>();
    }
    // Read from a beam that was given the error colour, so the tests do not depend on the colour's
    // value.
    static auto ErrorColour() {
        ZrdFoucs reference;
        reference.ApplyDisplayDefaults(kBeamColourError);
        return reference.GetColor().Value();
    }
};

// No other annotation follows on the chain, so the stated count of 3 does not stop the beam: it
// takes all five pieces, and the error colour shows the mismatch.
TEST_F(BeamBuilding, ALastAnnotationTakesEveryPieceOfItsChainAndShowsACountOtherThanItsOwn) {
    Pieces(5);
    Name(L"KL1(3) 300x600", 100);
    const std::vector<ZrdFoucs*> beams = Build();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->SpanCount(), 5);
    EXPECT_EQ(beams[0]->GetColor().Value(), ErrorColour());
}

TEST_F(BeamBuilding, AnnotationsAlongOneChainTakeTheirSpanCounts) {
    Pieces(3);
    Name(L"KL1(2) 300x600", 100);
    // This places the text at 4900, which is 100 into the third piece at 4800. The first
    // annotation then takes the pieces at 0 and 2400 as its two spans.
    Name(L"KL2(1) 300x600", 2 * 2400 + 100);
    const std::vector<ZrdFoucs*> beams = Build();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[0]->SpanCount(), 2);
    EXPECT_EQ(beams[1]->SpanCount(), 1);
    EXPECT_NE(beams[0]->GetColor().Value(), ErrorColour());
}

TEST_F(BeamBuilding, PiecesMoreThan4000ApartAreNeverOneBeam) {
    const struct {
        double gap;
        std::size_t beams;
    } cases[] = {{4000, 1}, {4001, 2}};
    for (const auto& c : cases) {
        // A database for each case, so the beams of the first are not counted in the second.
        drawtest::DrawHost local;
        BeamRecognizer run(nullptr, &local.database);
        run.maxWidth = 300;
        for (int i = 0; i < 2; ++i) {
            const double x0 = i * (2000 + c.gap);
            run.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({x0, 150}, {x0 + 2000, 150}),
                                                             RecogLine({x0, -150}, {x0 + 2000, -150}), 300));
        }
        run.AddTextPick(Text(L"KL1(2) 300x600", 100, 250), kLayerOther);
        // Only this step runs, so the limit tested is the one used when pieces are chained. At
        // 4001 the second piece starts a chain of its own and becomes a beam without an
        // annotation.
        run.BuildBeams();
        EXPECT_EQ(local.database.Stored<ZrdFoucs>().size(), c.beams) << c.gap;
    }
}

// Without any text the created one has no name, only the width of the pieces and a height of 0,
// and the error colour marks the beam as incomplete.
TEST_F(BeamBuilding, AChainWithoutAnnotationGetsAWidthOnlySectionInTheErrorColour) {
    Pieces(2);
    const std::vector<ZrdFoucs*> beams = Build();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->SpanCount(), 2);
    EXPECT_EQ(r.createdTexts, std::vector<std::wstring>{L" 300x0"});
    EXPECT_EQ(beams[0]->GetColor().Value(), ErrorColour());
}

TEST_F(BeamBuilding, ANameWithoutSectionOrLinesKeepsTheNameOverAWidthOnlySection) {
    Pieces(1);
    // Added without the helper Name, which would attach a line; a bare name with no section is
    // what this case needs.
    r.AddTextPick(Text(L"KL5(1)", 100, 250), kLayerOther);
    const std::vector<ZrdFoucs*> beams = Build();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(r.createdTexts, std::vector<std::wstring>{L"KL5\n 300x0"});
    EXPECT_EQ(beams[0]->GetColor().Value(), ErrorColour());
}

TEST_F(BeamBuilding, ANameOnlyTwinDrawnTheOtherWayTakesTheInsituTextsLeftAndRightExchanged) {
    r.maxWidth = 300;
    // Places a piece 300 wide about the given y, so that the two beams can lie on separate axes.
    const auto piece = [&](double x0, double x1, double y) {
        r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({x0, y + 150}, {x1, y + 150}),
                                                       RecogLine({x0, y - 150}, {x1, y - 150}), 300));
    };
    // The annotated KL2: spans 6000 and 4500 along y = 0; the name-only one along y = 5000
    // with the 4500 span first.
    piece(0, 6000, 0);
    piece(6400, 10900, 0);
    piece(0, 4500, 5000);
    piece(4900, 10900, 5000);
    Name(L"KL2(2) 300x600", 100);
    r.AddTextPick(Text(L"KL2(2)", 100, 5250), kLayerOther);
    // Done by hand, as the step that finds twins by their name is not run here.
    r.annotations.back()->CopyNotationFrom(*r.annotations.front());
    // The annotated beam's second span: a text at its left end and one at its right end.
    r.AddTextPick(Text(L"2C25", 6500, 250), kLayerOther);
    r.AddTextPick(Text(L"4C20", 10100, 250), kLayerOther);
    r.BuildBeams();
    ASSERT_EQ(host.database.Stored<ZrdFoucs>().size(), 2u);
    // The piece from 0 to 4500 is the twin's first span but matches the second span of the
    // annotated beam. Seen from the other end, the text on the right comes to stand on the left.
    const BeamPiece& twin = *r.pieces[2];
    ASSERT_EQ(twin.Insitu(kAnnotationTopLeft).size(), 1u);
    ASSERT_EQ(twin.Insitu(kAnnotationTopRight).size(), 1u);
    EXPECT_EQ(twin.Insitu(kAnnotationTopLeft)[0]->text, L"4C20");
    EXPECT_EQ(twin.Insitu(kAnnotationTopRight)[0]->text, L"2C25");
}

TEST(BeamRecognizerMarks, TheBeamMouthSettingDecidesAutomaticMarks) {
    BeamSettings& settings = ModuleBeamSettings();
    // The settings belong to the whole module, so the old values are kept and put back for the
    // tests that follow.
    const JunctionHangerSettings saved = settings.hangerBars;
    const struct {
        int mode;
        bool on;
        int kind;
    } cases[] = {{1, true, 1}, {2, true, 0}, {3, true, 1}, {4, false, 0}, {5, false, 0}};
    // Modes 1 to 3 switch automatic marks on, and of these 1 and 3 give kind 1 and mode 2 gives
    // kind 0. Modes 4 and 5 switch them off.
    for (const auto& c : cases) {
        settings.hangerBars.attr = static_cast<std::uint8_t>(c.mode);
        settings.hangerBars.spec.Set(3, 16, 2);
        // The settings are read on construction, so they have to be in place before this line.
        BeamRecognizer r(nullptr, nullptr);
        EXPECT_EQ(r.autoMarks, c.on) << c.mode;
        EXPECT_EQ(r.markTemplate.kind, c.kind) << c.mode;
        if (c.kind == 1) {
            EXPECT_EQ(r.markTemplate.spec.number, 2) << c.mode;
        }
    }
    settings.hangerBars = saved;
}

TEST_F(BeamBuilding, ANewBeamEndingOnTheSideOfAnotherGivesItAnAutomaticMark) {
    r.maxWidth = 300;
    // Set on the recogniser directly, which makes the test independent of the module's settings.
    r.autoMarks = true;
    r.markTemplate.kind = 1;
    r.markTemplate.spec.Set(3, 16, 2);
    // A main beam along x from 0 to 8000 and a secondary beam from its side at x 4000 up.
    r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({0, 150}, {8000, 150}), RecogLine({0, -150}, {8000, -150}), 300));
    // The sides at 3850 and 4150 put the axis at x = 4000, and the lower end at y = 150 lies on
    // the upper side of the main beam. The expected mark position is that axis.
    r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({3850, 150}, {3850, 3000}), RecogLine({4150, 150}, {4150, 3000}), 250));
    r.AddTextPick(Text(L"KL1(1) 300x600", 100, 250), kLayerOther);
    r.annotations.back()->lines.push_back(Text(L"C8@100/200(2)", 100, -2000));
    r.BuildBeams();
    r.AddIntersectionMarks();
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 2u);
    // The secondary beam has no annotation but is built all the same, so the main beam is found by
    // its name and not by its place in the list.
    const ZrdFoucs* main = beams[0]->notation.Name() == L"KL1" ? beams[0] : beams[1];
    ASSERT_EQ(main->SpanCount(), 1);
    ASSERT_EQ(main->spans[0].marks.size(), 1u);
    EXPECT_EQ(main->spans[0].marks[0].position, 4000);
    EXPECT_EQ(main->spans[0].marks[0].hangerBar.number, 2);
}

// The database as a run sees it, except that the current floor's block never opens.
class FloorRefusingTransaction final : public sys::Transaction {
public:
    explicit FloorRefusingTransaction(drawtest::CopyingDatabase& database) : database_(database) {}
    // Only the handle of the current floor gives null; other objects open and beams can still be
    // added, so a run fails at one point alone.
    sys::HandledObject* GetObject(std::uint64_t handle, bool forWrite) override {
        return handle == database_.CurrentFloorId() ? nullptr : database_.GetObject(handle, forWrite);
    }
    std::uint64_t AddObject(sys::HandledObject* object) override { return database_.AddObject(object); }
    void Commit() override { database_.Commit(); }

private:
    drawtest::CopyingDatabase& database_;
};

TEST(BeamRecognizerMarks, WithAutomaticMarksTheFloorsBeamsAreListedAsNotNew) {
    BeamSettings& settings = ModuleBeamSettings();
    const JunctionHangerSettings saved = settings.hangerBars;
    // Mode 1 asks for automatic marks, mode 5 does not (and then nothing is listed).
    for (const auto& c : {std::pair{1, std::size_t{1}}, std::pair{5, std::size_t{0}}}) {
        settings.hangerBars.attr = static_cast<std::uint8_t>(c.first);
        drawtest::DrawHost host;
        // Two beams of the same kind, one on each floor, so that a listing which also took in the
        // upper floor would show two entries instead of one.
        testing::BeamMemberDouble onFloor(0, -150, 6000, 150, 3000, 600, kBeamKindKL);
        testing::BeamMemberDouble onUpperFloor(0, 2850, 6000, 3150, 6000, 600, kBeamKindKL);
        host.database.Place(&onFloor, host.database.floor);
        host.database.Place(&onUpperFloor, host.database.upper);
        // The listing is part of the construction: no step has been run when the entries are
        // checked.
        BeamRecognizer r(nullptr, &host.database);
        ASSERT_EQ(r.beams.size(), c.second) << c.first;
        // With mode 5 there is no entry to look into.
        if (c.second == 0) continue;
        EXPECT_FALSE(r.beams[0].isNew);
        EXPECT_EQ(r.beams[0].support->entity, &onFloor);
        EXPECT_EQ(r.beams[0].support->parts.size(), 1u); // one outline piece per span
    }
    settings.hangerBars = saved;
}

// Each beam is listed as it is built, in the same order as it is stored, so the two lists can be
// compared by index. KL1 has two pieces and KL2 one.
TEST_F(BeamBuilding, BeamsOfTheRunAreListedAsNewWithOnePiecePerSpan) {
    r.autoMarks = true;
    Pieces(3);
    Name(L"KL1(2) 300x600", 100);
    Name(L"KL2(1) 300x600", 2 * 2400 + 100);
    const std::vector<ZrdFoucs*> beams = Build();
    ASSERT_EQ(beams.size(), 2u);
    ASSERT_EQ(r.beams.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(r.beams[i].isNew) << i;
        EXPECT_EQ(r.beams[i].support->entity, beams[i]) << i;
        EXPECT_EQ(r.beams[i].support->parts.size(), static_cast<std::size_t>(beams[i]->SpanCount())) << i;
    }
}

TEST(BeamRecognizerBuilding, AFloorThatNoLongerOpensStopsTheRunAfterTheBeamJustAdded) {
    // Two beams to make (KL1 over two pieces, KL2 over the third), through a transaction in
    // which the floor block never opens. With automatic marks the new beam is read back from
    // the floor, so the run stops after the first; without them both are made.
    for (const auto& c : {std::pair{true, std::size_t{1}}, std::pair{false, std::size_t{2}}}) {
        drawtest::DrawHost host;
        FloorRefusingTransaction refusing(host.database);
        BeamRecognizer r(nullptr, &refusing);
        EXPECT_TRUE(r.beams.empty()); // nothing listed from a floor that does not open
        // Set after construction, so it overrides whatever the module's settings gave.
        r.autoMarks = c.first;
        r.maxWidth = 300;
        for (int i = 0; i < 3; ++i) {
            // Pieces at 0, 2400 and 4800; the second name, at 4900, falls on the third of them.
            const double x0 = i * 2400.0;
            r.pieces.push_back(std::make_unique<BeamPiece>(RecogLine({x0, 150}, {x0 + 2000, 150}),
                                                           RecogLine({x0, -150}, {x0 + 2000, -150}), 300));
        }
        for (const auto& [text, x] : {std::pair{L"KL1(2) 300x600", 100.0}, std::pair{L"KL2(1) 300x600", 4900.0}}) {
            r.AddTextPick(Text(text, x, 250), kLayerOther);
            r.annotations.back()->lines.push_back(Text(L"C8@100/200(2)", x, -2000));
        }
        r.ResolveBeamEnds();
        r.ExtendToCrossingBeams();
        r.BuildBeams();
        // The count in the recogniser and the one in the database agree, so the beam after which
        // the run stops is still stored.
        EXPECT_EQ(r.createdBeams.size(), c.second) << c.first;
        EXPECT_EQ(host.database.objects.size(), c.second) << c.first;
        // Empty for different reasons: with automatic marks the beam could not be read back to be
        // listed, and without them no beam is listed at all.
        EXPECT_TRUE(r.beams.empty()) << c.first;
    }
}

} // namespace
} // namespace korvath
