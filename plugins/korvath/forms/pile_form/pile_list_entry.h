// PileListEntry: one line of the pile-cap form's list: a placed pile cap's record and how
// many caps of the current floor carry an equal one. Only the record of the entry's kind
// holds data; the other two stay default records.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/foundation/pile_beam_settings.h"
#include "plugins/korvath/foundation/pile_cage_settings.h"
#include "plugins/korvath/foundation/pile_cap_params.h"

namespace korvath {

class PileListEntry {
public:
    static constexpr int kNone = 0;
    static constexpr int kPileCap = 1;
    static constexpr int kCage = 2;
    static constexpr int kBeam = 3;

    PileListEntry() = default;
    explicit PileListEntry(const PileCapParams& record) : kind(kPileCap), cap(record), count(1) {}
    explicit PileListEntry(const PileCageSettings& record) : kind(kCage), cage(record), count(1) {}
    explicit PileListEntry(const PileBeamSettings& record) : kind(kBeam), beam(record), count(1) {}

    // A record of the entry's own kind equal but for its position counts once more; another
    // kind never matches.
    bool Matches(const PileCapParams& record);
    bool Matches(const PileCageSettings& record);
    bool Matches(const PileBeamSettings& record);
    // The entry's own record matched against another entry's record of the same kind.
    bool MatchesRecordOf(const PileListEntry& other);

    // "[2] CT-1 1400x1400x300".
    std::wstring FormatLine() const;
    // The name of the record of the entry's kind.
    const std::wstring& Name() const;
    void Assign(const PileListEntry& other) { *this = other; }

    int kind = kNone;
    PileCapParams cap;
    PileCageSettings cage;
    PileBeamSettings beam;
    std::uint32_t count = 0;
};

// The pile cap last placed or chosen in the list; the placement tools write it before they
// ask the form to list it, the list's double click before it places it again.
PileListEntry& CurrentPileEntry();

} // namespace korvath
