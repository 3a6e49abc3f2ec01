// sys::ModelListChunks: a model's display list compiled in pieces, so that a change
// compiles again only the pieces that draw differently.
//
// The model is handed over as pieces of drawing code, each drawing a run of entities with
// the matrix work around them. Every piece is first drawn into a DrawStreamHash
// (GLContext::HashDrawing); a piece whose calls, whose incoming carried state as far as it
// uses it (GLContext::Carried) and whose context (GLContext::CompileKey) are those of a
// piece compiled before keeps that piece's list, every other piece is compiled into a list
// of its own. The list handed back calls the
// pieces' lists in order; it costs a few calls to compile. Each piece's list starts in the
// state lists start in and receives what the pieces before it left in the context, so the
// pieces together draw what one list of all of them would draw.
//
// The lists belong to the context that compiled them: another context compiles its own
// and leaves the others' alone.
//
// Each piece compiled may be given the box of what it draws (PieceBox): a frame then calls the
// lists of the pieces that meet its view alone (Draw), so that a model far larger than the
// view costs what the view shows. A list called after some passed over receives OpenGL's
// colour and normal as the ones passed over would have left them, when it reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/gl/gl_context.h"

namespace sys {

class ViewVolume;

class ModelListChunks {
public:
    using Piece = std::function<void(WorldDraw*)>;
    // The box of what the piece draws; false when it may meet any view (the box is then not
    // read).
    using PieceBox = std::function<bool(const Piece&, Bound3d& box)>;

    // Compiles what has to be, with `gl` current, and answers a new list that calls the
    // pieces in order (0 when OpenGL gives no list name); the caller owns that list.
    // Lists of pieces no longer drawn are deleted. Each piece compiled anew is measured by
    // `boxOf` when it is given; one kept keeps its box.
    int Compile(GLContext& gl, const std::vector<Piece>& pieces, const PieceBox& boxOf = nullptr);
    // In a frame: calls the lists of the pieces that meet the view, in order, as the list
    // Compile answered calls them all.
    void Draw(GLContext& gl, const ViewVolume& view) const;
    // Deletes the pieces' lists (the context made current first) and forgets them.
    void Drop(GLContext* gl);
    // A context going away: the lists it made are deleted when it is current, and
    // forgotten.
    void Forget(GLContext& gl, bool current);

    // How many pieces the last Compile compiled, and how many lists are kept.
    int Compiled() const { return compiled_; }
    int Count() const { return static_cast<int>(chunks_.size()); }

private:
    struct Chunk {
        int list = 0;
        std::uint64_t key = 0;
        GLContext::Carried end;
        // The parts of the carried state that the piece used or left (DrawStreamHash::Carry),
        // and those it used.
        unsigned touched = 0;
        unsigned reads = 0;
        Bound3d box;
        bool anywhere = true;
    };
    std::vector<Chunk> chunks_;
    int compiled_ = 0;
};

// The pieces of the floor-3D model, one set for the whole program like the model list.
ModelListChunks& SharedModelChunks();

} // namespace sys
