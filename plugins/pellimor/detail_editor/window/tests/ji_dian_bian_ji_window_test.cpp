// The node detail editing form on a display: it opens on a copy of a placed node's section,
// closing it leaves the node as it was, and "确定" writes the section back with the node's
// bars erased, in one transaction.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/ji_dian_bian_ji.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"

namespace pellimor {
namespace {

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// The host's main window: it makes the canvas's OpenGL renderer.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        if (wParam == 2) {
            auto made = sys::Quick_GL_Draw::Create(reinterpret_cast<HWND>(lParam));
            return reinterpret_cast<LRESULT>(static_cast<sys::QuickDraw::IRender*>(made.release()));
        }
        if (wParam == 3)
            std::unique_ptr<sys::Quick_GL_Draw>(
                static_cast<sys::Quick_GL_Draw*>(reinterpret_cast<sys::QuickDraw::IRender*>(lParam)));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class NodeEditorWindow : public ::testing::Test {
protected:
    NodeEditorWindow() : project(L"/tmp"), tx(project.document.database) {}
    void SetUp() override {
        REQUIRE_GLX();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"NodeEditorTestMain";
        RegisterClassW(&wc);
        main = CreateWindowExW(0, L"NodeEditorTestMain", L"main", WS_POPUP, 0, 0, 1000, 800, nullptr, nullptr, nullptr,
                               nullptr);
        project.app.mainWindow = main;
        project.document.database.transaction = &tx;
        for (auto& drawing : BuildNodeTemplates())
            if (drawing->name == L"矩形")
                node = CZaoXingGouJian::FromDetail(*drawing);
            else if (drawing->name == L"单侧牛腿")
                corbel = CZaoXingGouJian::FromDetail(*drawing);
        node->fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)};
        node->fields.barIds = {kBar};
        node->SetColor(CZaoXingGouJian::kComputedColour);
        project.document.database.Store(kNode, node.get());
        project.document.database.Store(kBar, &bar);
    }
    void TearDown() override {
        if (form != nullptr && form->Hwnd() != nullptr) DestroyWindow(form->Hwnd());
        Pump();
        form.reset();
        if (main != nullptr) DestroyWindow(main);
    }
    void Open(const CZaoXingGouJian& which) {
        form = std::make_unique<JiDian_BianJi>(which);
        form->ShowModeless(main);
        Pump();
    }
    int OutlineVerticesInTheView() {
        std::vector<BianKuang_TuY*> outlines;
        form->editorCanvas.CollectOutlines(outlines);
        return outlines.size() == 1 ? outlines[0]->VertexCount() : -1;
    }

    static constexpr std::uint64_t kNode = 0x660, kBar = 0x661;
    HWND main = nullptr;
    testing::OpenProject project;
    testing::InPlaceTransaction tx;
    std::unique_ptr<CZaoXingGouJian> node, corbel;
    CZaoXing_SpJin bar;
    std::unique_ptr<JiDian_BianJi> form;
};

TEST_F(NodeEditorWindow, ItOpensOnTheNodesSectionAndClosingLeavesTheNodeAsItWas) {
    Open(*node);
    ASSERT_NE(form->Hwnd(), nullptr);
    wchar_t caption[32]{};
    GetWindowTextW(form->Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"编辑节点大样");
    EXPECT_EQ(form->nodeId, kNode);
    EXPECT_EQ(form->editorCanvas.mode, kShapedNodeDetail);
    EXPECT_EQ(OutlineVerticesInTheView(), 4);
    RECT box{};
    GetWindowRect(form->Hwnd(), &box);
    EXPECT_EQ(box.right - box.left, 600) << "60 % of the main window's width";
    EXPECT_EQ(box.bottom - box.top, 560) << "70 % of its height";

    form->Close();
    Pump();
    EXPECT_EQ(tx.commits, 0);
    EXPECT_EQ(node->fields.barIds, (std::vector<std::uint64_t>{kBar}));
    EXPECT_FALSE(bar.IsErased());
    EXPECT_EQ(node->GetColor().Value() & 0xFFFFFF, CZaoXingGouJian::kComputedColour.Value() & 0xFFFFFF);
}

TEST_F(NodeEditorWindow, ConfirmingEvenUnchangedWritesTheSectionBackAndErasesTheBars) {
    Open(*node);
    form->OnConfirm(nullptr, nullptr);
    Pump();
    EXPECT_TRUE(form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd())) << "closed";
    EXPECT_EQ(tx.commits, 1);
    EXPECT_TRUE(node->fields.barIds.empty());
    EXPECT_TRUE(bar.IsErased());
    EXPECT_EQ(node->fields.outline.VertexCount(), 4);
    EXPECT_EQ(node->GetColor().Value() & 0xFFFFFF, CZaoXingGouJian::kNotComputedColour.Value() & 0xFFFFFF)
        << "to be calculated again";
}

TEST_F(NodeEditorWindow, ANodeInBarCountModeOpensTheViewInMode4) {
    ASSERT_TRUE(corbel->UsesBarCounts());
    Open(*corbel);
    EXPECT_EQ(form->editorCanvas.mode, kAnchoredShapedNodeDetail);
    EXPECT_EQ(OutlineVerticesInTheView(), 8);
}

// The document's editor as the node's edit action meets it: the form it is handed.
class DialogEditor final : public korvath::testing::NullEditor {
public:
    LRESULT ShowDialog(ui::Control* form) override {
        auto* shown = dynamic_cast<JiDian_BianJi*>(form);
        if (shown == nullptr) return 0;
        nodeIds.push_back(shown->nodeId);
        modes.push_back(shown->editorCanvas.mode);
        return 1;
    }
    std::vector<std::uint64_t> nodeIds;
    std::vector<int> modes;
};

TEST_F(NodeEditorWindow, TheNodesEditActionShowsTheFormModallyThroughTheDocumentsEditor) {
    node->OpenEditor(); // no editor: nothing
    DialogEditor editor;
    project.document.editor = &editor;
    node->OpenEditor();
    project.document.editor = nullptr;
    EXPECT_EQ(editor.nodeIds, (std::vector<std::uint64_t>{kNode}));
    EXPECT_EQ(editor.modes, (std::vector<int>{kShapedNodeDetail}));
    EXPECT_EQ(tx.commits, 0) << "shown and gone: the node untouched";
    EXPECT_EQ(node->fields.barIds.size(), 1u);
}

} // namespace
} // namespace pellimor
