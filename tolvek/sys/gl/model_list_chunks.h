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
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tolvek/sys/gl/gl_context.h"

namespace sys {

class ModelListChunks {
public:
    using Piece = std::function<void(WorldDraw*)>;

    // Compiles what has to be, with `gl` current, and answers a new list that calls the
    // pieces in order (0 when OpenGL gives no list name); the caller owns that list.
    // Lists of pieces no longer drawn are deleted.
    int Compile(GLContext& gl, const std::vector<Piece>& pieces);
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
        // The parts of the carried state that the piece used or left (DrawStreamHash::Carry).
        unsigned touched = 0;
    };
    std::vector<Chunk> chunks_;
    int compiled_ = 0;
};

// The pieces of the floor-3D model, one set for the whole program like the model list.
ModelListChunks& SharedModelChunks();

} // namespace sys
