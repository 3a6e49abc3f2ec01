// sys::MoldMember: the collected bodies of one member entity, with its name and label.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/mold_piece.h"

namespace sys {

class Entity;

class MoldMember {
public:
    std::vector<std::unique_ptr<MoldPiece>> pieces;
    std::wstring label; // sys::ZrRebarOwner::GetLabel of the entity
    std::wstring name;  // sys::Entity::DisplayName of the entity
    Entity* entity = nullptr;
    // sys::MoldOverlapRank of the entity: where bodies overlap, the lower rank keeps the overlap.
    int rank = -1;
    // Drawn only so that the chosen members are measured against it: it gives no row.
    bool surrounding = false;
    // Handles of the members whose bodies overlapped this one's (ResolveOverlaps).
    std::vector<std::uint64_t> overlapNeighbours;

    // The face joins the last piece while that piece is open; after a closed piece (or
    // with none yet) it starts a new one.
    void AddFace(std::unique_ptr<MoldFace> face);
    // Appends a whole piece (a cylinder).
    void AddPiece(std::unique_ptr<MoldPiece> piece);
};

// The name under which the face sink sees a member's record: its list of face groups.
using MoldFaceList = MoldMember;

} // namespace sys
