// "计算模板" on the projects the benches write and on the model files of the fuzz corpora, each
// opened from its files in the running host (on the display, all eight modules in its plug-in
// folder), as a user who was handed such a project would: every floor that holds something is
// made current and its members are chosen as the member tree chooses them, the ribbon's
// "计算模板" pressed through the X server and its options confirmed; on a floor without
// members the pick is ended with a right click, as after a box that caught none.
//   - the view bench's two projects (bench/host_view_bench.cpp, bench/view_bench_floor.h):
//     one floor of 1 000 and one of 10 000 of the beam module's beams, 300x600, one 6 m span
//     each, none touching another;
//   - the project of the model benches (bench/host_project_bench.cpp writes it through the
//     program, bench/model_bench.cpp the same model through the model file alone:
//     bench/model_generator.h), sixteen floors of library entities and no member;
//   - the seeds of the model file's fuzz target (fuzz/corpus/model_fuzz: its files and what
//     its generate script writes), each put in as a project's model file.
// A run that crashes fails the suite; one that ends must have said nothing and written the
// floor's formwork file.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bench/model_generator.h"
#include "bench/view_bench_floor.h"
#include "host/frame/calc_context.h"
#include "host/frame/main_frame.h"
#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/shell/plugin_loader.h"
#include "host/view/cad_view.h"
#include "platform/windows.h"
#include "plugins/testing/drawing_in_host.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/user_input.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace {

namespace fs = std::filesystem;

using plugintest::Click;
using plugintest::PumpFor;
using plugintest::PumpUntil;
using plugintest::ScreenCentre;

// The calculation runs inside the click that confirms it; the command thread's end may come
// later on a loaded machine.
constexpr DWORD kRunWait = 120000;

// The modules besides the beam module the fixture is made on.
const char* const kOtherModules[] = {ZELMONT_MODULE_PATH, GRAVIK_MODULE_PATH,  MIRVALE_MODULE_PATH,
                                     DURVANE_MODULE_PATH, HALDRIC_MODULE_PATH, NOSTREL_MODULE_PATH,
                                     PELLIMOR_MODULE_PATH};

double Evaluate(const std::wstring& text) {
    return sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
}

// As the platform writes a wide text into a file name or a message.
std::string Utf8(const std::wstring& text) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string out(static_cast<std::size_t>(std::max(n, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

// Clicks the dialog's button on the ticks of a thread timer while the dialog runs its own
// loop, once the dialog with that caption shows it.
class DialogAnswer {
public:
    DialogAnswer(const wchar_t* caption, int button) : caption_(caption), button_(button) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 50, &DialogAnswer::Tick);
    }
    ~DialogAnswer() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;
    bool Answered() const { return answered_; }

private:
    static DialogAnswer*& Current() {
        static DialogAnswer* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogAnswer* self = Current();
        if (self == nullptr || self->answered_) return;
        HWND dialog = FindWindowW(nullptr, self->caption_);
        HWND button = dialog != nullptr ? GetDlgItem(dialog, self->button_) : nullptr;
        if (button == nullptr || !IsWindowVisible(dialog)) return;
        self->answered_ = true;
        SendMessageW(button, BM_CLICK, 0, 0);
    }

    const wchar_t* caption_;
    int button_;
    bool answered_ = false;
    UINT_PTR timer_ = 0;
};

class WrittenModelsTest : public plugintest::DrawingInHostTest {
protected:
    WrittenModelsTest() : DrawingInHostTest({"written-models", KORVATH_MODULE_PATH, L"Korvath.kvx", 1600, 950}, L"") {}

    void BeforeHostStarts(const fs::path& modulePath) override {
        for (const char* module : kOtherModules) {
            std::error_code failed;
            fs::copy_file(module, modulePath.parent_path() / fs::path(module).filename(), failed);
            ASSERT_FALSE(failed) << module;
        }
    }

    void SetUp() override {
        DrawingInHostTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        view_ = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
        ASSERT_NE(view_, nullptr);
        sys::DocumentA::SetSnapSwitch(false);
        fs::create_directories(Projects());
    }

    fs::path Projects() const { return root_ / "projects"; }
    static fs::path Header(const fs::path& folder, const std::wstring& name) {
        return folder / name / (name + L".zaz");
    }
    static fs::path Model(const fs::path& folder, const std::wstring& name) {
        return folder / name / fs::path(u8"楼层") / (name + L".raro");
    }

    // A new project of that name in Projects(), the program's open document.
    void Create(const std::wstring& name) {
        ASSERT_TRUE(view_->CreateProject(Projects().wstring(), name));
        ASSERT_NE(theAppF.document, nullptr);
        PumpFor(100);
    }
    void Save() {
        ASSERT_TRUE(view_->SaveProject());
        PumpFor(100);
    }
    // The project opened from its files as the ribbon's open does; false when it did not open.
    // boxes_ then holds what the open said.
    bool Open(const std::wstring& name) {
        boxes_.clear();
        const bool opened = view_->OpenProject((L"&" + Header(Projects(), name).wstring()).c_str());
        PumpFor(200);
        return opened && theAppF.document != nullptr;
    }

    // Every floor of every building that holds an entity, in the order of the floor pane.
    std::vector<std::pair<sys::InFloors*, std::uint64_t>> FloorsWithEntities() {
        std::vector<std::pair<sys::InFloors*, std::uint64_t>> floors;
        std::vector<sys::InFloors*> buildings{&Db().DefaultBuilding()};
        buildings.insert(buildings.end(), Db().AddedBuildings().begin(), Db().AddedBuildings().end());
        for (sys::InFloors* building : buildings)
            for (std::uint64_t id : building->Floors())
                if (auto* floor = dynamic_cast<sys::InBlockTable*>(Db().GetObject(id));
                    floor != nullptr && !floor->Entries().empty())
                    floors.emplace_back(building, id);
        return floors;
    }

    // The members of the current floor that "计算模板" takes.
    std::vector<std::uint64_t> FloorMembers() {
        std::vector<std::uint64_t> members;
        auto* floor = dynamic_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId()));
        if (floor == nullptr) return members;
        for (const sys::EntityTable& entry : floor->Entries()) {
            sys::HandledObject* object = Db().GetObject(entry.handle);
            if (object != nullptr && object->IsKindOfName("ZrRebarOwner") &&
                (static_cast<const sys::ZrRebarOwner*>(object)->IsCalcExcluded() & 1) == 0)
                members.push_back(entry.handle);
        }
        return members;
    }

    // "计算模板" on the current floor, its members chosen as the member tree chooses them and
    // its options confirmed; on a floor without members its pick ended by a right click. The
    // run says nothing and writes the floor's file.
    void CalculateFormwork() {
        const std::size_t boxes = boxes_.size();
        const std::uint64_t floorId = Db().CurrentFloorId();
        const std::vector<std::uint64_t> members = FloorMembers();
        if (members.empty()) {
            Doc().ClearSelection(false);
            ClickRibbonButton(L"计算模板", [&] { return IsWaitingFor(L"选择要计算的构件"); });
            RECT client{};
            GetClientRect(view_->GetSafeHwnd(), &client);
            Click(ScreenCentre(view_->GetSafeHwnd(), client), VK_RBUTTON, false);
            ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); })) << Waiting();
            PumpFor(200);
            EXPECT_EQ(FindWindowW(nullptr, L"模板计算"), nullptr) << "nothing was chosen";
            EXPECT_EQ(boxes_.size(), boxes);
            return;
        }
        Doc().SelectEntities(members.data(), static_cast<int>(members.size()));
        DialogAnswer confirm(L"模板计算", IDOK);
        ClickRibbonButton(L"计算模板", [&] { return confirm.Answered(); });
        ASSERT_TRUE(PumpUntil(
            [&] {
                return confirm.Answered() && FindWindowW(nullptr, L"模板计算") == nullptr &&
                       !Doc().IsCommandRunning() && CalcMemberList.empty();
            },
            kRunWait));
        PumpFor(100);
        for (std::size_t i = boxes; i < boxes_.size(); ++i) ADD_FAILURE() << "the run said " << Utf8(boxes_[i]);
        std::string file = Utf8(MoldDataFolder() + L"/" + MoldDataFileName(floorId));
        std::replace(file.begin(), file.end(), '\\', '/');
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
    }

    // "计算模板" on every floor that holds something.
    void CalculateFormworkOnEveryFloor() {
        for (const auto& [building, floor] : FloorsWithEntities()) {
            SCOPED_TRACE("floor " + std::to_string(floor));
            Db().SetCurrentBuilding(building);
            Db().SetCurrentFloor(floor);
            Doc().Redraw();
            PumpFor(100);
            CalculateFormwork();
            if (HasFatalFailure()) return;
        }
    }
};

// The view bench's projects, made as the bench makes them (the beam maker module's beams read
// into the beam module's class), saved, opened again from their files.
class ViewBenchProjects : public WrittenModelsTest {
protected:
    void SetUp() override {
        WrittenModelsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        maker_ = LoadLibraryW(fs::path(BEAM_MAKER_MODULE_PATH).wstring().c_str());
        ASSERT_NE(maker_, nullptr);
        make_ = FindEntryPoint(maker_);
        ASSERT_NE(make_, nullptr);
    }
    void TearDown() override {
        WrittenModelsTest::TearDown();
        // Its beams were read into the beam module's own class: nothing of the maker is left.
        if (maker_ != nullptr) FreeLibrary(maker_);
    }

    void Make(const std::wstring& name, int beams) {
        Create(name);
        if (HasFatalFailure()) return;
        const sys::ClassDescriptor* beam = bench::KorvathClass("ZrdFoucs");
        ASSERT_NE(beam, nullptr);
        ASSERT_TRUE(bench::AddViewBenchBeams(Db(), beams, make_, *beam));
        Save();
    }

    HMODULE maker_ = nullptr;
    sys::EntryPointFunction make_ = nullptr;
};

TEST_F(ViewBenchProjects, EveryBeamOfTheThousandAndTheTenThousandIsMeasured) {
    for (int beams : {1000, 10000}) {
        const std::wstring name = L"view_bench_" + std::to_wstring(beams);
        Make(name, beams);
        if (HasFatalFailure()) return;
    }
    for (int beams : {1000, 10000}) {
        SCOPED_TRACE(std::to_string(beams) + " beams");
        ASSERT_TRUE(Open(L"view_bench_" + std::to_wstring(beams)));
        EXPECT_TRUE(boxes_.empty()) << Utf8(boxes_.front());
        const std::vector<std::uint64_t> members = FloorMembers();
        ASSERT_EQ(members.size(), static_cast<std::size_t>(beams)) << "the project opens on the beams' floor";
        CalculateFormwork();
        if (HasFatalFailure()) return;
        // Each beam stands free, 6000 x 300 x 600: two sides 6 x 0.6, two ends 0.3 x 0.6 and
        // the bottom 6 x 0.3 make 9.36 m2, and 6 x 0.3 x 0.6 = 1.08 m3 of concrete.
        const FloorMoldData& data = GetFloorMoldData(Db().CurrentFloorId());
        int wrong = 0;
        for (std::uint64_t id : members) {
            const FloorMoldData::EntryList* entries = data.Find(id);
            const bool right = entries != nullptr && entries->size() == 1 &&
                               std::abs(Evaluate(entries->front().areaFormula) - 9.36) < 1e-9 &&
                               std::abs(Evaluate(entries->front().volumeFormula) - 1.08) < 1e-9;
            if (!right && ++wrong <= 3) ADD_FAILURE() << "beam " << id << " measured otherwise";
        }
        EXPECT_EQ(wrong, 0);
    }
}

// The model benches' project, made through the program as host_project_bench makes it, saved,
// opened again.
class ModelBenchProject : public WrittenModelsTest {};

TEST_F(ModelBenchProject, EveryFloorIsCalculated) {
    Create(L"project_bench");
    if (HasFatalFailure()) return;
    ASSERT_NO_THROW(bench::FillBenchModel(Db()));
    Save();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Open(L"project_bench"));
    EXPECT_TRUE(boxes_.empty()) << Utf8(boxes_.front());
    ASSERT_EQ(FloorsWithEntities().size(), 16u);
    CalculateFormworkOnEveryFloor();
}

// The seeds of the model file's fuzz target, each as the model file of a project of its own.
class FuzzCorpusModels : public WrittenModelsTest {};

TEST_F(FuzzCorpusModels, EveryFloorOfEverySeedIsCalculated) {
    const fs::path corpus = fs::path(QUARNEL_SOURCE_DIR) / "fuzz" / "corpus" / "model_fuzz";
    const fs::path generated = root_ / "generated";
    fs::create_directories(generated);
    const std::string generate = (corpus / "generate").string() + " '" + generated.string() + "'";
    ASSERT_EQ(std::system(generate.c_str()), 0) << generate;
    std::vector<fs::path> seeds;
    for (const fs::path& folder : {corpus, generated})
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && entry.path().filename() != "generate") seeds.push_back(entry.path());
    std::sort(seeds.begin(), seeds.end());
    ASSERT_GE(seeds.size(), 7u);
    int opened = 0;
    for (std::size_t i = 0; i < seeds.size(); ++i) {
        SCOPED_TRACE(seeds[i].string());
        const std::wstring name = L"seed_" + std::to_wstring(i);
        Create(name);
        if (HasFatalFailure()) return;
        Save();
        if (HasFatalFailure()) return;
        fs::copy_file(seeds[i], Model(Projects(), name), fs::copy_options::overwrite_existing);
        if (!Open(name)) continue;
        ++opened;
        CalculateFormworkOnEveryFloor();
        if (HasFatalFailure()) return;
    }
    // Each is a model the reader takes whole (the fuzz target's seeds).
    EXPECT_EQ(opened, static_cast<int>(seeds.size()));
}

} // namespace
