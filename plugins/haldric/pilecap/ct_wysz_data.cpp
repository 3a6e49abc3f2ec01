/*
 * Extends the three-pile record with cut corners, a side edge distance of its own and an optional
 * second set of bottom bars, and builds an outline mirrored about the y axis. In a stream the base
 * part comes first with its version byte, then this part with a second, independent one. ShrinkBy
 * recovers the corner lengths from the vertices Outline gives, so it depends on the sizes still
 * being unchanged when it calls it.
 */
#include "plugins/haldric/pilecap/ct_wysz_data.h"

#include <cstdio>
#include <regex>

#include "plugins/haldric/pilecap/construction_line.h"
#include "plugins/haldric/pilecap/decimal_groups.h"
#include "tolvek/sys/plugin/miter_vector.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kCtWyszDataVersion = 4;

} // namespace

std::unique_ptr<CT_SZ_Data> CT_WYSZ_Data::Clone() const {
    return std::make_unique<CT_WYSZ_Data>(*this);
}

// A field added to this record needs a line here as well as in IsEqualEx, Write and Read.
void CT_WYSZ_Data::AssignValues(const CT_WYSZ_Data& source) {
    CT_SZ_Data::AssignValues(source);
    cornerCut = source.cornerCut;
    cornerToPile = source.cornerToPile;
    sideEdge = source.sideEdge;
    secondBottomBarCount = source.secondBottomBarCount;
    secondBottomBars = source.secondBottomBars;
}

bool CT_WYSZ_Data::IsEqualEx(const CT_SZ_Data* other) const {
    // The Kind test has to come before the static_cast, which is valid only for an object of this
    // type.
    if (other == nullptr || other->Kind() != Kind()) return false;
    const auto* o = static_cast<const CT_WYSZ_Data*>(other);
    return cornerCut == o->cornerCut && cornerToPile == o->cornerToPile && sideEdge == o->sideEdge &&
           secondBottomBarCount == o->secondBottomBarCount &&
           secondBottomBars.diameterByte == o->secondBottomBars.diameterByte &&
           secondBottomBars.word == o->secondBottomBars.word && Compare(*o);
}

void CT_WYSZ_Data::Write(sys::WriteStream* s) const {
    WriteBase(*s);
    s->WriteByte(kCtWyszDataVersion);
    s->WriteVarUInt(static_cast<std::uint32_t>(cornerCut));
    s->WriteVarUInt(static_cast<std::uint32_t>(cornerToPile));
    s->WriteVarUInt(static_cast<std::uint32_t>(sideEdge));
    // A count of 0 is stored as a single 0 byte without the spec; otherwise a 1 is followed by the
    // spec and then the count.
    if (secondBottomBarCount == 0) {
        s->WriteByte(0);
        return;
    }
    s->WriteByte(1);
    sys::WriteSpacingSpec(*s, secondBottomBars);
    s->WriteVarUInt(static_cast<std::uint32_t>(secondBottomBarCount));
}

void CT_WYSZ_Data::Read(sys::ReadStream* s) {
    CT_WYSZ_Data read(*this);
    read.ReadBase(*s);
    const std::uint8_t version = s->ReadByte();
    if (version > kCtWyszDataVersion) throw "err";
    read.cornerCut = static_cast<std::int32_t>(s->ReadVarUInt());
    read.cornerToPile = static_cast<std::int32_t>(s->ReadVarUInt());
    // sideEdge came with version 3 and the second bars with version 4. For an older record they
    // keep the values this object had before the read, since the copy started from them.
    if (version >= 3) read.sideEdge = static_cast<std::int32_t>(s->ReadVarUInt());
    if (version >= 4 && s->ReadByte() != 0) {
        read.secondBottomBars = sys::ReadSpacingSpec(*s);
        read.secondBottomBarCount = static_cast<std::int32_t>(s->ReadVarUInt());
    }
    *this = read;
}

bool CT_WYSZ_Data::Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const {
    PileTriangle tri;
    if (!tri.Set(pileSpacing, rowToApex)) return false;
    const double d = SideEdgeDistance();
    // The corner edge runs from b on the bottom line, cornerToPile beyond the second pile, to f,
    // where the side edge reaches cornerCut further out. With a spacing of 1500 and both corner
    // lengths 300, b lies at x 1800 and f at x 2100.
    const sys::Segment2d k = VerticalLine(tri.s + cornerToPile + cornerCut);
    const sys::Segment2d e0 = HorizontalLine(-rowEdge);
    const sys::Segment2d e2 = ConstructionLine(TurnedRight(tri.v) * (tri.t + d), tri.v);
    const sys::Segment2d e3 = HorizontalLine(tri.h + apexEdge);
    sys::Point2d f;
    if (!Cross(k, e2, f)) return false;
    const sys::Point2d b{tri.s + cornerToPile, static_cast<double>(-rowEdge)};
    const sys::Point2d along = f - b;
    // If f and b coincide there is no direction to normalise; the negated test also refuses a
    // length that is not a number.
    if (!(along.Length() > 0)) return false;
    const sys::Segment2d e1 = ConstructionLine(f, along.Normalized());
    sys::Point2d p1, p2, p3;
    if (!Cross(e0, e1, p1) || !Cross(e1, e2, p2) || !Cross(e2, e3, p3)) return false;
    // Moves the origin from the first pile to the middle of the bottom edge. Only then does
    // negating x mirror the right half onto the left; in the example above p1 lands at x 1050 and
    // its mirror image at -1050.
    const sys::Point2d shift{pileSpacing * 0.5, static_cast<double>(-rowEdge)};
    p1 = p1 - shift;
    p2 = p2 - shift;
    p3 = p3 - shift;
    vertices[0] = {-p1.x, p1.y};
    vertices[1] = p1;
    vertices[2] = p2;
    vertices[3] = p3;
    vertices[4] = {-p3.x, p3.y};
    vertices[5] = {-p2.x, p2.y};
    for (int i = 0; i < 3; ++i) piles[i] = tri.piles[i] - shift;
    return true;
}

void CT_WYSZ_Data::ShrinkBy(int d) {
    sys::Point2d p[6], q[3];
    // Must run before the edge distances below are reduced, because Outline reads them. The two
    // right-hand corner vertices move along their miters, and the corner lengths are measured
    // again from the unmoved pile, dropping fractions. If there is no outline, the corner lengths
    // stay as they are.
    if (Outline(p, q)) {
        const sys::Point2d m1 = sys::MiterVector((p[0] - p[1]).Normalized(), (p[2] - p[1]).Normalized());
        const sys::Point2d m2 = sys::MiterVector((p[1] - p[2]).Normalized(), (p[3] - p[2]).Normalized());
        const sys::Point2d p1 = p[1] + m1 * d;
        const sys::Point2d p2 = p[2] + m2 * d;
        cornerToPile = static_cast<std::int32_t>(p1.x - q[1].x);
        cornerCut = static_cast<std::int32_t>(p2.x - p1.x);
    }
    rowEdge -= d;
    apexEdge -= d;
    // A 0 stands for rowEdge, which has just been reduced, so it must stay 0.
    if (sideEdge != 0) sideEdge -= d;
}

// The default sizes print as "(2*300+2*300+1500)x(500+1800+500)x500". sideEdge is not part of the
// text, so ParseShapeText leaves it alone.
std::wstring CT_WYSZ_Data::ShapeText() const {
    wchar_t text[100];
    std::swprintf(text, 100, L"(2*%d+2*%d+%d)x(%d+%d+%d)x%d", cornerCut, cornerToPile, pileSpacing, rowEdge, rowToApex,
                  apexEdge, height);
    return text;
}

bool CT_WYSZ_Data::ParseShapeText(const std::wstring& text) {
    // The row shows the two corner terms with their factor 2, so the text a user edits in place carries
    // it; typed without the factor the same terms are meant.
    static const std::wregex form(LR"(\((?:2\*)?(\d+)\+(?:2\*)?(\d+)\+(\d+)\)x\((\d+)\+(\d+)\+(\d+)\)x(\d+))");
    std::int32_t g[7];
    if (!MatchDecimalGroups(text, form, g, 7)) return false;
    cornerCut = g[0];
    cornerToPile = g[1];
    pileSpacing = g[2];
    rowEdge = g[3];
    rowToApex = g[4];
    apexEdge = g[5];
    height = g[6];
    return true;
}

std::wstring CT_WYSZ_Data::SecondBottomBarText() const {
    return secondBottomBarCount != 0 ? CountedSpecText(secondBottomBarCount, secondBottomBars) : BottomBarText();
}

// ParseCountedSpec refuses a count of 0, so a text that is accepted always gives the record a
// second set of its own.
bool CT_WYSZ_Data::ParseSecondBottomBar(const std::wstring& text) {
    return ParseCountedSpec(text, secondBottomBarCount, secondBottomBars);
}

} // namespace haldric
