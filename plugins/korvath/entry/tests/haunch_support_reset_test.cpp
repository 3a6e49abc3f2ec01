// The haunch support cache of the loaded Korvath.kvx is its own private copy, so whether the
// module empties it is seen only in what a haunch computes: a haunch computed beside a column
// with a batch stamp, the column moved away, and the haunch computed again with the same
// stamp. A cache kept still holds the column where it was, and the haunch gets bars from it;
// an emptied one looks again and finds no column. The haunches come in as stored records made
// by the maker module, and their bars are read back through it.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "platform/windows.h"
#include "plugins/korvath/entry/tests/beam_maker_module/haunch_recipe.h"
#include "plugins/korvath/supports/support_queries.h"
#include "plugins/testing/host_in_process.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/serialised_copy.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath::testing {
namespace {

constexpr int kStorey = 3300;

using plugintest::Wide;

// A storey-high column of the column module over a plan box, as the haunch's support search
// looks at it.
class BoxColumn final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) BoxColumn(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    void Write(sys::WriteStream* stream) const override
    {
        stream->WritePoint2d(box.min);
        stream->WritePoint2d(box.max);
    }
    void Read(sys::ReadStream* stream) override
    {
        box = sys::Bound2d();
        box.Extend(stream->ReadPoint2d());
        box.Extend(stream->ReadPoint2d());
    }
    void WorldDraw(sys::WorldDraw* draw, int) override
    {
        const sys::Point2d corners[4] = {
            {box.min.x, box.min.y}, {box.max.x, box.min.y}, {box.max.x, box.max.y}, {box.min.x, box.max.y}};
        draw->DrawPolyline(corners, 4, 0.0, true);
    }
    bool GetProperty(int key, void* out) const override
    {
        const MemberOutlineList outlines{{sys::PolyVertex(box.min.x, box.min.y), sys::PolyVertex(box.max.x, box.min.y),
                                          sys::PolyVertex(box.max.x, box.max.y), sys::PolyVertex(box.min.x, box.max.y)}};
        switch (key) {
        case kMemberTopBottom: {
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = kStorey;
            levels[1] = 0;
            return true;
        }
        case kMemberPlanBox: static_cast<sys::Bound2d*>(out)->ExtendBox(box); return true;
        case kMemberSolidBox:
            *static_cast<sys::Bound3d*>(out) =
                sys::Bound3d(sys::Point3d(box.min.x, box.min.y, 0), sys::Point3d(box.max.x, box.max.y, kStorey));
            return true;
        case kMemberOutlines: *static_cast<MemberOutlineList*>(out) = outlines; return true;
        case kColumnOutlineAt: *static_cast<ColumnOutlineQuery*>(out)->outlines = outlines; return true;
        case kColumnIsFrame: *static_cast<bool*>(out) = true; return true;
        default: return false;
        }
    }

    sys::Bound2d box;
};
const sys::ClassDescriptor BoxColumn::ClassDesc = {"CZhuGouJian", &sys::Entity::ClassDesc, &BoxColumn::Create};

sys::Bound2d PlanBox(double x0, double y0, double x1, double y1)
{
    sys::Bound2d box;
    box.Extend(sys::Point2d(x0, y0));
    box.Extend(sys::Point2d(x1, y1));
    return box;
}

// What the module hears between the two computations.
enum class Between { kNothing, kProjectOpened, kSettingsImported, kUnload };

// The loaded module and the maker, on a project of their own.
class HaunchScene {
public:
    HaunchScene()
    {
        host_ = std::make_unique<plugintest::HostInProcess>("haunch_reset_");
        if (host_->Folder().empty()) return;
        Floor().SetHeight(kStorey);
        host_->Load(KORVATH_MODULE_PATH);
        maker_ = LoadLibraryW(Wide(KORVATH_BEAM_MAKER_MODULE_PATH).c_str());
        if (maker_ != nullptr) make_ = sys::EntryPointFunction(FindEntryPoint(maker_));
        haunchClass_ = KorvathClass("ZrdSPJY");
    }
    ~HaunchScene()
    {
        // The stored haunch runs the module's code when it goes: the host goes first.
        host_.reset();
        if (maker_ != nullptr) FreeLibrary(maker_);
    }
    HaunchScene(const HaunchScene&) = delete;
    HaunchScene& operator=(const HaunchScene&) = delete;

    bool Ready() const
    {
        return host_->App().modules.count("KORVATH") == 1 && make_ != nullptr && haunchClass_ != nullptr;
    }

    std::uint64_t AddColumn(const sys::Bound2d& box)
    {
        BoxColumn column;
        column.box = box;
        return Add(column);
    }
    void MoveColumn(std::uint64_t id, const sys::Bound2d& box)
    {
        sys::Transaction* transaction = Database().BeginTransaction();
        if (auto* column = dynamic_cast<BoxColumn*>(transaction->GetObject(id, true))) column->box = box;
        transaction->Commit();
    }
    // The maker's haunch over the outline, read into the loaded module's haunch class.
    std::uint64_t AddHaunch(std::vector<sys::Point2d> outline)
    {
        HaunchRecipe recipe;
        recipe.outline = std::move(outline);
        make_(kMakeHaunch, &recipe);
        std::unique_ptr<sys::HandledObject> made(recipe.made);
        std::unique_ptr<sys::HandledObject> haunch(haunchClass_->factory());
        if (made == nullptr || haunch == nullptr) return 0;
        sys::CloneBySerialising(made.get(), haunch.get());
        return Add(*static_cast<sys::Entity*>(haunch.get()));
    }
    // The haunch computed by the module as a calculation batch with that stamp computes it;
    // its bar records after.
    int Compute(std::uint64_t id, int stamp)
    {
        sys::Transaction* transaction = Database().BeginTransaction();
        if (auto* haunch = dynamic_cast<sys::ZrRebarOwner*>(transaction->GetObject(id, true)))
            haunch->ComputeRebar(transaction, nullptr, nullptr, stamp);
        transaction->Commit();
        HaunchBarCount count;
        count.haunch = Database().Lookup(id);
        make_(kCountHaunchBars, &count);
        return count.bars;
    }
    void Send(Between what)
    {
        const std::wstring folder = Wide(host_->Folder().string());
        switch (what) {
        case Between::kNothing: break;
        case Between::kProjectOpened: NotifyPluginsProjectOpened(&host_->App(), folder.c_str()); break;
        case Between::kSettingsImported: NotifyPluginsSettingsImported(&host_->App(), folder.c_str()); break;
        case Between::kUnload:
            // The host's unload message; the module stays mapped until the host goes.
            FindEntryPoint(host_->App().modules.at("KORVATH"))(2, nullptr);
            break;
        }
    }

private:
    sys::InDatabase& Database() { return *host_->Document().GetInDatabase(); }
    sys::InBlockTable& Floor()
    {
        return *static_cast<sys::InBlockTable*>(Database().Lookup(Database().CurrentFloorId()));
    }
    static const sys::ClassDescriptor* KorvathClass(const char* name)
    {
        for (const auto& [descriptor, module] : sys::GetClassModuleMap())
            if (module == "KORVATH" && std::string(descriptor->name) == name) return descriptor;
        return nullptr;
    }
    std::uint64_t Add(sys::Entity& entity)
    {
        sys::Transaction* transaction = Database().BeginTransaction();
        const std::uint64_t id = transaction->AddObject(&entity);
        Floor().AppendEntity(&entity);
        transaction->Commit();
        return id;
    }

    std::unique_ptr<plugintest::HostInProcess> host_;
    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
    const sys::ClassDescriptor* haunchClass_ = nullptr;
};

// A 1000 square haunch whose left side lies along a 600 column; the column then moved 20 m
// away and the haunch computed again with the stamp of the first computation. Hearing nothing,
// the module keeps the column where it was and the haunch still has bars: that is what the
// other rows tell apart. A project opened, settings imported or the module's unload empty the
// cache, so the second computation finds no column and gives no bars.
TEST(HaunchSupportReset, AProjectOpenedSettingsImportedOrUnloadForgetTheSupportsOfTheBatchBefore)
{
    const struct {
        const char* name;
        Between between;
        bool staleBars;
    } cases[] = {
        {"nothing heard", Between::kNothing, true},
        {"project opened", Between::kProjectOpened, false},
        {"settings imported", Between::kSettingsImported, false},
        {"unload", Between::kUnload, false},
    };
    // A stamp of its own per row: the module, and its cache, outlive each row's project.
    int stamp = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++stamp;
        HaunchScene scene;
        ASSERT_TRUE(scene.Ready());
        const std::uint64_t column = scene.AddColumn(PlanBox(-600, 0, 0, 1000));
        const std::uint64_t haunch = scene.AddHaunch({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        ASSERT_NE(column, 0u);
        ASSERT_NE(haunch, 0u);

        ASSERT_GT(scene.Compute(haunch, stamp), 0) << "the haunch beside its column has bars";
        scene.MoveColumn(column, PlanBox(19400, 0, 20000, 1000));
        scene.Send(c.between);
        const int bars = scene.Compute(haunch, stamp);
        ASSERT_GE(bars, 0) << "the haunch's record reads back";
        EXPECT_EQ(bars > 0, c.staleBars) << (c.staleBars ? "the cache kept gives bars from the column where it was"
                                                          : "the emptied cache finds no column beside the haunch");
    }
}

} // namespace
} // namespace korvath::testing
