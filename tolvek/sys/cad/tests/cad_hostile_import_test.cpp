// Import records from the outside DWG library are hostile: truncated records, counts that
// are negative or beyond the record give no entity, never a read past the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tolvek/sys/cad/tests/cad_test_support.h"

namespace {

using cadtest::Bytes;
using cadtest::RecordBuilder;

// Feeds the import readers damaged records and expects either null or an entity that can still be
// used. ValidRecords supplies one well-formed record for each import code from 1 to 8, and the
// truncation and random-damage tests derive their input from these. The other tests build a record
// by hand with one wrong length or with malformed text. Records are passed with their exact size,
// so a memory checker can notice a read beyond the end.
struct ValidRecord {
    int code;
    Bytes bytes;
};

// No record may carry spare bytes at its end, since the truncation test expects every shorter
// length to fail. Codes 7 and 8 differ by the final double, the angle of a rotated dimension.
std::vector<ValidRecord> ValidRecords() {
    return {
        {1, RecordBuilder().ImportHead(1, "L").F64s({1, 2, 3, 4}).bytes},
        {2, RecordBuilder().ImportHead(1, "P").U8(1).F64(1).I32(2).F64s({0, 0, 0, 1, 1, 0.5}).bytes},
        {3, RecordBuilder().ImportHead(1, "T").I32(3).Raw("abc").U8(0).F64s({0, 0, 1, 0, 1}).bytes},
        {4, RecordBuilder().ImportHead(1, "T").I32(5).Raw("{a;b}").U8(0).F64s({0, 0, 1, 0, 1}).bytes},
        {5, RecordBuilder().ImportHead(1, "C").F64s({1, 2, 3}).bytes},
        {6, RecordBuilder().ImportHead(1, "A").F64s({1, 2, 3, 4, 5}).bytes},
        {7, RecordBuilder().ImportHead(1, "D").F64s({0, 0, 9, 0, 0, 5, 2}).Short("<>").F64(1).I32(0).bytes},
        {8, RecordBuilder()
                .ImportHead(1, "D")
                .F64s({0, 0, 9, 0, 0, 5, 2})
                .Short("<>")
                .F64(1)
                .I32(0)
                .F64(0.5)
                .bytes},
    };
}

TEST(CadHostileImport, EveryTruncationGivesNoEntity) {
    for (const ValidRecord& r : ValidRecords()) {
        // The whole record must import first; otherwise a null after a cut would prove nothing.
        ASSERT_NE(cadtest::Import(r.code, r.bytes), nullptr) << "code " << r.code;
        // Starts at 0, so the empty record is covered too.
        for (std::size_t n = 0; n < r.bytes.size(); ++n) {
            // An exact-size copy, so that ASan sees any read past the record.
            const Bytes cut(r.bytes.begin(), r.bytes.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(cadtest::Import(r.code, cut), nullptr) << "code " << r.code << " cut at " << n;
        }
    }
}

TEST(CadHostileImport, NullRecordsAndNegativeSizesGiveNoEntity) {
    // The readers also get records of other kinds, which does not matter here: the null pointer or
    // the negative size alone has to give null.
    for (const ValidRecord& r : ValidRecords()) {
        const auto size = static_cast<std::int32_t>(r.bytes.size());
        EXPECT_EQ(sys::CadLine::FromImport(nullptr, size), nullptr);
        EXPECT_EQ(sys::CadText::FromImport(nullptr, size, true), nullptr);
        EXPECT_EQ(sys::CadPolyline::FromImport(r.bytes.data(), -size), nullptr);
        EXPECT_EQ(sys::CadLineDim::FromImport(r.bytes.data(), -1, false), nullptr);
    }
}

// A vertex takes three doubles, 24 bytes, and 48 bytes follow the count. A count of 3 would need
// 72 and is refused, while a smaller count is accepted and the bytes left over are ignored.
TEST(CadHostileImport, PolylineCountsMustFitTheRecord) {
    // Two vertices follow the count in each record.
    struct Case {
        const char* what;
        std::int32_t count;
        bool entity;
    } const cases[] = {
        {"negative", -1, false},
        {"most negative", INT32_MIN, false},
        {"a billion", 1000000000, false},
        {"one more than there is", 3, false},
        {"exactly what there is", 2, true},
        {"fewer than there is", 1, true},
        {"none", 0, true},
    };
    for (const Case& c : cases) {
        const Bytes record =
            RecordBuilder().ImportHead(0, "").U8(0).F64(1).I32(c.count).F64s({1, 2, 0, 3, 4, 0}).bytes;
        auto poly = sys::CadPolyline::FromImport(record.data(), static_cast<std::int32_t>(record.size()));
        EXPECT_EQ(poly != nullptr, c.entity) << c.what;
        if (poly) {
            // An imported polyline keeps a single vertex, so count 1 reports 1, whereas the
            // constructor taking an array drops a lone vertex.
            EXPECT_EQ(poly->VertexCount(), c.count) << c.what;
        }
    }
}

// The 41 bytes are one for the alignment and five doubles. A count of 45 exceeds the 44 bytes left
// and is refused at once. A count of 44 passes that check but leaves nothing for the fields, so
// the check after reading them gives null.
TEST(CadHostileImport, TextByteCountsMustFitTheRecord) {
    // 3 text bytes, then 41 bytes of fields.
    struct Case {
        const char* what;
        std::int32_t count;
        bool entity;
    } const cases[] = {
        {"negative", -5, false},
        {"most negative", INT32_MIN, false},
        {"a billion", 1000000000, false},
        {"beyond the record", 3 + 41 + 1, false},
        {"swallowing the fields", 3 + 41, false},
        {"exact", 3, true},
        {"none (the text's bytes are then read as fields, the rest ignored)", 0, true},
    };
    for (const Case& c : cases) {
        const Bytes record =
            RecordBuilder().ImportHead(0, "").I32(c.count).Raw("abc").U8(0).F64s({0, 0, 1, 0, 1}).bytes;
        // The length checks come before any handling of formatting codes, so both modes must
        // agree.
        for (bool multiLine : {false, true}) {
            auto text =
                sys::CadText::FromImport(record.data(), static_cast<std::int32_t>(record.size()), multiLine);
            EXPECT_EQ(text != nullptr, c.entity) << c.what;
        }
    }
}

TEST(CadHostileImport, LayerAndDimensionTextLengthsMustFitTheRecord) {
    // A layer length byte beyond the record.
    const Bytes layer = RecordBuilder().I32(0).U8(200).Raw("ab").F64s({1, 2, 3, 4}).bytes;
    // The length byte claims 200 bytes, but only 34 follow: two letters and four doubles.
    EXPECT_EQ(sys::CadLine::FromImport(layer.data(), static_cast<std::int32_t>(layer.size())), nullptr);
    // A dimension text length byte beyond the record.
    const Bytes dim =
        RecordBuilder().ImportHead(0, "").F64s({0, 0, 1, 0, 0, 1, 1}).U8(254).Raw("<>").F64(1).I32(0).bytes;
    // The length byte claims 254 bytes and 14 follow.
    EXPECT_EQ(sys::CadLineDim::FromImport(dim.data(), static_cast<std::int32_t>(dim.size()), false), nullptr);
}

// The layer holds an invalid byte and a sequence cut short; the text breaks off a three-byte
// sequence with a NUL. The explicit length 4 is needed because building the string from the
// literal alone would stop at that NUL.
TEST(CadHostileImport, MalformedUtf8StillGivesAnEntity) {
    const Bytes record = RecordBuilder()
                             .I32(0)
                             .Short("\xFF\xC3")
                             .I32(4)
                             .Raw(std::string("\xE6\xA2\x00x", 4))
                             .U8(0)
                             .F64s({0, 0, 1, 0, 1})
                             .bytes;
    auto text = sys::CadText::FromImport(record.data(), static_cast<std::int32_t>(record.size()), false);
    ASSERT_NE(text, nullptr);
    // Whatever the decoder makes of the bytes, SetText ends the text at a NUL, so none can be
    // stored.
    EXPECT_EQ(text->Text().find(L'\0'), std::wstring::npos);
    EXPECT_FALSE(cadtest::ExportOf(*text).empty());
}

// Touches every byte it is handed, so that ASan checks the whole record.
std::uint32_t g_checksum = 0;
// A free function has no object to keep its state in, so the sum is a global, which also gives the
// reads a result outside the function.
void SumRecord(std::int32_t code, const void* data, std::int32_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::int32_t i = 0; i < size; ++i)
        g_checksum += p[i] + static_cast<std::uint32_t>(code);
}

// Random damage to valid records: whatever the readers make of it, they neither crash nor
// read past the record, and what they return can be drawn, moved and written.
TEST(CadHostileImport, RandomlyDamagedRecordsAreSafe) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(12345);
    cadtest::RecordingDraw draw;
    for (const ValidRecord& r : ValidRecords()) {
        for (int round = 0; round < 3000; ++round) {
            Bytes b = r.bytes;
            const int edits = 1 + static_cast<int>(random() % 4);
            // The test for empty guards the modulo by the size. One to four bytes are overwritten,
            // possibly the same one twice.
            for (int e = 0; e < edits && !b.empty(); ++e)
                b[random() % b.size()] = static_cast<std::uint8_t>(random());
            // The + 1 lets the full length be drawn as well, so the new size runs from 0 to the
            // old one.
            if (random() % 3 == 0) b.resize(random() % (b.size() + 1));
            // Runs after the cut, so a shortened record may grow again by up to 15 bytes, all of
            // the same value.
            if (random() % 5 == 0) b.resize(b.size() + random() % 16, static_cast<std::uint8_t>(random()));
            std::unique_ptr<sys::CadEntity> entity = cadtest::Import(r.code, b);
            // Refusing a damaged record is a valid outcome; only accepted ones go through the
            // operations below.
            if (!entity) continue;
            entity->Draw(&draw);
            entity->TransformBy(sys::Matrix44::Translation(1, 2, 0));
            cadtest::ExportOf(*entity);
            // The tag decides whether the downcast is valid; other kinds have no Explode to call.
            if (entity->HasTag("diml")) static_cast<sys::CadLineDim*>(entity.get())->Explode(&SumRecord);
            // The recorder is shared by all 24000 rounds and would otherwise keep each recorded
            // call.
            draw.calls.clear();
        }
    }
}

} // namespace
