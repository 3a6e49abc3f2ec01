// Fuzz target: the import records by which the DWG exchange library hands over the entities of
// a drawing. A record that makes an entity is measured as zoom to extents measures it, copied
// (the copy must write the same export record), exploded when it is a dimension, moved and
// measured again.
// fuzz-link: sys_cad sys_pick
//
// Input: one byte that picks the type code (its value modulo 10; 0 and 9 are codes of no
// kind), then the record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_line_dim.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_records.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/in_world_measure.h"
#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/cad/cad_import.h"

namespace {

std::vector<std::uint8_t> Export(const sys::CadEntity& entity) {
    sys::MemoryStream out;
    entity.Write(&out);
    return {out.Data(), out.Data() + out.Size()};
}

void Measure(const sys::CadEntity& entity) {
    // An arc whose sweep runs over many turns is drawn with up to a million chords, a
    // bound the drawing tests keep; measuring those only slows the run down.
    if (entity.HasTag("arc ")) {
        const auto& arc = static_cast<const sys::CadArc&>(entity);
        if (sys::CcwSweep(arc.StartAngle(), arc.EndAngle()) > 2 * sys::kTwoPi) return;
    }
    sys::InWorldMeasure measure;
    entity.Draw(&measure);
    sys::Bound3d box;
    measure.TakeBound(box);
}

// The export records of an exploded dimension: each must be a record of a kind it sends.
void TakeRecord(std::int32_t code, const void* data, std::int32_t size) {
    if (code != sys::kCadCodeLine && code != sys::kCadCodePolyline && code != sys::kCadCodeText)
        fuzz::Fail("cad_fuzz", "an exploded dimension sends a record of another kind");
    if (data == nullptr || size <= 0) fuzz::Fail("cad_fuzz", "an exploded dimension sends an empty record");
    volatile std::uint8_t last =
        static_cast<const std::uint8_t*>(data)[size - 1]; // the whole record is there
    (void)last;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > (1u << 20)) return 0;
    const std::unique_ptr<sys::CadEntity> entity =
        sys::ImportCadEntity(data[0] % 10, data + 1, static_cast<std::int32_t>(size - 1));
    if (!entity) return 0;
    Measure(*entity);

    const std::vector<std::uint8_t> record = Export(*entity);
    const std::unique_ptr<sys::CadEntity> copy(entity->Clone(nullptr));
    if (!copy || !copy->HasTag(entity->TypeTag()))
        fuzz::Fail("cad_fuzz", "a copy is missing or of another kind");
    if (Export(*copy) != record) fuzz::Fail("cad_fuzz", "a copy writes another export record");

    if (entity->HasTag("diml")) static_cast<const sys::CadLineDim&>(*entity).Explode(&TakeRecord);

    const sys::Matrix44 move = sys::Matrix44::Multiply(sys::Matrix44::Translation(1250.0, -300.0, 0.0),
                                                       sys::Matrix44::Rotation(0.0, 0.0, 1.0, 0.5));
    copy->TransformBy(move);
    Measure(*copy);
    Export(*copy);
    return 0;
}
