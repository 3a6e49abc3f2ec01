/*
 * Builds, copies, compares, stores and resizes the two stairs. Both work on one list of
 * assemblies: SetSize derives platform and flight lengths from the outline, while DistributeHeight
 * shares a storey's rise among the flights. The scissor stair inherits the fields, the comparison
 * and the stored record, and brings its own proportions and pair counting. Read leans on the
 * virtual Clone for its rollback, so a new field has to go into CopyTo as well as into the
 * comparison and the record. The lock hatch is derived data, freed whenever the outline is
 * replaced here.
 */
#include "plugins/mirvale/stair/cmirvale_sp.h"

#include <memory>
#include <new>

#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/floor_grades.h"
#include "tolvek/sys/plugin/floor_lookup.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

// Written as the first byte of the record. ReadRecord refuses a larger number, and reads a smaller
// one with the same field layout.
constexpr std::uint8_t kVersion = 2;
// A smaller rise, zero and negative ones included, makes DistributeHeight answer 0 and leave the
// flights alone.
constexpr int kMinimumRise = 100;
// The flight types from ATa on keep their landings when the stair is resized.
constexpr int kFirstCutFlatType = 21;
constexpr int kOtherMembersFamily = 6;

} // namespace

const sys::ClassDescriptor CMirvale_SP::ClassDesc{"CMirvale_SP", &sys::ZrRebarOwner::ClassDesc, &CMirvale_SP::Create};
const sys::ClassDescriptor CMirvale_JD::ClassDesc{"CMirvale_JD", &sys::ZrRebarOwner::ClassDesc, &CMirvale_JD::Create};

sys::HandledObject* CMirvale_SP::Create() {
    return new (std::nothrow) CMirvale_SP();
}

sys::HandledObject* CMirvale_JD::Create() {
    return new (std::nothrow) CMirvale_JD();
}

CMirvale_SP::CMirvale_SP() {
    name = L"SP_LT1";
}

CMirvale_JD::CMirvale_JD() {
    name = L"JD_LT1";
}

void CMirvale_SP::CopyTo(CMirvale_SP& target) const {
    CopyBaseTo(target);
    target.assemblies = assemblies;
    target.width1 = width1;
    target.gap = gap;
    target.width2 = width2;
    target.stairLength = stairLength;
    // The hatch is not copied: the target's outline may just have changed, and an empty hatch is
    // built again at the next locked drawing.
    target.lockHatch.Free();
}

sys::HandledObject* CMirvale_SP::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMirvale_SP& stair) { CopyTo(stair); });
}

sys::HandledObject* CMirvale_JD::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CMirvale_JD& stair) { CopyTo(stair); });
}

bool CMirvale_SP::IsEqual(const sys::HandledObject* other) const {
    if (other == this) return true;
    // The descriptors must match before the cast below. A scissor stair has its own descriptor, so
    // it never equals a double-flight stair even with the same values.
    if (other == nullptr || other->GetClassDesc() != GetClassDesc() || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CMirvale_SP*>(other);
    if (!BaseEquals(o) || width1 != o.width1 || gap != o.gap || width2 != o.width2 || stairLength != o.stairLength ||
        assemblies.size() != o.assemblies.size())
        return false;
    for (std::size_t i = 0; i < assemblies.size(); ++i) {
        const LT_ZZ& a = assemblies[i];
        const LT_ZZ& b = o.assemblies[i];
        // Two assemblies without a flight still count as equal here, and their beams and platforms
        // are compared all the same.
        if ((a.flight == nullptr) != (b.flight == nullptr)) return false;
        if (a.flight && !a.flight->IsEqual(*b.flight)) return false;
        for (std::size_t k = 0; k < a.beams.size(); ++k) {
            const TiLiangData& x = a.beams[k];
            const TiLiangData& y = b.beams[k];
            if (x.name != y.name || x.width != y.width || x.beamHeight != y.beamHeight || x.notation != y.notation)
                return false;
        }
        if (a.platform.name != b.platform.name || a.platform.width != b.platform.width ||
            a.platform.slabThickness != b.platform.slabThickness || a.platform.notation != b.platform.notation)
            return false;
    }
    return true;
}

void CMirvale_SP::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    WriteBase(s);
    s.WriteInt32(width1);
    s.WriteInt32(gap);
    s.WriteInt32(width2);
    s.WriteInt32(stairLength);
    s.WriteUInt16(static_cast<std::uint16_t>(assemblies.size()));
    for (const LT_ZZ& assembly : assemblies) assembly.Write(stream);
}

void CMirvale_SP::Read(sys::ReadStream* stream) {
    // A record that does not read leaves the stair as it was, not half replaced.
    const std::unique_ptr<sys::HandledObject> before(Clone(nullptr));
    try {
        ReadRecord(*stream);
    } catch (...) {
        // ReadBase may already have overwritten fields, so the copy taken before reading is
        // written back over this object. The rethrow still lets the caller see the failure.
        if (before) before->Clone(this);
        throw;
    }
}

void CMirvale_SP::ReadRecord(sys::ReadStream& s) {
    sys::ReadStream* stream = &s;
    if (s.ReadByte() > kVersion) throw "err";
    ReadBase(s);
    width1 = s.ReadInt32();
    gap = s.ReadInt32();
    width2 = s.ReadInt32();
    stairLength = s.ReadInt32();
    const std::uint16_t n = s.ReadUInt16();
    // Grown one read assembly at a time rather than sized by the stored count.
    std::vector<LT_ZZ> read;
    for (std::uint16_t i = 0; i < n; ++i) {
        LT_ZZ assembly;
        assembly.Read(stream);
        read.push_back(std::move(assembly));
    }
    // Replaced only once the whole list has been read. The widths and length are new as well, so
    // the old hatch no longer fits.
    assemblies = std::move(read);
    lockHatch.Free();
}

// The two widths come out equal, whatever they were before. With a gap of 100, a size of 2500 by
// 5000 gives widths of 1200, platforms of 1250 and flights of 5000 - 2 * 1250 - 2 * 200 = 2100.
// Rounding can widen the stair by one: 2501 gives 1201 twice, 2502 in all.
void CMirvale_SP::SetSize(float totalWidth, float length) {
    lockHatch.Free();
    stairLength = static_cast<std::int32_t>(length + 0.5f);
    width1 = width2 = static_cast<std::int32_t>((totalWidth - static_cast<float>(gap)) * 0.5f + 0.5f);
    for (LT_ZZ& assembly : assemblies) {
        if (!assembly.flight || assembly.flight->TypeCode() >= kFirstCutFlatType) continue;
        assembly.beams[0].width = 200;
        assembly.platform.width = static_cast<std::int32_t>(length * 0.25f);
        // Uses the length, platform width and beam width set just above, so it has to come last.
        assembly.flight->SetTotalLength(stairLength - 2 * assembly.platform.width - 2 * assembly.beams[0].width);
    }
}

// The length is cut off rather than rounded, the beam widths are kept, and flights of all types
// are resized. A length of 5000 with a first beam of 200 gives platforms of 1000 and flights of
// 3000 - 400 = 2600.
void CMirvale_JD::SetSize(float totalWidth, float length) {
    lockHatch.Free();
    stairLength = static_cast<std::int32_t>(length);
    width1 = width2 = static_cast<std::int32_t>((totalWidth - static_cast<float>(gap)) * 0.5f + 0.5f);
    for (LT_ZZ& assembly : assemblies) {
        assembly.platform.width = static_cast<std::int32_t>(length * 0.2f);
        if (assembly.flight)
            assembly.flight->SetTotalLength(
                static_cast<int>(static_cast<double>(length) * 0.6 - 2.0 * assembly.beams[0].width));
    }
}

int CMirvale_SP::DistributeHeight(int rise) {
    if (rise < kMinimumRise || assemblies.empty()) return 0;
    // Integer division drops the remainder: 3100 over three assemblies gives 1033 each. An
    // assembly without a flight still takes its share of the divisor.
    const int per = rise / static_cast<int>(assemblies.size());
    for (LT_ZZ& assembly : assemblies) {
        if (!assembly.flight) continue;
        assembly.flight->stepCount = 7;
        assembly.flight->SetTotalHeight(per);
    }
    return 7;
}

int CMirvale_JD::DistributeHeight(int rise) {
    const int pairs = RunCount();
    if (rise < kMinimumRise || pairs == 0) return 0;
    // Both flights of a pair climb the full share: four assemblies and a rise of 3000 make two
    // pairs, so each flight gets 1500.
    const int per = rise / pairs;
    for (LT_ZZ& assembly : assemblies) {
        if (!assembly.flight) continue;
        assembly.flight->SetTotalHeight(per);
        assembly.flight->stepCount = 9;
    }
    return 9;
}

int CMirvale_SP::FlightWidth(int flight) const {
    return flight % 2 == 0 ? width1 : width2;
}

int CMirvale_SP::TotalRise() const {
    int sum = 0;
    for (const LT_ZZ& assembly : assemblies)
        if (assembly.flight) sum += assembly.flight->TotalHeight();
    return sum;
}

int CMirvale_JD::TotalRise() const {
    int sum = 0;
    // The flights of a pair climb side by side, so one of each pair is counted: four flights of
    // 1500 rise 3000, not 6000.
    for (std::size_t i = 0; i < assemblies.size(); i += 2)
        if (assemblies[i].flight) sum += assemblies[i].flight->height;
    return sum;
}

int CMirvale_SP::ConcreteGrade() const {
    return sys::FloorConcreteGrade(sys::FloorOfId(BlockId()), kOtherMembersFamily);
}

int CMirvale_SP::RunCount() const {
    return static_cast<int>(assemblies.size());
}

int CMirvale_JD::RunCount() const {
    // The half is cut off, so five assemblies make two runs and a single one makes none, which
    // DistributeHeight treats as nothing to share.
    return static_cast<int>(static_cast<double>(assemblies.size()) * 0.5);
}

} // namespace mirvale
