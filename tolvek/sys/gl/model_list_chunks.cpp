#include "tolvek/sys/gl/model_list_chunks.h"

#include <algorithm>
#include <unordered_map>

#include <GL/gl.h>

#include "tolvek/sys/draw/draw_stream_hash.h"
#include "tolvek/sys/gl/view_volume.h"

namespace sys {

namespace {

using Carry = DrawStreamHash::Carry;

// What the piece draws, under the context's key, and the parts of the incoming carried
// state that the piece uses.
std::uint64_t PieceKey(GLContext& gl, std::uint64_t contextKey, const GLContext::Carried& incoming,
                       const ModelListChunks::Piece& piece, unsigned* reads, unsigned* sets) {
    DrawStreamHash hash(gl.Kind(), gl.RenderMode(), contextKey);
    gl.HashDrawing(hash, piece);
    *reads = hash.Reads();
    *sets = hash.Sets();
    if (*reads & Carry::kPen) {
        for (std::uint8_t c : incoming.color) hash.Add(c);
        for (float c : incoming.glColor) hash.AddDouble(c);
    }
    if (*reads & Carry::kNormal) {
        hash.AddDouble(incoming.normal.x);
        hash.AddDouble(incoming.normal.y);
        hash.AddDouble(incoming.normal.z);
    }
    if (*reads & Carry::kTextKey) hash.Add(incoming.textKey);
    hash.Add(*reads);
    return hash.Value();
}

// What a piece kept from an earlier compile leaves: what it used of the incoming state or
// set (the same key: the same calls, and the same incoming state where it is used) is as
// it was then; the rest passes through from `incoming`.
GLContext::Carried KeptEnd(const GLContext::Carried& then, const GLContext::Carried& incoming, unsigned touched) {
    GLContext::Carried end = incoming;
    if (touched & Carry::kPen) {
        std::copy(then.color, then.color + 3, end.color);
        std::copy(then.glColor, then.glColor + 4, end.glColor);
    }
    if (touched & Carry::kNormal) end.normal = then.normal;
    if (touched & Carry::kTextKey) end.textKey = then.textKey;
    return end;
}

} // namespace

int ModelListChunks::Compile(GLContext& gl, const std::vector<Piece>& pieces, const PieceBox& boxOf) {
    const std::uint64_t contextKey = gl.CompileKey();
    // The lists of this context that may be taken again, by key.
    std::unordered_multimap<std::uint64_t, std::size_t> reusable;
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        if (chunks_[i].list != 0 && gl.MadeList(chunks_[i].list)) reusable.emplace(chunks_[i].key, i);
    }
    std::vector<Chunk> next;
    next.reserve(pieces.size());
    compiled_ = 0;
    GLContext::Carried carried = gl.CarriedState();
    for (const Piece& piece : pieces) {
        Chunk chunk;
        unsigned reads = 0, sets = 0;
        chunk.key = PieceKey(gl, contextKey, carried, piece, &reads, &sets);
        chunk.end = carried;
        chunk.reads = reads;
        if (auto it = reusable.find(chunk.key); it != reusable.end()) {
            Chunk& old = chunks_[it->second];
            chunk.list = old.list;
            chunk.touched = old.touched;
            chunk.box = old.box;
            chunk.anywhere = old.anywhere;
            chunk.end = KeptEnd(old.end, carried, old.touched);
            old.list = 0;
            reusable.erase(it);
        } else if (const int name = gl.NewListName(); name != 0) {
            gl.SetCarriedState(carried);
            const std::uint64_t normals = gl.NormalsSet();
            gl.BeginList(name, GL_COMPILE);
            piece(&gl);
            gl.EndList();
            chunk.list = name;
            chunk.end = gl.CarriedState();
            chunk.touched = reads | sets | (gl.NormalsSet() != normals ? Carry::kNormal : 0u);
            ++compiled_;
            chunk.anywhere = !boxOf || !boxOf(piece, chunk.box);
        }
        carried = chunk.end;
        next.push_back(chunk);
    }
    for (Chunk& old : chunks_) {
        if (old.list != 0 && gl.MadeList(old.list)) gl.DeleteList(old.list);
    }
    chunks_ = std::move(next);
    // The context is left as compiling the whole model in one list would have left it.
    gl.SetCarriedState(carried);

    const int whole = gl.NewListName();
    if (whole == 0) return 0;
    gl.BeginList(whole, GL_COMPILE);
    for (const Chunk& chunk : chunks_) {
        if (chunk.list != 0) gl.CallList(chunk.list);
    }
    gl.EndList();
    return whole;
}

void ModelListChunks::Draw(GLContext& gl, const ViewVolume& view) const {
    const GLContext::Carried before = gl.CarriedState();
    bool passedOver = false;
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        const Chunk& chunk = chunks_[i];
        if (chunk.list == 0) continue;
        if (!chunk.anywhere && !view.Meets(chunk.box)) {
            passedOver = true;
            continue;
        }
        if (passedOver && chunk.reads != 0) gl.ResumeLists(chunks_[i - 1].end);
        passedOver = false;
        gl.CallList(chunk.list);
    }
    // Calling the lists leaves the context's own pen, normal and key as they were.
    gl.SetCarriedState(before);
}

void ModelListChunks::Drop(GLContext* gl) {
    bool current = false;
    for (const Chunk& chunk : chunks_) {
        if (chunk.list == 0 || gl == nullptr || !gl->MadeList(chunk.list)) continue;
        if (!current) {
            gl->MakeCurrent();
            current = true;
        }
        gl->DeleteList(chunk.list);
    }
    chunks_.clear();
}

void ModelListChunks::Forget(GLContext& gl, bool current) {
    bool mine = false;
    for (const Chunk& chunk : chunks_) {
        if (chunk.list == 0 || !gl.MadeList(chunk.list)) continue;
        mine = true;
        if (current) gl.DeleteList(chunk.list);
    }
    if (mine) chunks_.clear();
}

ModelListChunks& SharedModelChunks() {
    static ModelListChunks chunks;
    return chunks;
}

} // namespace sys
