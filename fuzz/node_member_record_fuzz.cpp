// Fuzz target: the reader of a shaped node's stored record (节点, versions 0 to 8). A record
// that reads must save, read back and save again to the same bytes (from the second save
// on: the outline's bulges and the path's bulge precision settle in the first); one that
// does not read must fail with "err" and leave the node as it was.
// fuzz-link: pellimor_members
//
// Input: the record bytes from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/pellimor/node/node_member_record.h"

namespace {

// The node's fields are taken over only from a record read whole.
struct Node {
    pellimor::NodeMemberRecord fields;

    void Read(sys::ReadStream* stream) {
        pellimor::NodeMemberRecord read = fields;
        read.Read(*stream);
        fields = std::move(read);
    }
    void Write(sys::WriteStream* stream) const { fields.Write(*stream); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    fuzz::CheckRecordRoundTrip<Node>("node_member_record_fuzz", data, size, fuzz::CompareFrom::kSecondSave);
    return 0;
}
