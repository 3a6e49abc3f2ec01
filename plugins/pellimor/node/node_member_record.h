// NodeMemberRecord: the stored fields of a shaped node (节点) as its model-file record holds
// them, version 8, read from versions 0 to 8. The member reads into a record and takes the
// fields over only when the whole record was read, so a damaged or newer record changes
// nothing. The outline goes in its two-value form: a member outline reads back straight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

struct NodeMemberRecord {
    static constexpr int kVersion = 8;

    std::vector<std::uint64_t> barIds;
    std::vector<std::uint64_t> stirrupIds;
    BianKuang_Base outline;
    std::vector<GuJin_Base> stirrups;
    std::vector<DianJin_Base> barDots;
    std::int32_t elevationOffset = 0;
    std::wstring name;
    std::vector<BiaoZhu_Base> annotations;
    std::vector<sys::PolyVertex> path;
    bool locked = false;
    std::wstring number;
    std::uint8_t layer = 0;
    sys::RebarAltDenseSpacingSpec notation;
    std::int32_t pathOffset = 20;
    std::uint32_t colour = 0;
    // The version the last Read met; fields newer than it kept their values.
    int readVersion = kVersion;

    // "err" for a newer version or data cut short; the record may then be partly read and
    // is to be dropped by the caller. Lists longer than 65535 entries throw "err" on write.
    void Read(sys::ReadStream& stream);
    void Write(sys::WriteStream& stream) const;
};

} // namespace pellimor
