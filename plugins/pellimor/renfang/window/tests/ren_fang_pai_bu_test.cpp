// The civil-air-defence layout export on a display: the picked members' pictures stacked in
// the natural order of their numbers (RF-1, RF-2, RF-10) 500 apart, a member that paints
// nothing taking no room; the file proposed after the floor, written through the host's DWG
// writer (message 0x416) and its folder opened; a write the host answers as failed told and
// the folder left shut; a file held open warned about and left untouched; a cancelled pick
// or dialog ending the export.
#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// What the host's main window was handed: the file and the texts, in the order given.
struct DwgReceived {
    LRESULT answer = 1; // the host's answer: 1 written, 0 not
    int exports = 0;
    std::wstring fileName;
    std::vector<std::wstring> texts;
};
DwgReceived g_dwg;

LRESULT CALLBACK RenFangPaiBuMainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0x416) {
        ++g_dwg.exports;
        g_dwg.fileName = reinterpret_cast<const wchar_t*>(lParam);
        for (sys::CadEntity* entity : *reinterpret_cast<const std::vector<sys::CadEntity*>*>(wParam))
            if (entity->HasTag("text")) g_dwg.texts.push_back(static_cast<sys::CadText*>(entity)->Text());
        return g_dwg.answer;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A picture as high as the member's section width says, with its number inside; a member
// named "no bars" paints nothing.
void PaintNumbered(CRenFangGouJian& member, sys::VectorImage& image) {
    if (member.fields.name == L"no bars") return;
    const float h = static_cast<float>(member.fields.elevationOffset);
    const float box[] = {0, 0, 400, 0, 400, h, 0, h};
    image.AddPolyline(box, 4, true);
    image.AddText(50, 10, member.fields.number.c_str(), 20, 0, 0, 1);
}

struct Hooked {
    std::vector<std::wstring> proposed;
    std::wstring chosen;
    std::vector<std::wstring> messages, captions, folders;
};
Hooked g_hooked;

std::wstring ChosenPath(HWND, const std::wstring& name) {
    g_hooked.proposed.push_back(name);
    return g_hooked.chosen;
}
int Told(HWND, const wchar_t* text, const wchar_t* caption, UINT) {
    g_hooked.messages.emplace_back(text);
    g_hooked.captions.emplace_back(caption);
    return IDOK;
}
void Opened(const std::wstring& folder) { g_hooked.folders.push_back(folder); }

class PickEditor final : public korvath::testing::NullEditor {
public:
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter filter) override {
        prompts.emplace_back(prompt);
        for (; filter != nullptr && *filter != nullptr; ++filter) classes.emplace_back(*filter);
        return out = answer;
    }
    sys::PromptEntitysResult answer;
    std::vector<std::wstring> prompts;
    std::vector<std::string> classes;
};

class RenFangLayoutExport : public ::testing::Test {
protected:
    RenFangLayoutExport()
        : folder_(fs::temp_directory_path() / ("renfang_layout_" + std::to_string(getpid()))),
          project_(folder_.wstring()) {
        fs::create_directories(folder_ / "人防");
        WNDCLASSW wc{};
        wc.lpfnWndProc = &RenFangPaiBuMainProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"RenFangLayoutMain";
        RegisterClassW(&wc);
        main_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                wc.hInstance, nullptr);
        project_.app.mainWindow = main_;
        project_.document.editor = &editor_;
        floor_.name = L"2层";
        project_.document.database.Store(kFloor, &floor_);
        project_.document.database.buildings[0]->floors = {kFloor};
        project_.document.database.currentFloor = kFloor;
        saved_ = RenFangLayoutHooks();
        RenFangLayoutHooks() = {&PaintNumbered, &ChosenPath, &Told, &Opened};
        g_dwg = {};
        g_hooked = {};
        g_hooked.chosen = folder_.wstring() + L"/人防/2层人防排布图.dwg";
    }
    ~RenFangLayoutExport() override {
        RenFangLayoutHooks() = saved_;
        DestroyWindow(main_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // A member numbered so, its picture `height` high, stored under the next handle.
    void Add(const wchar_t* number, int height, const wchar_t* name = L"RF") {
        auto member = std::make_unique<CMenKanGouJian>();
        member->fields.number = number;
        member->fields.name = name;
        member->fields.elevationOffset = height;
        const std::uint64_t id = 0x800 + members_.size();
        project_.document.database.Store(id, member.get());
        ids_.push_back(id);
        members_.push_back(std::move(member));
    }
    // The chosen file, named in the source's own (UTF-8) bytes for the standard streams.
    fs::path ChosenFile() const { return folder_ / "人防" / "2层人防排布图.dwg"; }
    void Pick() { editor_.answer = sys::PromptEntitysResult(1, nullptr, 0, ids_, sys::Bound3d()); }

    static constexpr std::uint64_t kFloor = 0x441;
    fs::path folder_;
    testing::OpenProject project_;
    testing::ProjectFloor floor_;
    PickEditor editor_;
    HWND main_ = nullptr;
    RenFangLayoutServices saved_{};
    std::vector<std::unique_ptr<CRenFangGouJian>> members_;
    std::vector<std::uint64_t> ids_;
};

TEST_F(RenFangLayoutExport, PicturesStackInTheNaturalOrderOfTheirNumbersFiveHundredApart) {
    Add(L"RF-2", 200);
    Add(L"RF-10", 100);
    Add(L"RF-9", 50, L"no bars");
    Add(L"RF-1", 300);
    std::vector<CRenFangGouJian*> members;
    for (const auto& m : members_) members.push_back(m.get());
    sys::VectorImage drawing;
    BuildRenFangLayout(members, drawing);
    float x = -1, y = -1;
    drawing.GetOrigin(&x, &y);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 500) << "the first picture starts 500 up";
    // RF-1 500..800, RF-2 1300..1500, RF-9 nothing, RF-10 2000..2100.
    EXPECT_FLOAT_EQ(drawing.Height(), 1600);
}

TEST_F(RenFangLayoutExport, TheFloorsFileIsWrittenThroughTheHostInNumberOrderAndItsFolderOpened) {
    Add(L"RF-2", 200);
    Add(L"RF-10", 100);
    Add(L"RF-1", 300);
    Pick();
    CmdRenFangPaiBu();
    EXPECT_EQ(editor_.prompts, std::vector<std::wstring>{L"选择人防"});
    EXPECT_EQ(editor_.classes, (std::vector<std::string>{"CMenKanGouJian", "CMenLiangGouJian"}));
    EXPECT_EQ(g_hooked.proposed, std::vector<std::wstring>{L"2层人防排布图"});
    ASSERT_EQ(g_dwg.exports, 1);
    EXPECT_EQ(g_dwg.fileName, g_hooked.chosen);
    EXPECT_EQ(g_dwg.texts, (std::vector<std::wstring>{L"RF-1", L"RF-2", L"RF-10"}));
    EXPECT_EQ(g_hooked.folders, std::vector<std::wstring>{folder_.wstring() + L"/人防"});
    EXPECT_TRUE(g_hooked.messages.empty());
}

// The host could not write the file (no DWG library, or the write failed): the user is told
// and the folder is not opened. A drawing with nothing in it is not written at all, which is
// no failure: nothing is told and the folder still opens.
TEST_F(RenFangLayoutExport, AWriteTheHostCouldNotDoIsToldAndTheFolderStaysShut) {
    Add(L"RF-1", 300);
    Pick();
    g_dwg.answer = 0;
    CmdRenFangPaiBu();
    EXPECT_EQ(g_dwg.exports, 1);
    EXPECT_EQ(g_hooked.messages, std::vector<std::wstring>{L"导出失败，检查DWG文件是否未在使用！"});
    EXPECT_EQ(g_hooked.captions, std::vector<std::wstring>{L"提示"});
    EXPECT_TRUE(g_hooked.folders.empty());

    g_hooked = {};
    g_hooked.chosen = folder_.wstring() + L"/人防/2层人防排布图.dwg";
    members_.back()->fields.name = L"no bars";
    CmdRenFangPaiBu();
    EXPECT_EQ(g_dwg.exports, 1) << "an empty drawing is not sent";
    EXPECT_TRUE(g_hooked.messages.empty());
    EXPECT_EQ(g_hooked.folders, std::vector<std::wstring>{folder_.wstring() + L"/人防"});
}

TEST_F(RenFangLayoutExport, AFileHeldOpenIsWarnedAboutAndLeftUntouched) {
    Add(L"RF-1", 300);
    Pick();
    std::ofstream(ChosenFile()) << "old";
    HANDLE held = CreateFileW(g_hooked.chosen.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    CmdRenFangPaiBu();
    CloseHandle(held);
    ASSERT_EQ(g_hooked.messages.size(), 1u);
    EXPECT_EQ(g_hooked.messages[0], g_hooked.chosen + L"处于打开状态，无法写入");
    EXPECT_EQ(g_hooked.captions[0], L"警告");
    EXPECT_EQ(g_dwg.exports, 0);
    EXPECT_TRUE(g_hooked.folders.empty());
    std::ifstream in(ChosenFile());
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
}

TEST_F(RenFangLayoutExport, ACancelledPickEscapeOrDialogEndsTheExport) {
    Add(L"RF-1", 300);
    editor_.answer = sys::PromptEntitysResult();
    CmdRenFangPaiBu();
    editor_.answer = sys::PromptEntitysResult(3, nullptr, 27, {}, sys::Bound3d());
    CmdRenFangPaiBu();
    EXPECT_TRUE(g_hooked.proposed.empty());
    Pick();
    g_hooked.chosen.clear();
    CmdRenFangPaiBu();
    EXPECT_EQ(g_hooked.proposed.size(), 1u);
    EXPECT_EQ(g_dwg.exports, 0);
    EXPECT_TRUE(g_hooked.folders.empty());
}

} // namespace
} // namespace pellimor
