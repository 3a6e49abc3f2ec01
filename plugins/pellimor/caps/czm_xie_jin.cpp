/*
 * Holds bars as lists of points in space, together with one grade, diameter, name and pair of hook
 * texts for the whole group. Clone, IsEqual, Write and ReadRecord must cover the same fields, and
 * the record order is fixed by Write and followed by ReadRecord. IsEqual compares the bars point
 * by point where they stand, whereas CanMergeWith looks only at the segment lengths of the first
 * bars, so bars in different places can still be joined. PlanEnds drops the heights and gives the
 * first bar's ends in plan.
 */
#include "plugins/pellimor/caps/czm_xie_jin.h"

#include <cmath>
#include <cstddef>
#include <new>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/plugin/staged_read.h"

namespace pellimor {

namespace {

// The length is passed along with the text, so the text is not measured by its terminator.
void WriteName(sys::WriteStream& s, const std::wstring& text) {
    s.WriteWStringN(text.c_str(), static_cast<int>(text.size()));
}

} // namespace

const sys::ClassDescriptor CZM_XieJin::ClassDesc{"CZM_XieJin", &sys::ZrRebar::ClassDesc, &CZM_XieJin::Create};

sys::HandledObject* CZM_XieJin::Create() {
    return new (std::nothrow) CZM_XieJin();
}

const sys::ClassDescriptor* CZM_XieJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZM_XieJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CZM_XieJin& b) {
        b.ownerId_ = ownerId_;
        b.name = name;
        b.gradeDiameter = gradeDiameter;
        b.bottomHook = bottomHook;
        b.topHook = topHook;
        b.bars = bars;
    });
}

bool CZM_XieJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZM_XieJin& o) {
        // The sizes are compared first at both levels because the loops index the two groups with
        // one counter.
        if (bars.size() != o.bars.size()) return false;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            if (bars[i].size() != o.bars[i].size()) return false;
            for (std::size_t k = 0; k < bars[i].size(); ++k)
                if (!(bars[i][k].Subtract(o.bars[i][k]).LengthSquared() <= 10)) return false;
        }
        return ownerId_ == o.ownerId_ && gradeDiameter.grade == o.gradeDiameter.grade &&
               gradeDiameter.diameter == o.gradeDiameter.diameter && name == o.name &&
               bottomHook == o.bottomHook && topHook == o.topHook;
    });
}

void CZM_XieJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kRecordVersion);
    s.WriteUInt64(ownerId_);
    WriteName(s, name);
    // Bottom comes before top here and in ReadRecord. Both are texts, so swapping them on one side
    // would still read without an error but exchange the hooks.
    WriteName(s, bottomHook);
    WriteName(s, topHook);
    s.Write(&gradeDiameter.grade, 1);
    s.Write(&gradeDiameter.diameter, 1);
    if (bars.size() > 0xFFFF) throw "err";
    s.WriteUInt16(static_cast<std::uint16_t>(bars.size()));
    for (const auto& bar : bars) {
        // Each bar has its own 16-bit point count; 65537 points would otherwise be stored as 1 and
        // the remaining points read as further bars.
        if (bar.size() > 0xFFFF) throw "err";
        s.WriteUInt16(static_cast<std::uint16_t>(bar.size()));
        for (const sys::Point3d& p : bar) s.WritePoint3d(p);
    }
}

void CZM_XieJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CZM_XieJin::ReadRecord);
}

void CZM_XieJin::ReadRecord(sys::ReadStream& s) {
    ReadVersion(s, kRecordVersion);
    ownerId_ = s.ReadUInt64();
    s.ReadWString(name);
    s.ReadWString(bottomHook);
    s.ReadWString(topHook);
    ReadRaw(s, &gradeDiameter.grade, 1);
    ReadRaw(s, &gradeDiameter.diameter, 1);
    std::vector<std::vector<sys::Point3d>> read;
    // The count is read once, in the loop's initialiser; putting the read in the condition would
    // consume stream data on every pass. The inner loop does the same for the points.
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) {
        std::vector<sys::Point3d> bar;
        for (int k = 0, m = s.ReadUInt16(); k < m; ++k) bar.push_back(s.ReadPoint3d());
        read.push_back(std::move(bar));
    }
    bars = std::move(read);
}

sys::GradeDiameter* CZM_XieJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = gradeDiameter;
    return out;
}

int CZM_XieJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(bars.size());
}

bool CZM_XieJin::ApplyListEdit(int code, const wchar_t* text) {
    return ApplyCapBarListEdit(code, text, gradeDiameter, name);
}

void CZM_XieJin::PlanEnds(std::vector<sys::PolyVertex>& out) const {
    // Nothing is appended when there is no bar or the first bar has no points. Otherwise two
    // vertices are added after whatever out already holds, and they coincide for a bar of one
    // point.
    if (bars.empty() || bars.front().empty()) return;
    out.emplace_back(bars.front().front().x, bars.front().front().y);
    out.emplace_back(bars.front().back().x, bars.front().back().y);
}

bool CZM_XieJin::CanMergeWith(const CZM_XieJin* other) const {
    return sys::EqualAs(this, other, [this](const CZM_XieJin& o) -> bool {
        if (gradeDiameter.grade != o.gradeDiameter.grade || gradeDiameter.diameter != o.gradeDiameter.diameter ||
            bottomHook != o.bottomHook || topHook != o.topHook || name != o.name)
            return false;
        // This settles the empty case before front() is called; an empty group takes on the
        // other's bars as long as the fields above agree.
        if (bars.empty() || o.bars.empty()) return true;
        const auto& a = bars.front();
        const auto& b = o.bars.front();
        if (a.size() != b.size()) return false;
        // Written as i + 1 < size because size() - 1 would wrap round to a huge value for a bar
        // without points.
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            const double la = a[i + 1].Subtract(a[i]).LengthSquared();
            const double lb = b[i + 1].Subtract(b[i]).LengthSquared();
            // For segments near 1000 long, a difference of 0.04 gives about 80 and passes, while
            // 0.06 gives about 120 and fails.
            if (std::abs(la - lb) > 100) return false;
        }
        return true;
    });
}

} // namespace pellimor
