// Fuzz target: the entity clipboard record "QUARNEL.EntityData" as a paste reads it from the
// clipboard, where any program may have put it. A record that reads is measured and moved as
// the paste's preview and placement do, and copied again as the copy key would; the copy
// must read back to as many entities and write again to the same bytes.
// fuzz-link: sys_document sys_builtin sys_formwork
//
// Input: the clipboard block.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/document/command/entity_clipboard.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/pick/in_world_measure.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

// Reads a record; false when the paste would refuse it.
bool Read(const std::uint8_t* data, std::uint32_t size, sys::ClipboardContent& content) {
    sys::MemoryStream in(data, size);
    try {
        sys::ReadEntityClipboardRecord(in, content);
        return true;
    } catch (const char*) {
        if (!content.entities.empty())
            fuzz::Fail("entity_clipboard_fuzz", "a refused record handed out entities");
        return false;
    }
}

// The record the copy key writes of the entities.
std::vector<std::uint8_t> Copy(const sys::ClipboardContent& content) {
    sys::ClipboardCopyState state;
    for (const auto& entity : content.entities)
        sys::CollectClipboardEntity(state, entity.get());
    sys::FileStream out;
    const int written = sys::WriteEntityClipboardRecord(
        state, content.hasBase ? &content.base : nullptr, out,
        [](const sys::Entity&) { fuzz::Fail("entity_clipboard_fuzz", "a pasted entity cannot be copied"); });
    if (written != static_cast<int>(content.entities.size()))
        fuzz::Fail("entity_clipboard_fuzz", "a pasted entity is left out of the copy");
    return {out.Data(), out.Data() + out.Size()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sys::RegisterBuiltinClasses();
    sys::RegisterClassModule(&sys::ZrMoldPolyline::ClassDesc, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    sys::ClipboardContent content;
    if (!Read(data, static_cast<std::uint32_t>(size), content) || content.entities.empty()) return 0;

    // The preview measures what the entities draw; the placement moves them.
    sys::InWorldMeasure measure;
    for (const auto& entity : content.entities)
        entity->WorldDraw(&measure, 0);
    sys::Bound3d box;
    measure.TakeBound(box);
    const sys::Matrix44 move = sys::Matrix44::Translation(250.0, -4000.0, 0.0);
    for (const auto& entity : content.entities)
        entity->TransformBy(move);

    const std::vector<std::uint8_t> first = Copy(content);
    sys::ClipboardContent again;
    if (!Read(first.data(), static_cast<std::uint32_t>(first.size()), again))
        fuzz::Fail("entity_clipboard_fuzz", "a copied record does not read back");
    if (again.entities.size() != content.entities.size())
        fuzz::Fail("entity_clipboard_fuzz", "a copied record reads back to another number of entities");
    if (Copy(again) != first)
        fuzz::Fail("entity_clipboard_fuzz", "a copied record is copied back differently");
    return 0;
}
