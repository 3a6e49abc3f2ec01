// The members reach their editors, the door layout's painter and the column calculation only
// through what the module hands over when the host attaches it: a registration left out of the
// attach leaves a double click opening nothing, which no form's own test sees (each of those
// hands its opener over itself).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/entry/pellimor_module.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_library.h"
#include "plugins/pellimor/node/window/ji_dian_bian_ji.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"
#include "plugins/pellimor/renfang/ren_fang_templates.h"
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/rebar/rebar_calculation_hook.h"

namespace pellimor {
namespace {

// The document's editor as a double click meets it: the kind of each form handed to it.
class MemberHooksAtAttachEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::string> forms;
    LRESULT ShowDialog(ui::Control* form) override {
        if (dynamic_cast<Form_ZGangJin*>(form) != nullptr)
            forms.push_back("Form_ZGangJin");
        else if (dynamic_cast<Form_ZhuMao*>(form) != nullptr)
            forms.push_back("Form_ZhuMao");
        else if (dynamic_cast<JiDian_BianJi*>(form) != nullptr)
            forms.push_back("JiDian_BianJi");
        else if (dynamic_cast<RenFang_BianJi*>(form) != nullptr)
            forms.push_back("RenFang_BianJi");
        else
            forms.push_back("another form");
        return 0;
    }
};

// Takes back everything the attach hands over, as a program that links the members alone has it.
void DropMemberHooks() {
    sys::EditorOpenerHook<CZhuGouJian>() = nullptr;
    sys::EditorOpenerHook<CZhuMao_ZuJian>() = nullptr;
    sys::EditorOpenerHook<CZaoXingGouJian>() = nullptr;
    sys::EditorOpenerHook<CRenFangGouJian>() = nullptr;
    RenFangLayoutHooks().paint = nullptr;
    sys::RebarCalculationHook<CZhuGouJian>() = nullptr;
}

std::unique_ptr<CZaoXingGouJian> MemberHooksAtAttachNode() {
    for (auto& drawing : BuildNodeTemplates())
        if (drawing->name == L"矩形") return CZaoXingGouJian::FromDetail(*drawing);
    return nullptr;
}

std::unique_ptr<CMenKanGouJian> MemberHooksAtAttachSill() {
    for (RenFangTemplate& t : BuildRenFangTemplates())
        if (t.name == L"矩形_门槛") return std::make_unique<CMenKanGouJian>(*t.detail);
    return nullptr;
}

TEST(MemberHooksAtAttach, EachMembersEditActionShowsItsFormOnceTheModuleIsAttached) {
    testing::OpenProject project(L"/tmp");
    project.app.editionTag = 0x3130305A; // "Z001": the column's bars are edited too
    MemberHooksAtAttachEditor editor;
    project.document.editor = &editor;
    CZhuGouJian column;
    column.barRebarIds = {0x901};
    column.cap.SetOwner(&column);
    std::unique_ptr<CZaoXingGouJian> node = MemberHooksAtAttachNode();
    std::unique_ptr<CMenKanGouJian> sill = MemberHooksAtAttachSill();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(sill, nullptr);
    auto doubleClickEach = [&] {
        editor.forms.clear();
        column.OpenEditor();
        column.cap.OpenEditor();
        node->OpenEditor();
        sill->OpenEditor();
        return editor.forms;
    };

    DropMemberHooks();
    EXPECT_EQ(doubleClickEach(), std::vector<std::string>{}) << "before the attach nothing opens";
    OnPluginMessage(1, &project.app);
    const std::vector<std::string> forms{"Form_ZGangJin", "Form_ZhuMao", "JiDian_BianJi", "RenFang_BianJi"};
    EXPECT_EQ(doubleClickEach(), forms) << "the column's bars, its cap, the node and the door sill";
    EXPECT_EQ(RenFangLayoutHooks().paint, &PaintLayoutDetail) << "the door layout's pictures";
    EXPECT_NE(sys::RebarCalculationHook<CZhuGouJian>(), nullptr) << "the column's bars";
    OnPluginMessage(2, nullptr);
    project.document.editor = nullptr;
}

} // namespace
} // namespace pellimor
