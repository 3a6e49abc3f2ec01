/*
 * Gives each formwork test a window, an open document over a temporary project folder, and ways to
 * store box members, polylines and partitions in its database. SetUp publishes the document
 * through theAppF and empties the formwork data and CalcMemberList, which are shared by the tests
 * of a process; TearDown undoes this in an order that leaves no pointer to a dead document. The
 * adding methods each run one transaction and hand back the id by which a test later finds or
 * erases the object.
 */
#include "host/quantity/formwork/tests/mold_test_support.h"

#include <unistd.h>

#include <cmath>
#include <new>
#include <string>

#include "host/frame/calc_context.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace moldtest {

const sys::ClassDescriptor BoxMember::ClassDesc{"MoldBoxMember", &sys::ZrRebarOwner::ClassDesc, &BoxMember::Create};

sys::HandledObject* BoxMember::Create() { return new (std::nothrow) BoxMember; }

bool BoxMember::GetProperty(int key, void* out) const {
    // For this key the caller must pass a std::wstring as out. An empty material is left to the
    // base class to answer.
    if (key == 0x4C54414D && !material.empty()) {
        *static_cast<std::wstring*>(out) = material;
        return true;
    }
    return sys::ZrRebarOwner::GetProperty(key, out);
}

void BoxMember::WorldDraw(sys::WorldDraw* draw, int) { formworktest::DrawBox(draw, lo, hi, {}); }

// The values carry no names or tags, so Read must take them in exactly this order and with the
// same types; a field added here must be added there at the same place.
void BoxMember::Write(sys::WriteStream* stream) const {
    stream->WriteWString(display.c_str());
    stream->WriteWString(label.c_str());
    stream->WriteWString(material.c_str());
    for (double v : {lo.x, lo.y, lo.z, hi.x, hi.y, hi.z}) stream->WriteDouble(v);
    stream->WriteInt32(grade);
    stream->WriteByte(locked ? 1 : 0);
    stream->WriteDouble(turn);
}

void BoxMember::Read(sys::ReadStream* stream) {
    stream->ReadWString(display);
    stream->ReadWString(label);
    stream->ReadWString(material);
    for (double* v : {&lo.x, &lo.y, &lo.z, &hi.x, &hi.y, &hi.z}) *v = stream->ReadDouble();
    grade = stream->ReadInt32();
    locked = stream->ReadByte() != 0;
    // An exact 360 comes back as 0. The stored value is not reduced by Write, so a record written
    // again after reading can differ from the first one.
    turn = std::fmod(stream->ReadDouble(), 360.0);
}

void Pump() {
    MSG msg;
    // The limit ends the loop even if handlers keep posting new messages; an empty queue ends it
    // at once, without waiting.
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        if (msg.message == WM_QUIT) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

namespace {

// Answers OK straight away, so that a message box cannot hold up a test waiting for a user.
int CALLBACK AnswerBox(void*, HWND, LPCWSTR, LPCWSTR, UINT) { return IDOK; }

} // namespace

void MoldTest::SetUp() {
    // Must come before the window is created. A driver that already has a name is kept.
    if (UseNullDriver() && std::string(PlatformDriverName()).empty()) PlatformUseNullDriver();
    PlatformSetMessageBoxHook(&AnswerBox, nullptr);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep test processes running side by side out of each other's
    // folders.
    project_ = std::filesystem::temp_directory_path() /
               ("quarnel-mold-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(project_);
    std::filesystem::create_directories(project_);
    view_ = CreateWindowExW(0, L"Static", L"view", WS_POPUP, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
    // A failure here leaves document_ null, and TearDown still runs, hence its checks.
    ASSERT_NE(view_, nullptr);
    document_ = std::make_unique<sys::DocumentA>(view_);
    document_->SetProjectFolder(project_.wstring().c_str());
    document_->SetProjectName(L"模板工程");
    theAppF.document = document_.get();
    ClearMoldData();
    CalcMemberList.clear();
}

void MoldTest::TearDown() {
    ClearMoldData();
    CalcMemberList.clear();
    // Cleared before the document is destroyed, so the global never points to a dead one. The
    // window goes after the document built on it, and the message box hook stays until the last
    // messages are pumped.
    theAppF.document = nullptr;
    if (document_) document_->StopThreads();
    document_.reset();
    if (view_) DestroyWindow(view_);
    Pump();
    PlatformSetMessageBoxHook(nullptr, nullptr);
    // With an error code, a folder that cannot be removed does not throw and fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(project_, ignored);
}

sys::InDatabase& MoldTest::Database() { return *document_->GetInDatabase(); }

sys::InBlockTable& MoldTest::Floor() {
    return *static_cast<sys::InBlockTable*>(Database().GetObject(Database().CurrentFloorId()));
}

sys::InBlockTable& MoldTest::FloorAt(int index) {
    // An index out of range throws; a negative one turns into a huge size_t and throws too.
    const std::uint64_t id = Database().CurrentBuilding().Floors().at(static_cast<std::size_t>(index));
    return *static_cast<sys::InBlockTable*>(Database().GetObject(id));
}

std::uint64_t MoldTest::AddMember(const Spec& spec, sys::InBlockTable* floor) {
    // Spec has no grade or turn, so these stay at 30 and 0.
    BoxMember member;
    member.display = spec.display;
    member.label = spec.label;
    member.material = spec.material;
    member.lo = spec.lo;
    member.hi = spec.hi;
    member.locked = spec.locked;
    sys::Transaction* t = Database().BeginTransaction();
    const std::uint64_t id = t->AddObject(&member);
    (floor ? *floor : Floor()).AppendEntity(&member);
    t->Commit();
    return id;
}

std::uint64_t MoldTest::AddPolyline(const std::wstring& name, const std::wstring& material, double width,
                                    double depth, sys::InBlockTable* floor) {
    // The first corner is not repeated at the end; the count passed below must match this array.
    const sys::Point2d points[] = {{0, 0}, {width, 0}, {width, depth}, {0, depth}};
    sys::ZrMoldPolyline polyline(points, 4, 0, true);
    polyline.SetName(name.c_str());
    polyline.SetMaterial(material.c_str());
    polyline.SetHeight(0.5);
    polyline.SetAreaFormula(L"S", -1);
    sys::Transaction* t = Database().BeginTransaction();
    const std::uint64_t id = t->AddObject(&polyline);
    (floor ? *floor : Floor()).AppendEntity(&polyline);
    t->Commit();
    return id;
}

void MoldTest::Erase(std::uint64_t id) {
    sys::Transaction* t = Database().BeginTransaction();
    // The object is marked erased, not taken out of the floor's list; an unknown id changes
    // nothing.
    if (sys::HandledObject* object = t->GetObject(id, true)) object->SetErased();
    t->Commit();
}

void MoldTest::Partition(const std::vector<std::pair<double, double>>& spans, const std::vector<std::wstring>& names) {
    sys::PartitionTask& partitions = Floor().Partitions();
    // Each call replaces the earlier partitions. Names go by index: two spans with one name leave
    // the second path unnamed.
    partitions.ClearPaths();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [x0, x1] = spans[i];
        partitions.AddPath({{x0, -1000}, {x1, -1000}, {x1, 2000}, {x0, 2000}},
                           i < names.size() ? names[i].c_str() : nullptr);
    }
}

} // namespace moldtest
