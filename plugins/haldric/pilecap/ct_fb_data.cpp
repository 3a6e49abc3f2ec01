/*
 * Holds the three-pile record with vertical sides: it streams and compares the one distance it
 * adds to the base record, builds the outline and converts the dimensions to and from text.
 * Outline lays six edges around the pile triangle and leaves the crossing to CrossOutline, so the
 * edges must stay in order around the cap.
 */
#include "plugins/haldric/pilecap/ct_fb_data.h"

#include <cstdio>
#include <regex>

#include "plugins/haldric/pilecap/construction_line.h"
#include "plugins/haldric/pilecap/decimal_groups.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace haldric {

namespace {

constexpr std::uint8_t kCtFbDataVersion = 2;

} // namespace

std::unique_ptr<CT_SZ_Data> CT_FB_Data::Clone() const {
    return std::make_unique<CT_FB_Data>(*this);
}

void CT_FB_Data::AssignValues(const CT_FB_Data& source) {
    CT_SZ_Data::AssignValues(source);
    pileToSide = source.pileToSide;
}

bool CT_FB_Data::IsEqualEx(const CT_SZ_Data* other) const {
    // The kind has to be compared before the cast below, which does not check the type itself.
    if (other == nullptr || other->Kind() != Kind()) return false;
    const auto* o = static_cast<const CT_FB_Data*>(other);
    return pileToSide == o->pileToSide && Compare(*o);
}

void CT_FB_Data::Write(sys::WriteStream* s) const {
    WriteBase(*s);
    s->WriteByte(kCtFbDataVersion);
    s->WriteVarUInt(static_cast<std::uint32_t>(pileToSide));
}

void CT_FB_Data::Read(sys::ReadStream* s) {
    // Reading goes into a copy that replaces this record only at the end, so a refused version
    // byte leaves the record unchanged.
    CT_FB_Data read(*this);
    read.ReadBase(*s);
    // This byte belongs to the added part alone and follows the base's data, just as Write lays it
    // down.
    if (s->ReadByte() > kCtFbDataVersion) throw "err";
    read.pileToSide = static_cast<std::int32_t>(s->ReadVarUInt());
    *this = read;
}

void CT_FB_Data::ShrinkBy(int d) {
    CT_SZ_Data::ShrinkBy(d);
    // The vertical sides are not known to the base, so they are drawn in here by the same amount.
    pileToSide -= d;
}

bool CT_FB_Data::Outline(sys::Point2d vertices[6], sys::Point2d piles[3]) const {
    PileTriangle tri;
    if (!tri.Set(pileSpacing, rowToApex)) return false;
    const sys::Segment2d e0 = HorizontalLine(-rowEdge);
    const sys::Segment2d e1 = VerticalLine(tri.s + pileToSide);
    // The anchor is measured from the pile at (0,0): t reaches the opposite pile side and rowEdge
    // goes beyond it. With spacing 1200, rowToApex 800 and rowEdge 500 that is 1460 along (0.8,
    // 0.6), the point (1168, 876).
    const sys::Segment2d e2 = ConstructionLine(TurnedRight(tri.v) * (tri.t + rowEdge), tri.v);
    const sys::Segment2d e3 = HorizontalLine(tri.h + apexEdge);
    // The left pile side runs through (0,0) itself, so rowEdge alone is the offset; the same
    // numbers give the anchor (-400, 300).
    const sys::Segment2d e4 = ConstructionLine(TurnedLeft(tri.u) * rowEdge, tri.u);
    const sys::Segment2d e5 = VerticalLine(-pileToSide);
    const sys::Segment2d* edges[6] = {&e0, &e1, &e2, &e3, &e4, &e5};
    return CrossOutline(edges, tri, vertices, piles);
}

std::wstring CT_FB_Data::ShapeText() const {
    wchar_t text[100];
    // Six numbers of at most 11 characters and nine signs make 75, so the text fits the buffer
    // with its end mark.
    std::swprintf(text, 100, L"(%d+%d)x(%d+%d+%d)x%d", pileSpacing, pileToSide, rowEdge, rowToApex, apexEdge, height);
    return text;
}

bool CT_FB_Data::ParseShapeText(const std::wstring& text) {
    static const std::wregex form(LR"(\((\d+)\+(\d+)\)x\((\d+)\+(\d+)\+(\d+)\)x(\d+))");
    std::int32_t g[6];
    // No field is touched unless the text matches. "(1800+500)x(500+1600+500)x700" sets
    // pileSpacing 1800, pileToSide 500, rowEdge 500, rowToApex 1600, apexEdge 500 and height 700,
    // the order ShapeText prints.
    if (!MatchDecimalGroups(text, form, g, 6)) return false;
    pileSpacing = g[0];
    pileToSide = g[1];
    rowEdge = g[2];
    rowToApex = g[3];
    apexEdge = g[4];
    height = g[5];
    return true;
}

} // namespace haldric
