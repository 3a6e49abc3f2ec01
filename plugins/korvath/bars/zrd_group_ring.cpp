/*
 * Keeps a beam's stirrup sets beside the handle of that beam, and stores, copies, draws, counts,
 * edits and describes them for the rebar list. TryAddSet admits a set only if it matches the first
 * one, which is why the grade, the hook code and the sketch are read from the first set alone. A
 * question about one partition goes through RestrictToPartition, which fills a scratch group with
 * the hoops inside it, and the usual code then works on that group. CountIn leaves the partition
 * in pending_ for the description, so the count has to be asked for first.
 */
#include "plugins/korvath/bars/zrd_group_ring.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

const sys::ClassDescriptor ZrdGroupRing::ClassDesc{"ZrdGroupRing", &sys::ZrRebar::ClassDesc, &ZrdGroupRing::Create};

ZrdGroupRing::ZrdGroupRing() { color_ = kColor; }

ZrdGroupRing::ZrdGroupRing(std::uint64_t ownerId, StirrupSet first) : ZrdGroupRing()
{
    ownerId_ = ownerId;
    sets_.push_back(std::move(first));
}

ZrdGroupRing::ZrdGroupRing(const sys::HandledObject& owner) : ZrdGroupRing() { ownerId_ = owner.Handle(); }

ZrdGroupRing::ZrdGroupRing(const ZrdGroupRing& other) : ZrdGroupRing()
{
    // The qualified name limits this call to the Entity part; a plain Clone would dispatch to the
    // override in this class. The default constructor has already run, so pending_ starts out null
    // in the copy.
    other.sys::Entity::Clone(this);
    other.CopyInto(*this);
}

ZrdGroupRing::~ZrdGroupRing() = default;

// Yields null when the allocation fails, because of the nothrow form.
sys::HandledObject* ZrdGroupRing::Create() { return new (std::nothrow) ZrdGroupRing(); }

const sys::ClassDescriptor* ZrdGroupRing::GetClassDesc() const { return &ClassDesc; }

// Replaces the owner id and the sets, and leaves the target's Entity part and pending_ alone. The
// target must be another object, since its list is emptied before this one is read.
void ZrdGroupRing::CopyInto(ZrdGroupRing& target) const
{
    target.ownerId_ = ownerId_;
    target.sets_.clear();
    for (const StirrupSet& set : sets_) {
        target.sets_.emplace_back();
        target.sets_.back().Assign(set);
    }
}

sys::HandledObject* ZrdGroupRing::Clone(sys::HandledObject* target) const
{
    return sys::CloneWith(*this, target, "ZrdGroupRing Error !", [this](ZrdGroupRing& t) { CopyInto(t); });
}

bool ZrdGroupRing::IsEqual(const sys::HandledObject* other) const
{
    if (other == this) return true;
    // The class test has to come before the static_cast below, which checks nothing itself.
    if (other == nullptr || !other->IsKindOf(&ClassDesc)) return false;
    if (!sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const ZrdGroupRing*>(other);
    return ownerId_ == o.ownerId_ && sets_ == o.sets_;
}

void ZrdGroupRing::Write(sys::WriteStream* s) const
{
    // The version goes first because Read hands it to each set it reads. The order of the fields
    // must stay the same here and in Read.
    s->WriteByte(kVersion);
    s->WriteVarUInt(color_.Value());
    s->WriteUInt64(ownerId_);
    s->WriteVarUInt(static_cast<std::uint32_t>(sets_.size()));
    for (const StirrupSet& set : sets_) set.Write(*s);
}

void ZrdGroupRing::Read(sys::ReadStream* s)
{
    const int version = s->ReadByte();
    color_.Set(s->ReadVarUInt());
    // The eight bytes are read as signed, and the cast gives back the unsigned handle that Write
    // put out.
    ownerId_ = static_cast<std::uint64_t>(s->ReadInt64());
    sets_.clear();
    // One set at a time: a forged count ends at the end of the stream, not in a huge list.
    for (std::uint32_t n = s->ReadVarUInt(), i = 0; i < n; ++i) {
        StirrupSet set;
        set.Read(*s, version);
        sets_.push_back(std::move(set));
    }
}

void ZrdGroupRing::WorldDraw(sys::WorldDraw* draw, int)
{
    if (draw == nullptr) return;
    for (const StirrupSet& set : sets_) set.Draw(*draw);
}

void ZrdGroupRing::TransformBy(const sys::Matrix44& matrix)
{
    for (StirrupSet& set : sets_) set.Transform(matrix);
}

sys::GradeDiameter* ZrdGroupRing::GetGradeDiameter(sys::GradeDiameter* out) const
{
    if (out == nullptr) return out;
    out->Clear();
    // The output is already cleared here, so an empty group reports a blank value and not what the
    // caller had in it.
    if (sets_.empty()) return out;
    *out = sys::GradeDiameter(sets_.front().spec.grade, sets_.front().spec.diameter);
    return out;
}

int ZrdGroupRing::GetCount(std::uint16_t* multiplier, int) const { return CountIn(multiplier, nullptr); }

int ZrdGroupRing::CountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const
{
    const ZrdGroupRing* counted = this;
    // Declared outside the branch because counted may point to it until the sums are done.
    ZrdGroupRing scratch;
    if (partition != nullptr && RestrictToPartition(partition, scratch)) {
        pending_ = partition;
        counted = &scratch;
    } else {
        pending_ = nullptr;
    }
    const std::vector<StirrupSet>& sets = counted->sets_;
    std::uint16_t times = 1;
    std::uint32_t count = 0;
    // One set keeps its repeats apart: 20 positions at 3 locations give count 20 and multiplier 3.
    // Several sets may differ in their number of locations, so they are summed with multiplier 1:
    // 20 x 3 and 10 x 2 give 80.
    if (sets.size() == 1) {
        times = static_cast<std::uint16_t>(sets.front().locations.size());
        count = static_cast<std::uint32_t>(sets.front().positions.size());
    } else {
        for (const StirrupSet& set : sets)
            count += static_cast<std::uint32_t>(set.positions.size() * set.locations.size());
    }
    if (multiplier != nullptr) *multiplier = times;
    return static_cast<std::uint16_t>(count);
}

// Takes the set by value and moves it in only after the last test, so a refusal leaves the group
// as it was.
bool ZrdGroupRing::TryAddSet(StirrupSet set)
{
    if (sets_.empty()) return false;
    const StirrupSet& first = sets_.front();
    if (!(set.spec == first.spec) || set.width != first.width || set.reserved != first.reserved ||
        set.height != first.height || set.kind != first.kind)
        return false;
    // The low two flag bits are tested as a pair: a set with either bit needs a first set with
    // either bit, and then the same positions. With a first second height of 600, a set with 595
    // is accepted and one with 594 refused. A set with neither bit must have exactly the flags of
    // the first.
    if ((set.flags & 3) != 0) {
        if ((first.flags & 3) == 0) return false;
        // One-sided on purpose: a new set may end higher than the first, not lower.
        if (static_cast<std::int64_t>(first.SecondHeight()) - static_cast<std::int64_t>(set.SecondHeight()) > 5)
            return false;
        if (set.positions != first.positions) return false;
    } else if (set.flags != first.flags) {
        return false;
    }
    sets_.push_back(std::move(set));
    return true;
}

// Tests the plan point of each hoop at each location and cuts every set down to what lies inside.
// For positions 0, 100, 200, 300, 400 with the points at 100 to 300 inside, first is 1, last is 3
// and offset is 100. The scratch group gets the same owner id, so later lookups reach the same
// beam.
bool ZrdGroupRing::RestrictToPartition(const sys::PartitionObj* partition, ZrdGroupRing& scratch) const
{
    if (partition == nullptr) return false;
    scratch.sets_.clear();
    scratch.ownerId_ = ownerId_;
    const std::int32_t current = partition->Selected();
    for (const StirrupSet& set : sets_) {
        struct Run {
            std::vector<std::size_t> locations;
            std::size_t first;
            std::size_t span;
            std::uint32_t offset;
        };
        std::vector<Run> runs;
        for (std::size_t j = 0; j < set.locations.size(); ++j) {
            std::size_t first = 0;
            std::size_t last = 0;
            bool found = false;
            for (std::size_t k = 0; k < set.positions.size(); ++k) {
                const sys::Point3d p = set.locations[j] + set.direction * static_cast<double>(set.positions[k]);
                const sys::Point2d plan{p.x, p.y};
                if (partition->IndexOfPoint(&plan) != current) continue;
                if (!found) first = k;
                last = k;
                found = true;
            }
            if (!found) continue;
            const std::uint32_t offset = set.positions[first];
            // Locations cut at the same hoops share one run and so become one set again. A set
            // split per location would lose the multiplier that CountIn takes from a single set.
            auto same = std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
                return r.first == first && r.span == last - first && r.offset == offset;
            });
            if (same != runs.end())
                same->locations.push_back(j);
            else
                runs.push_back({{j}, first, last - first, offset});
        }
        for (const Run& run : runs) {
            StirrupSet part;
            part.Assign(set);
            // The offset moves from the positions into the base, so base plus position still gives
            // the old station: base 50 with position 100 becomes base 150 with position 0. The
            // description relies on this when it places hoops in zones.
            part.base = static_cast<std::int32_t>(static_cast<std::int64_t>(set.base) + run.offset);
            part.locations.clear();
            const sys::Point3d shift = set.direction * static_cast<double>(run.offset);
            for (std::size_t j : run.locations) part.locations.push_back(set.locations[j] + shift);
            part.positions.assign(set.positions.begin() + static_cast<std::ptrdiff_t>(run.first),
                                  set.positions.begin() + static_cast<std::ptrdiff_t>(run.first + run.span + 1));
            // Positions must not fall below the first one kept, since the subtraction is unsigned.
            for (std::uint32_t& p : part.positions) p -= run.offset;
            scratch.sets_.push_back(std::move(part));
        }
    }
    return true;
}

// Yields 15 in two cases, a foundation beam or a secondary beam side, each only with its own
// option switched on. Anything else, a missing database or owner included, yields 2.
int ZrdGroupRing::HookCode(const StirrupSet& first) const
{
    sys::Database* db = sys::OpenDatabase();
    sys::HandledObject* owner = db != nullptr ? db->GetObject(ownerId_) : nullptr;
    if (owner == nullptr) return 2;
    const BeamSettings& settings = ModuleBeamSettings();
    if (owner->IsKindOf(&ZrdFoucs::ClassDesc) && static_cast<ZrdFoucs*>(owner)->IsFoundationBeam() &&
        (settings.optionFlags & BeamSettings::kFoundationBeam5D) != 0)
        return 15;
    if ((settings.optionFlags & BeamSettings::kLLG5D) != 0) {
        // The span index goes in as the question, and the two false values stand unless the owner
        // fills them in.
        BeamSecondarySide side{first.spanIndex, false, false};
        if (owner->GetProperty(kBeamSecondarySide, &side) && side.isSecondary && !side.sideFlag) return 15;
    }
    return 2;
}

void ZrdGroupRing::DescribeShape(Perform* visitor, int, int) const { DescribeShapeIn(visitor, nullptr); }

namespace {

// A partition that selects 0 stands for every partition: the list of the whole floor.
const sys::PartitionObj* ListedPartition(const sys::PartitionObj* partition)
{
    return partition != nullptr && partition->Selected() != 0 ? partition : nullptr;
}

} // namespace

int ZrdGroupRing::GetCountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const
{
    return CountIn(multiplier, ListedPartition(partition));
}

void ZrdGroupRing::DescribeShapeIn(Perform* visitor, int, int, const sys::PartitionObj* partition) const
{
    DescribeShapeIn(visitor, ListedPartition(partition));
}

void ZrdGroupRing::DescribeShapeIn(Perform* visitor, const sys::PartitionObj* partition) const
{
    if (visitor == nullptr) return;
    if (partition != nullptr) {
        ZrdGroupRing scratch;
        if (RestrictToPartition(partition, scratch)) {
            // The null partition ends the recursion after one step. A scratch group without sets
            // then describes nothing.
            scratch.DescribeShapeIn(visitor, nullptr);
            return;
        }
    }
    if (sets_.empty()) return;
    const StirrupSet& first = sets_.front();
    std::uint64_t height = first.height;
    // Both heights of a tapered set travel in one value, the first in the upper 32 bits and the
    // second in the lower 32.
    if (first.IsTapered()) height = std::uint64_t{first.height} << 32 | first.SecondHeight();
    const int hook = HookCode(first);
    // The last value is the sketch scale, a 4-byte float carried in the int slot.
    visitor->Stirrup(first.width, height, hook, hook, sys::ZrRebarBase::Perform::kStirrupRatio);
}

bool ZrdGroupRing::ApplyListEdit(int code, const wchar_t* text)
{
    if (sets_.empty() || text == nullptr) return false;
    // The code packs the column above the low byte: 0x0101 is column 1, sub-column 1, the widths.
    const int column = code >> 8;
    const int sub = code & 0xFF;
    if (column == 4) {
        RebarSpec spec;
        if (!RebarSpec::Parse(text, &spec)) return false;
        for (StirrupSet& set : sets_) set.spec = spec;
        return true;
    }
    if (column != 1 || (sub != 0 && sub != 1)) return false;
    StirrupSet& first = sets_.front();
    // A height edit writes one number to height alone, so it is refused when the first set is
    // tapered.
    if (sub == 0 && first.IsTapered()) return false;
    // The leading number either way round, cut to whole millimetres and raised to 50; a width
    // more than twice the first set's is no width for these stirrups, refused without a word.
    const long long magnitude = std::llabs(static_cast<long long>(LeadingWholeNumber(text)));
    const auto value = static_cast<std::uint32_t>(std::max(magnitude, 50LL));
    // Compared in 64 bits so that doubling the width cannot wrap. For a first width of 200, an
    // entry of 400 is taken and 401 refused, while an entry of 30 has already become 50.
    if (sub == 1 && std::uint64_t{value} > 2 * std::uint64_t{first.width}) return false;
    for (StirrupSet& set : sets_) (sub == 0 ? set.height : set.width) = value;
    // Asks the editor to drop its cached drawing of this group, since the hoop section has
    // changed.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    return true;
}

} // namespace korvath
