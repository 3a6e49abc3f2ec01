// Fuzz target: the readers of a door member's stored record (through the sill and lintel
// entities and the bare record) and of its two bar classes' (the straight bars CMenKan_SpGJ and
// the stirrups CMenKan_GuJin), every version they take. The first input byte chooses the reader
// (modulo 5: member record, straight bars, stirrups, sill, lintel), the rest is the record. A
// record that reads must save, read back and save again to the same bytes; one that does not
// read must fail with "err" and leave the bar as it was.
// fuzz-link: pellimor_members
//
// Input: a selector byte, then the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/renfang_member_record.h"

namespace {

// The member record in the entity form that the round trip drives.
struct MemberRecord {
    pellimor::RenFangMemberRecord record;
    void Write(sys::WriteStream* stream) const { record.Write(*stream); }
    void Read(sys::ReadStream* stream) { record.Read(*stream, false); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > (1u << 20)) return 0;
    const char* const name = "renfang_bar_records_fuzz";
    switch (data[0] % 5) {
    case 0: fuzz::CheckRecordRoundTrip<MemberRecord>(name, data + 1, size - 1); break;
    case 1: fuzz::CheckRecordRoundTrip<pellimor::CMenKan_SpGJ>(name, data + 1, size - 1); break;
    case 2: fuzz::CheckRecordRoundTrip<pellimor::CMenKan_GuJin>(name, data + 1, size - 1); break;
    case 3: fuzz::CheckRecordRoundTrip<pellimor::CMenKanGouJian>(name, data + 1, size - 1); break;
    default: fuzz::CheckRecordRoundTrip<pellimor::CMenLiangGouJian>(name, data + 1, size - 1); break;
    }
    return 0;
}
