// The ".dt" codec: what a floor's formwork file holds byte by byte, both record versions, the
// calculation record after the member records, and files that lie about their count, repeat
// a member, hold an empty member or end inside a record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& b, std::initializer_list<int> bytes) {
    for (int v : bytes) b.push_back(static_cast<std::uint8_t>(v));
}

void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU64(Bytes& b, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutText(Bytes& b, const std::string& utf8) {
    std::size_t n = utf8.size();
    while (n >= 0x80) {
        b.push_back(static_cast<std::uint8_t>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    b.push_back(static_cast<std::uint8_t>(n));
    b.insert(b.end(), utf8.begin(), utf8.end());
}

Bytes Header(int version, std::uint32_t count) {
    Bytes b = {'M', 'B', 'D', 'T'};
    Put(b, {version});
    PutU32(b, count);
    return b;
}

Bytes Encode(const FloorMoldData& data) {
    sys::MemoryStream out;
    EncodeMoldData(data, {}, out);
    return Bytes(out.Data(), out.Data() + out.Size());
}

MoldFileStatus Decode(const Bytes& b, FloorMoldData& data) { return DecodeMoldData(b.data(), b.size(), data); }

TEST(MoldDataFile, WritesTheDocumentedBytes) {
    FloorMoldData data(9);
    data.SetAreaFormula(0x0102030405060708ull, 2, L"1.5*2");
    data.SetVolumeFormula(0x0102030405060708ull, 2, L"模");
    data.SetVolumeFormula(3, 0, L"");
    Bytes expected = Header(1, 2);
    PutU64(expected, 3);
    Put(expected, {1, 0, 0, 0}); // one entry: partition 0, two empty texts
    PutU64(expected, 0x0102030405060708ull);
    Put(expected, {1, 2});
    PutText(expected, "1.5*2");
    PutText(expected, "\xE6\xA8\xA1"); // 模 in UTF-8
    EXPECT_EQ(Encode(data), expected);
}

TEST(MoldDataFile, RoundTripKeepsMembersPartitionsAndTexts) {
    FloorMoldData data(1);
    data.SetAreaFormula(10, 0, L"0.3*6+0.5*6[侧模]");
    data.SetVolumeFormula(10, 0, L"0.045");
    data.SetAreaFormula(11, 1, L"1.2*(3+4)");
    data.SetAreaFormula(11, 3, L"2.5");
    data.SetVolumeFormula(11, 3, L"0.1+0.2");
    data.SetVolumeFormula(12, 7, std::wstring(300, L'9')); // a text longer than a one-byte count
    FloorMoldData back;
    ASSERT_EQ(Decode(Encode(data), back), MoldFileStatus::kRead);
    EXPECT_EQ(back.members.size(), 3u);
    for (const auto& [id, entries] : data.members) {
        const FloorMoldData::EntryList* got = back.Find(id);
        ASSERT_NE(got, nullptr) << id;
        ASSERT_EQ(got->size(), entries.size()) << id;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ((*got)[i].partition, entries[i].partition);
            EXPECT_EQ((*got)[i].areaFormula, entries[i].areaFormula);
            EXPECT_EQ((*got)[i].volumeFormula, entries[i].volumeFormula);
        }
    }
    EXPECT_FALSE(back.modified);
}

TEST(MoldDataFile, VersionZeroRecordsAreOnePartitionZeroEntryEach) {
    Bytes b = Header(0, 2);
    PutU64(b, 7);
    PutText(b, "1+2");
    PutText(b, "3");
    PutU64(b, 8);
    PutText(b, "");
    PutText(b, "");
    FloorMoldData data;
    ASSERT_EQ(Decode(b, data), MoldFileStatus::kRead);
    ASSERT_EQ(data.members.size(), 2u);
    ASSERT_EQ(data.Find(7)->size(), 1u);
    EXPECT_EQ(data.Find(7)->front().partition, 0);
    EXPECT_EQ(data.Find(7)->front().areaFormula, L"1+2");
    EXPECT_EQ(data.Find(7)->front().volumeFormula, L"3");
    EXPECT_EQ(data.Find(8)->size(), 1u);
}

// A file cut where a record ends: damage all the same, the records before the cut kept.
TEST(MoldDataFile, ACountBeyondTheRecordsIsACutFileAndKeepsWhatIsThere) {
    Bytes b = Header(1, 40);
    PutU64(b, 5);
    Put(b, {1, 0});
    PutText(b, "1");
    PutText(b, "2");
    FloorMoldData data;
    EXPECT_EQ(Decode(b, data), MoldFileStatus::kTruncated);
    ASSERT_EQ(data.members.size(), 1u);
    EXPECT_EQ(data.Find(5)->front().volumeFormula, L"2");
}

TEST(MoldDataFile, ARepeatedMemberKeepsItsFirstRecordAndAnEmptyOneIsLeftOut) {
    Bytes b = Header(1, 3);
    PutU64(b, 5);
    Put(b, {1, 4});
    PutText(b, "first");
    PutText(b, "");
    PutU64(b, 6);
    Put(b, {0}); // no entries
    PutU64(b, 5);
    Put(b, {1, 4});
    PutText(b, "second");
    PutText(b, "");
    FloorMoldData data;
    ASSERT_EQ(Decode(b, data), MoldFileStatus::kRead);
    EXPECT_EQ(data.Find(5)->front().areaFormula, L"first");
    EXPECT_EQ(data.Find(6), nullptr);
}

TEST(MoldDataFile, AFileCutInsideARecordKeepsTheRecordsBeforeIt) {
    FloorMoldData data(1);
    data.SetAreaFormula(1, 0, L"1");
    data.SetAreaFormula(2, 0, L"2");
    data.SetAreaFormula(3, 0, L"3*3*3");
    const Bytes whole = Encode(data);
    // Every cut inside the third record, and cuts inside the header.
    const std::size_t third = whole.size() - (8 + 1 + 1 + 6 + 1);
    for (std::size_t n = third + 1; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        FloorMoldData back;
        EXPECT_EQ(Decode(cut, back), MoldFileStatus::kTruncated);
        EXPECT_EQ(back.members.size(), 2u);
        EXPECT_EQ(back.Find(3), nullptr);
    }
    for (std::size_t n : {0u, 3u}) {
        FloorMoldData back;
        EXPECT_EQ(Decode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)), back),
                  MoldFileStatus::kNotMold);
    }
    FloorMoldData back;
    EXPECT_EQ(Decode(Bytes(whole.begin(), whole.begin() + 7), back), MoldFileStatus::kTruncated);
    EXPECT_TRUE(back.members.empty());
}

TEST(MoldDataFile, ATextCountPastTheEndIsDamageNotARead) {
    Bytes b = Header(1, 1);
    PutU64(b, 5);
    Put(b, {1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}); // a 4 GiB text
    FloorMoldData data;
    EXPECT_EQ(Decode(b, data), MoldFileStatus::kTruncated);
    EXPECT_TRUE(data.members.empty());
}

TEST(MoldDataFile, AnotherMagicReadsNothing) {
    Bytes b = Header(1, 0);
    b[3] = 'X';
    FloorMoldData data;
    data.SetAreaFormula(1, 0, L"stale");
    EXPECT_EQ(Decode(b, data), MoldFileStatus::kNotMold);
    EXPECT_TRUE(data.members.empty());
}

TEST(MoldDataFile, ADecodedTextEndsAtItsFirstNul) {
    Bytes b = Header(1, 1);
    PutU64(b, 5);
    Put(b, {1, 0});
    PutText(b, std::string("1+2\0junk", 8));
    PutText(b, "");
    FloorMoldData data;
    ASSERT_EQ(Decode(b, data), MoldFileStatus::kRead);
    EXPECT_EQ(data.Find(5)->front().areaFormula, L"1+2");
}

// The counts are single bytes: what they cannot count is not written, and the count says
// exactly how many entries follow.
TEST(MoldDataFile, EntriesTheBytesCannotHoldAreLeftOut) {
    FloorMoldData data(1);
    for (int p = 0; p < 300; ++p) data.SetAreaFormula(1, p, std::to_wstring(p));
    data.SetAreaFormula(2, 256, L"big");
    data.SetAreaFormula(2, 1, L"small");
    FloorMoldData back;
    ASSERT_EQ(Decode(Encode(data), back), MoldFileStatus::kRead);
    ASSERT_EQ(back.Find(1)->size(), kMoldFileMaxEntries);
    EXPECT_EQ(back.Find(1)->back().partition, 254);
    ASSERT_EQ(back.Find(2)->size(), 1u);
    EXPECT_EQ(back.Find(2)->front().areaFormula, L"small");
}

// A calculated floor: member 3 measured against 4, its formulas edited by hand since member 9
// went; 4 measured; 3 and 9 live when the formulas were last written.
FloorMoldData CalculatedFloor() {
    FloorMoldData data(9);
    data.SetAreaFormula(3, 0, L"1+1");
    data.SetAreaFormula(4, 1, L"2");
    MoldCalculationRecord& record = data.calculation;
    record.byPartition = true;
    record.joints = false;
    record.members[3] = MoldCalculatedMember{0x1111111111111111ull, {4, 9}, 0x2222222222222222ull, true};
    record.members[4] = MoldCalculatedMember{0x3333333333333333ull, {}, 0x4444444444444444ull, false};
    record.live = {3, 9};
    return data;
}

TEST(MoldDataFile, TheCalculationRecordFollowsTheMemberRecordsInTheDocumentedBytes) {
    const FloorMoldData data = CalculatedFloor();
    FloorMoldData formulasOnly = data;
    formulasOnly.calculation = MoldCalculationRecord();
    const Bytes records = Encode(formulasOnly);
    const Bytes whole = Encode(data);
    // A reader of the records alone (the records counted in the header, and no further) reads
    // the same from either file.
    ASSERT_GT(whole.size(), records.size());
    EXPECT_EQ(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(records.size())), records);
    Bytes expected = records;
    Put(expected, {'M', 'B', 'C', 'R', 1, 1});
    PutU32(expected, 2);
    PutU64(expected, 3);
    PutU64(expected, 0x1111111111111111ull);
    PutU64(expected, 0x2222222222222222ull);
    Put(expected, {1});
    PutU32(expected, 2);
    PutU64(expected, 4);
    PutU64(expected, 9);
    PutU64(expected, 4);
    PutU64(expected, 0x3333333333333333ull);
    PutU64(expected, 0x4444444444444444ull);
    Put(expected, {0});
    PutU32(expected, 0);
    PutU32(expected, 2);
    PutU64(expected, 3);
    PutU64(expected, 9);
    EXPECT_EQ(whole, expected);

    FloorMoldData back;
    ASSERT_EQ(Decode(whole, back), MoldFileStatus::kRead);
    EXPECT_TRUE(back.calculation == data.calculation);
    EXPECT_EQ(back.members.size(), 2u);
    FloorMoldData joints = data;
    joints.calculation.byPartition = false;
    joints.calculation.joints = true;
    ASSERT_EQ(Decode(Encode(joints), back), MoldFileStatus::kRead);
    EXPECT_FALSE(back.calculation.byPartition);
    EXPECT_TRUE(back.calculation.joints);
}

// Files written before the record was kept, or of a floor never calculated, have none; bytes
// after the records that are no calculation record are left as before, and so is a record of
// a later version.
TEST(MoldDataFile, AFileWithoutACalculationRecordReadsWithAnEmptyOne) {
    FloorMoldData back = CalculatedFloor();
    FloorMoldData formulasOnly = back;
    formulasOnly.calculation = MoldCalculationRecord();
    ASSERT_EQ(Decode(Encode(formulasOnly), back), MoldFileStatus::kRead);
    EXPECT_TRUE(back.calculation.Empty());
    EXPECT_EQ(back.members.size(), 2u);

    Bytes other = Encode(formulasOnly);
    Put(other, {'X', 'Y', 'Z', 'W', 1, 0, 0, 0});
    back = CalculatedFloor();
    EXPECT_EQ(Decode(other, back), MoldFileStatus::kRead);
    EXPECT_TRUE(back.calculation.Empty());

    // Options with no member measured: a write leaves such a record out, a read takes none.
    Bytes optionsOnly = Encode(formulasOnly);
    Put(optionsOnly, {'M', 'B', 'C', 'R', 1, 3, 0, 0, 0, 0, 0, 0, 0, 0});
    back = CalculatedFloor();
    EXPECT_EQ(Decode(optionsOnly, back), MoldFileStatus::kRead);
    EXPECT_TRUE(back.calculation == MoldCalculationRecord());
    FloorMoldData options = formulasOnly;
    options.calculation.byPartition = options.calculation.joints = true;
    EXPECT_EQ(Encode(options), Encode(formulasOnly));

    Bytes later = Encode(CalculatedFloor());
    later[Encode(formulasOnly).size() + 4] = 2;
    EXPECT_EQ(Decode(later, back), MoldFileStatus::kRead);
    EXPECT_TRUE(back.calculation.Empty());
    EXPECT_EQ(back.members.size(), 2u);
}

// A calculation record cut anywhere, or counting more than the file holds: the formulas read,
// no record (nothing would tell which formulas are out of date), and the file is damage.
TEST(MoldDataFile, ADamagedCalculationRecordKeepsTheFormulasAndNoRecord) {
    const FloorMoldData data = CalculatedFloor();
    FloorMoldData formulasOnly = data;
    formulasOnly.calculation = MoldCalculationRecord();
    const std::size_t records = Encode(formulasOnly).size();
    const Bytes whole = Encode(data);
    for (std::size_t n = records + 4; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        FloorMoldData back;
        EXPECT_EQ(Decode(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n)), back),
                  MoldFileStatus::kTruncated);
        EXPECT_EQ(back.members.size(), 2u);
        EXPECT_TRUE(back.calculation.Empty());
    }
    // The member count, then the neighbour count of the first member, made huge.
    for (std::size_t at : {records + 6, records + 6 + 4 + 8 + 8 + 8 + 1}) {
        SCOPED_TRACE(at);
        Bytes lying = whole;
        for (std::size_t i = 0; i < 4; ++i) lying[at + i] = 0xFF;
        FloorMoldData back;
        EXPECT_EQ(Decode(lying, back), MoldFileStatus::kTruncated);
        EXPECT_EQ(back.members.size(), 2u);
        EXPECT_TRUE(back.calculation.Empty());
    }
}

TEST(FloorMoldData, SettersAddEntriesWithTheOtherFormulaEmpty) {
    FloorMoldData data(1);
    data.SetAreaFormula(4, 2, L"a");
    data.SetVolumeFormula(4, 3, L"v");
    data.SetVolumeFormula(4, 2, L"w");
    const FloorMoldData::EntryList& list = *data.Find(4);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].areaFormula, L"a");
    EXPECT_EQ(list[0].volumeFormula, L"w");
    EXPECT_EQ(list[1].partition, 3);
    EXPECT_EQ(list[1].areaFormula, L"");
    data.ClearMember(4);
    ASSERT_NE(data.Find(4), nullptr) << "the member stays, with no entries";
    EXPECT_TRUE(data.Find(4)->empty());
    EXPECT_FALSE(data.modified) << "setters leave the flag to their callers";
}

} // namespace
