// Each kind of CAD entity from its import record to its export record, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tolvek/sys/cad/tests/cad_test_support.h"

namespace {

using cadtest::Bytes;
using cadtest::RecordBuilder;

// One row of the table test: the import bytes go through the reader for code, and the entity that
// results must carry tag and write expected.
struct RecordCase {
    const char* name;
    // Type code given to cadtest::Import. Codes 3 and 4 both give the tag "text", and 7 and 8 both
    // give "diml", so the tag alone does not tell which import layout was read.
    int code;
    Bytes import;
    // Compared as a whole C string, so the trailing space of "arc " counts.
    const char* tag;
    Bytes expected; // the export record
};

// "墙线" in UTF-8.
const std::string kWall = "\xE5\xA2\x99\xE7\xBA\xBF";
// "梁KL1" in UTF-8.
const std::string kBeam = "\xE6\xA2\x81KL1";

// The rows come back by value; the range-for in the test keeps that temporary vector alive for the
// whole loop, so references to its rows stay valid.
std::vector<RecordCase> Cases() {
    std::vector<RecordCase> cases;
    // The doubles pass through unchanged and the export gains a version byte in front. kWall is 6
    // bytes long, so its length is the single byte 06 in both heads: 4 + 1 + 6 + 32 = 43 bytes
    // come in and 44 go out.
    cases.push_back({"line", 1, RecordBuilder().ImportHead(0x00FF00, kWall).F64s({1, 2, 3, 4}).bytes, "line",
                     RecordBuilder().ExportHead(1, 0x00FF00, kWall).F64s({1, 2, 3, 4}).bytes});
    // Any non-zero closed byte is closed; width and bulges keep float precision.
    cases.push_back({"polyline", 2,
                     RecordBuilder()
                         .ImportHead(7, "A")
                         .U8(9)
                         .F64(2.5)
                         .I32(3)
                         .F64s({0, 0, 0.1, 100, 0, 0, 100, 100, -1})
                         .bytes,
                     "poly",
                     RecordBuilder()
                         .ExportHead(1, 7, "A")
                         .U8(1)
                         .F64(2.5)
                         .I16(3)
                         .F64s({0, 0, static_cast<double>(0.1f), 100, 0, 0, 100, 100, -1})
                         .bytes});
    // A vertex count of 0 still gives an entity rather than null. The count narrows from four
    // bytes to two on export, and an empty layer is a lone zero length byte.
    cases.push_back({"empty polyline", 2, RecordBuilder().ImportHead(1, "").U8(0).F64(1).I32(0).bytes, "poly",
                     RecordBuilder().ExportHead(1, 1, "").U8(0).F64(1).I16(0).bytes});
    // Lengths count UTF-8 bytes, not characters: kBeam is 4 characters but 6 bytes, an int32 6 on
    // import and one byte 06 on export. The colour -1 must come back as four FF bytes, with its
    // sign kept.
    cases.push_back(
        {"text", 3,
         RecordBuilder()
             .ImportHead(-1, "TEXT")
             .I32(static_cast<std::int32_t>(kBeam.size()))
             .Raw(kBeam)
             .U8(2)
             .F64s({10, 20, 300, 0.5, 0.8})
             .bytes,
         "text",
         RecordBuilder().ExportHead(1, -1, "TEXT").Counted(kBeam).U8(2).F64s({10, 20, 300, 0.5, 0.8}).bytes});
    // Escapes: any two percent signs and three digits are that character.
    cases.push_back(
        {"text with escapes", 3,
         RecordBuilder().ImportHead(0, "").I32(8).Raw("%%065%%0").U8(0).F64s({0, 0, 1, 0, 1}).bytes, "text",
         RecordBuilder().ExportHead(1, 0, "").Counted("A%%0").U8(0).F64s({0, 0, 1, 0, 1}).bytes});
    // The group keeps what follows its ';', the backslash keeps P, CR and LF become '_'.
    const std::string mtext = "{\\fSimSun|b0;Beam}\\P2\r\nX";
    // Code 4 has the same field order as code 3 but its formatting is stripped. The 24 input bytes
    // become the 9 of "BeamP2__X": the group leaves Beam, the escape leaves P, then 2, one '_'
    // each for CR and LF, and X. The export has the plain text layout, so nothing in it tells that
    // the text had several lines.
    cases.push_back(
        {"multi-line text", 4,
         RecordBuilder()
             .ImportHead(5, "M")
             .I32(static_cast<std::int32_t>(mtext.size()))
             .Raw(mtext)
             .U8(1)
             .F64s({1, 2, 3, 4, 5})
             .bytes,
         "text",
         RecordBuilder().ExportHead(1, 5, "M").Counted("BeamP2__X").U8(1).F64s({1, 2, 3, 4, 5}).bytes});
    // The tag is the four characters "cile", and the row pins that spelling. The negative
    // coordinate checks that the sign survives.
    cases.push_back({"circle", 5, RecordBuilder().ImportHead(3, "C").F64s({-5, 6, 70}).bytes, "cile",
                     RecordBuilder().ExportHead(1, 3, "C").F64s({-5, 6, 70}).bytes});
    cases.push_back({"arc", 6, RecordBuilder().ImportHead(3, "C").F64s({1, 2, 3, 0.25, 3.5}).bytes, "arc ",
                     RecordBuilder().ExportHead(1, 3, "C").F64s({1, 2, 3, 0.25, 3.5}).bytes});
    // The seven doubles are first point (0, 0), second point (1500, 0), line point (750, 500) and
    // scale 2. Text, text height and text colour follow. With no angle to store, the export stays
    // at version 1.
    cases.push_back({"aligned dimension", 7,
                     RecordBuilder()
                         .ImportHead(2, "DIM")
                         .F64s({0, 0, 1500, 0, 750, 500, 2})
                         .Short("L=<>")
                         .F64(250)
                         .I32(0xFF)
                         .bytes,
                     "diml",
                     RecordBuilder()
                         .ExportHead(1, 2, "DIM")
                         .F64s({0, 0, 1500, 0, 750, 500, 2})
                         .Counted("L=<>")
                         .F64(250)
                         .I32(0xFF)
                         .bytes});
    // Code 8 adds an angle after the colour, and the export marks this with version 2. The scale
    // of 0 is written back as 0: counting it as 1 happens when Scale() is read, not in the record.
    // Stripping the group turns the template into "<>mm", so the "<>" inside it survives.
    cases.push_back({"rotated dimension", 8,
                     RecordBuilder()
                         .ImportHead(2, "DIM")
                         .F64s({0, 0, 1000, 400, 0, 800, 0})
                         .Short("{\\H2;<>}mm")
                         .F64(100)
                         .I32(0)
                         .F64(0.25)
                         .bytes,
                     "diml",
                     RecordBuilder()
                         .ExportHead(2, 2, "DIM")
                         .F64s({0, 0, 1000, 400, 0, 800, 0})
                         .Counted("<>mm")
                         .F64(100)
                         .I32(0)
                         .F64(0.25)
                         .bytes});
    // A text length of 255 is not used, but its bytes are still passed over.
    cases.push_back(
        {"dimension text of 255 bytes", 7,
         RecordBuilder()
             .ImportHead(0, "")
             .F64s({0, 0, 1, 0, 0, 1, 1})
             .Short(std::string(255, 'x'))
             .F64(50)
             .I32(9)
             .bytes,
         "diml",
         RecordBuilder().ExportHead(1, 0, "").F64s({0, 0, 1, 0, 0, 1, 1}).Counted("").F64(50).I32(9).bytes});
    return cases;
}

// Each row is exported three times, from the imported entity, from its clone and from a record
// with a byte too many, and all three must match. A failed ASSERT leaves the whole test, so later
// rows do not run; the trace names the row that stopped it.
TEST(CadRecords, ImportThenExportGivesTheExpectedBytes) {
    for (const RecordCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<sys::CadEntity> entity = cadtest::Import(c.code, c.import);
        ASSERT_NE(entity, nullptr);
        EXPECT_STREQ(entity->TypeTag(), c.tag);
        EXPECT_EQ(cadtest::ExportOf(*entity), c.expected);
        // A copy writes the same record.
        std::unique_ptr<sys::CadEntity> copy(entity->Clone(nullptr));
        // Clone with a null target returns a new object that the caller owns, hence the unique_ptr
        // around it.
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(cadtest::ExportOf(*copy), c.expected);
        // Trailing bytes after the fields are ignored.
        Bytes longer = c.import;
        // The byte is added to a copy, so the row's own import bytes stay as they were.
        longer.push_back(0xAB);
        std::unique_ptr<sys::CadEntity> again = cadtest::Import(c.code, longer);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(cadtest::ExportOf(*again), c.expected);
    }
}

// Calls the readers of the two classes directly instead of going through the type code, and checks
// the getters, which the byte comparison above does not reach.
TEST(CadRecords, ImportedFieldsAreKeptAsGiven) {
    const Bytes text = RecordBuilder()
                           .ImportHead(0x123456, kWall)
                           .I32(static_cast<std::int32_t>(kBeam.size()))
                           .Raw(kBeam)
                           .U8(6)
                           .F64s({10, 20, 300, 0.5, 0.8})
                           .bytes;
    auto t = sys::CadText::FromImport(text.data(), static_cast<std::int32_t>(text.size()), false);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Color(), 0x123456);
    // The layer arrives as UTF-8 and is held as wide text.
    EXPECT_EQ(t->LayerName(), L"墙线");
    EXPECT_EQ(t->Text(), L"梁KL1");
    EXPECT_EQ(t->Alignment(), 6);
    EXPECT_EQ(t->Position(), sys::Point2d(10, 20));
    EXPECT_EQ(t->Height(), 300);
    EXPECT_EQ(t->Rotation(), 0.5);
    // Rotation() and Angle() both answer with the one rotation in the record.
    EXPECT_EQ(t->Angle(), 0.5);
    // Exact equality with 0.8 holds because the factor keeps double precision; a trip through
    // float, as the polyline's width and bulges take, would change it.
    EXPECT_EQ(t->WidthFactor(), 0.8);

    const Bytes dim = RecordBuilder()
                          .ImportHead(2, "D")
                          .F64s({1, 2, 3, 4, 5, 6, -1})
                          .Short("<>")
                          .F64(250)
                          .I32(77)
                          .F64(0.5)
                          .bytes;
    // The last argument selects the rotated layout: the reader then takes the closing double as
    // the angle, and IsRotated() answers true.
    auto d = sys::CadLineDim::FromImport(dim.data(), static_cast<std::int32_t>(dim.size()), true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->FirstPoint(), sys::Point2d(1, 2));
    EXPECT_EQ(d->SecondPoint(), sys::Point2d(3, 4));
    EXPECT_EQ(d->LinePoint(), sys::Point2d(5, 6));
    // The record holds -1 here.
    EXPECT_EQ(d->Scale(), 1.0) << "a scale of 0 or less counts as 1";
    EXPECT_EQ(d->TextTemplate(), L"<>");
    EXPECT_EQ(d->TextHeight(), 250);
    EXPECT_EQ(d->TextColor(), 77);
    EXPECT_TRUE(d->IsRotated());
    EXPECT_EQ(d->Angle(), 0.5);
}

// The limit is on decoded characters, not on bytes: 256 characters are 512 bytes and pass, while
// 257 are 514 bytes and fail. Too long a text is not cut to 256; the entity is still made, with an
// empty text.
TEST(CadRecords, AnImportedTextHoldsAtMost256Characters) {
    // 256 two-byte characters are kept whole; one more reads as an empty text.
    for (const auto& [chars, kept] : {std::pair{256, true}, std::pair{257, false}}) {
        std::string utf8;
        for (int i = 0; i < chars; ++i)
            utf8 += "\xC3\xA9"; // é
        const Bytes record = RecordBuilder()
                                 .ImportHead(0, "")
                                 .I32(static_cast<std::int32_t>(utf8.size()))
                                 .Raw(utf8)
                                 .U8(0)
                                 .F64s({0, 0, 1, 0, 1})
                                 .bytes;
        auto t = sys::CadText::FromImport(record.data(), static_cast<std::int32_t>(record.size()), false);
        ASSERT_NE(t, nullptr) << chars;
        EXPECT_EQ(t->Text().size(), kept ? 256u : 0u) << chars;
    }
}

TEST(CadRecords, AnExportedPolylineCountsAtMost32767Vertices) {
    // The import record counts in an int32 and every vertex is kept, to be drawn, picked and
    // recognised; only the export record's int16 count cannot say more than 32767.
    const int n = 40000;
    // The record is a head with an empty layer, the closed byte, the width, an int32 count and
    // then x, y and bulge for each vertex, 24 bytes apiece.
    RecordBuilder b;
    b.ImportHead(0, "").U8(0).F64(0).I32(n);
    for (int i = 0; i < n; ++i)
        b.F64s({static_cast<double>(i), 0, 0});
    auto poly = sys::CadPolyline::FromImport(b.bytes.data(), static_cast<std::int32_t>(b.bytes.size()));
    ASSERT_NE(poly, nullptr);
    EXPECT_EQ(poly->VertexCount(), n);
    EXPECT_EQ(poly->GetVertex(n - 1).point.x, static_cast<double>(n - 1));
    const Bytes out = cadtest::ExportOf(*poly);
    cadtest::ExportReader r(out);
    // Steps over version, colour, layer, closed byte and width. The results are dropped, but the
    // calls must keep this order because each one moves the read position.
    r.U8();
    r.I32();
    r.Counted();
    r.U8();
    r.F64();
    EXPECT_EQ(r.I16(), 32767);
    // The bytes left after the count must be exactly 32767 * 24 = 786408, so the vertices written
    // agree with the count written.
    EXPECT_EQ(out.size() - r.pos, 32767u * 24u);
    // Jumps to the last vertex written. Its x equals its index, so 32766 shows that the first
    // 32767 vertices were kept and the tail dropped.
    r.pos = out.size() - 24;
    EXPECT_EQ(r.F64(), 32766.0);

    // A polyline built from an array keeps all 40000 vertices too, so the limit belongs to the
    // export and not to the entity.
    std::vector<sys::PolyVertex> many(n, sys::PolyVertex(1, 1));
    sys::CadPolyline built(many.data(), n, true, 1.0f);
    EXPECT_EQ(built.VertexCount(), n);
}

} // namespace
