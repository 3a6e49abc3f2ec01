// bench::FillBenchModel: the synthetic project of the model file benchmarks, about 50 MB of
// model file: two buildings, sixteen floors, some 700 000 entities of every library class the
// model file stores, laid out in bays of a structural grid.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_line3d.h"
#include "tolvek/sys/builtin/zr_mtext.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/stream/file_stream.h"

namespace bench {

inline constexpr std::uint64_t kTargetBytes = 50ull * 1000 * 1000;
inline constexpr int kDefaultBuildingFloors = 10; // the database's four, and six more
inline constexpr int kAnnexFloors = 6;
inline constexpr double kBay = 6000.0; // mm between grid lines
inline constexpr int kBaysPerRow = 70; // bays along x before the next row of a floor

// Fills floors with bays of a structural grid until the records, their length words and
// the floors' handle lists come to the target size.
class ModelGenerator {
public:
    explicit ModelGenerator(sys::InDatabase& db) : db_(db) {}

    void Fill(const std::vector<sys::InBlockTable*>& floors, std::uint64_t targetBytes) {
        for (sys::InBlockTable* floor : floors)
            Add(floor, std::make_unique<sys::ZrAxisGrid>(sys::Point2d{0.0, 0.0}, 0.0, kBaysPerRow + 1, 41));
        for (int bay = 0; bytes_ < targetBytes; ++bay) {
            const int perFloor = bay / static_cast<int>(floors.size());
            AddBay(floors[static_cast<std::size_t>(bay) % floors.size()], perFloor);
        }
    }

    std::uint64_t Entities() const { return entities_; }

private:
    void AddBay(sys::InBlockTable* floor, int n) {
        using sys::Point2d;
        using sys::Point3d;
        const double x = kBay * (n % kBaysPerRow);
        const double y = kBay * (n / kBaysPerRow);
        const Point2d corners[] = {{x, y}, {x + kBay, y}, {x + kBay, y + kBay}, {x, y + kBay}};
        for (int i = 0; i < 4; ++i)
            Add(floor, std::make_unique<sys::ZrLine2d>(corners[i], corners[(i + 1) % 4]));
        for (int i = 0; i < 2; ++i) {
            const Point3d foot{corners[i].x, corners[i].y, 0.0};
            Add(floor, std::make_unique<sys::ZrLine3d>(foot, Point3d{foot.x, foot.y, 3000.0}));
            Add(floor, std::make_unique<sys::ZrCircle>(corners[i], 400.0 + 50.0 * i));
        }
        const std::wstring label = L"KL" + std::to_wstring(n + 1) + L"(2) 300×600";
        Add(floor, std::make_unique<sys::ZrText>(label.c_str(), Point2d{x + 500.0, y + 200.0}, 350.0f));
        if (n % 8 == 0)
            Add(floor, std::make_unique<sys::ZrMText>(L"说明：\n梁顶标高 H-0.050\n混凝土 C30",
                                                      Point2d{x + 500.0, y + 3000.0}, 250.0f));
        const Point2d slab[] = {{x + 150.0, y + 150.0},
                                {x + kBay - 150.0, y + 150.0},
                                {x + kBay - 150.0, y + kBay - 150.0},
                                {x + 150.0, y + kBay - 150.0}};
        auto mold = std::make_unique<sys::ZrMoldPolyline>(slab, 4, 0, true);
        mold->SetName(L"楼板底模");
        mold->SetMaterial(L"木模板");
        mold->SetHeight(0.12);
        Add(floor, std::move(mold));
    }

    template <typename T> void Add(sys::InBlockTable* floor, std::unique_ptr<T> entity) {
        scratch_.Clear();
        entity->Write(&scratch_);
        // length word, handle and class index, the record, the floor's handle entry
        bytes_ += 4 + 10 + scratch_.Size() + 8;
        ++entities_;
        T* raw = entity.get();
        if (db_.AllocHandle(std::move(entity)) == 0) throw "err";
        floor->AppendEntity(raw);
    }

    sys::InDatabase& db_;
    sys::FileStream scratch_;
    std::uint64_t bytes_ = 0;
    std::uint64_t entities_ = 0;
};

inline sys::InBlockTable* AddFloor(sys::InDatabase& db, sys::InFloors& building, const std::wstring& name) {
    auto floor = std::make_unique<sys::InBlockTable>(name.c_str(), sys::InBlockTable::kDefaultHeight);
    sys::InBlockTable* raw = floor.get();
    if (db.AllocHandle(std::move(floor)) == 0) throw "err";
    building.InsertFloor(raw, -1);
    return raw;
}

// The database (a fresh one: its four default floors) given the project's buildings, floors
// and entities; answers the entities made. The builtin classes and the mould polyline's
// class must be registered. Throws "err" when the database refuses an object.
inline std::uint64_t FillBenchModel(sys::InDatabase& db) {
    sys::InFloors& main = db.DefaultBuilding();
    main.SetName(L"主楼");
    for (int i = static_cast<int>(main.Floors().size()); i < kDefaultBuildingFloors; ++i)
        AddFloor(db, main, std::to_wstring(i) + L"层");
    sys::InFloors* annex = db.AddBuilding(L"裙房", nullptr);
    if (!annex) throw "err";
    annex->SetOffset(450000.0, 0.0);
    for (int i = 0; i < kAnnexFloors; ++i)
        AddFloor(db, *annex, L"裙房" + std::to_wstring(i + 1) + L"层");

    std::vector<sys::InBlockTable*> floors;
    for (sys::InFloors* building : {&main, annex})
        for (std::uint64_t handle : building->Floors())
            floors.push_back(static_cast<sys::InBlockTable*>(db.Lookup(handle)));
    ModelGenerator generator(db);
    generator.Fill(floors, kTargetBytes);
    return generator.Entities();
}

} // namespace bench
