// bench::AddViewBenchBeams: the floor of the view bench's projects (host_view_bench.cpp), also
// opened by the tests that run the program on the projects the benches write: that many
// beams, one 6 m span each, every one named apart ("KL1" onwards), 300x600, with its notation,
// in rows 6 m apart of spans 8 m apart, as near a square as the pitches allow. The beam maker
// module (plugins/korvath/entry/tests/beam_maker_module) makes each beam with its own copy of
// the beam model; it is read into the loaded beam module's class through its stored record, as
// a model file brings beams in.
#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "plugins/korvath/entry/tests/beam_maker_module/beam_recipe.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"

namespace bench {

inline constexpr double kViewBenchSpan = 6000.0;
inline constexpr double kViewBenchPitchX = 8000.0;
inline constexpr double kViewBenchPitchY = 6000.0;

// The class of that name the beam module registered ("KORVATH"), or null before it loaded.
inline const sys::ClassDescriptor* KorvathClass(const char* name) {
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (module == "KORVATH" && std::string(descriptor->name) == name) return descriptor;
    return nullptr;
}

// The beams added to the database's current floor in one transaction, through the maker's
// entry function, read into beamClass; false when the maker or the database refused one.
inline bool AddViewBenchBeams(sys::InDatabase& database, int beams, sys::EntryPointFunction make,
                              const sys::ClassDescriptor& beamClass) {
    auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(database.CurrentFloorId()));
    if (floor == nullptr || make == nullptr) return false;
    const int columns = static_cast<int>(std::ceil(std::sqrt(beams * kViewBenchPitchY / kViewBenchPitchX)));
    sys::Transaction* transaction = database.BeginTransaction();
    bool added = true;
    for (int i = 0; i < beams && added; ++i) {
        const std::wstring beamName = L"KL" + std::to_wstring(i + 1);
        korvath::testing::BeamRecipe recipe;
        recipe.name = beamName.c_str();
        recipe.y = (i / columns) * kViewBenchPitchY;
        const double x = (i % columns) * kViewBenchPitchX;
        recipe.spans = {{x, x + kViewBenchSpan}};
        make(korvath::testing::kMakeBeam, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> beam(beamClass.factory());
        added = made && beam;
        if (!added) break;
        sys::CloneBySerialising(made.get(), beam.get());
        auto* entity = static_cast<sys::Entity*>(beam.get());
        added = transaction->AddObject(entity) != 0;
        if (added) floor->AppendEntity(entity);
    }
    transaction->Commit();
    return added;
}

} // namespace bench
