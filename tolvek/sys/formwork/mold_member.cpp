// sys::MoldMember: filing faces into pieces.
#include "tolvek/sys/formwork/mold_member.h"

#include <utility>

namespace sys {

void MoldMember::AddFace(std::unique_ptr<MoldFace> face) {
    if (!face) return;
    // Emptiness is tested first because back() on an empty vector is undefined.
    if (pieces.empty() || pieces.back()->IsClosed()) pieces.push_back(std::make_unique<MoldPiece>());
    pieces.back()->faces.push_back(std::move(face));
}

void MoldMember::AddPiece(std::unique_ptr<MoldPiece> piece) {
    // A null piece is dropped, since the face index dereferences each stored piece unchecked.
    if (piece) pieces.push_back(std::move(piece));
}

} // namespace sys
