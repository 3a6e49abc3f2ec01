// Every cut and every byte-flipped record of both free bar classes through the stored-record
// fuzzers' own check.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/record_round_trip.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"

namespace korvath {
namespace {

template <class Record> void CheckEveryDamage(const Record& record, const char* target)
{
    const std::vector<std::uint8_t> bytes = fuzz::SavedRecord(record);
    // The lengths run from an empty record to the whole one, so the undamaged bytes are checked
    // too.
    for (std::size_t n = 0; n <= bytes.size(); ++n)
        fuzz::CheckRecordRoundTrip<Record>(target, bytes.data(), n, fuzz::CompareFrom::kSecondSave);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A fresh copy for each position keeps the damage to one byte; XOR with 0x5A inverts four
        // of its bits, so the byte always differs.
        std::vector<std::uint8_t> flipped = bytes;
        flipped[i] ^= 0x5A;
        fuzz::CheckRecordRoundTrip<Record>(target, flipped.data(), flipped.size(), fuzz::CompareFrom::kSecondSave);
    }
}

TEST(FreeBarRecords, EveryCutAndFlippedRecordKeepsTheRoundTripProperty)
{
    ZrdAlone bar;
    ASSERT_TRUE(bar.SetSpec(L"C8@200", true));
    bar.SetFromPoints({{0, 0}, {2000, 0}, {500, -100}, {700, 900}});
    bar.SetCoverAndStart(25, 50);
    bar.SetName(L"自由-1");
    bar.SetStartShape(EndShape::FromText(L"90 300,90 200"));
    bar.SetEndShape(EndShape::FromText(L"-45 100"));
    CheckEveryDamage(bar, "zrd_alone_record");

    // The last argument packs 1 in bit 0, 200 from bit 1 and 1000 from bit 14: 1 + 400 + 16384000
    // = 16384401. The 400 stays below 16384, so the parts do not overlap.
    const ZrdRebarAlone bars(9, {1, 2, 3}, {4000, 0}, EndShape::FromText(L"90 300"), EndShape::FromText(L"300,45 20"),
                             RebarSpec{3, 12}, 1 | (200 << 1) | (1000 << 14));
    CheckEveryDamage(bars, "zrd_rebar_alone_record");
}

} // namespace
} // namespace korvath
