/*
 * Counts equal records for one list line and builds that line's text. A successful Matches also
 * raises count, so it is not a plain query; the kind is tested first because the other two records
 * are only defaults.
 */
#include "plugins/korvath/forms/pile_form/pile_list_entry.h"

namespace korvath {

bool PileListEntry::Matches(const PileCapParams& record) {
    if (kind != kPileCap || !cap.SameShape(record)) return false;
    ++count;
    return true;
}

bool PileListEntry::Matches(const PileCageSettings& record) {
    if (kind != kCage || !cage.SameShape(record)) return false;
    ++count;
    return true;
}

bool PileListEntry::Matches(const PileBeamSettings& record) {
    if (kind != kBeam || !beam.Equals(record)) return false;
    ++count;
    return true;
}

// The other entry's count is not added: matching an entry that stands for 3 caps still raises this
// one by 1.
bool PileListEntry::MatchesRecordOf(const PileListEntry& other) {
    switch (other.kind) {
    case kPileCap: return Matches(other.cap);
    case kCage: return Matches(other.cage);
    case kBeam: return Matches(other.beam);
    default: return false;
    }
}

const std::wstring& PileListEntry::Name() const {
    switch (kind) {
    case kCage: return cage.name;
    case kBeam: return beam.name;
    default: return cap.name;
    }
}

// An entry of kNone gets the default cap's name and an empty size.
std::wstring PileListEntry::FormatLine() const {
    std::wstring size;
    if (kind == kPileCap) size = cap.SizeText();
    if (kind == kCage) size = cage.SizeText();
    if (kind == kBeam) size = beam.Text(PileBeamSettings::kSection);
    return L"[" + std::to_wstring(count) + L"] " + Name() + L" " + size;
}

PileListEntry& CurrentPileEntry() {
    static PileListEntry entry;
    return entry;
}

} // namespace korvath
