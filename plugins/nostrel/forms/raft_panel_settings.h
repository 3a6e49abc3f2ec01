// What the raft panel's pages hold for the next member drawn: the boxes' texts as the user
// left them (after the edit check), the additional bars' kind, the pier and chamfer
// templates. Kept between uses of the program in the project's 基础筏板设置.xml.
#pragma once

#include <string>

#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/rules/chamfer_template.h"

namespace nostrel {

// The kind choice of the 加筋 page: 面加筋, 底加筋, 其它钢筋; -1 nothing selected.
enum class AddBarKind { kNone = -1, kTop = 0, kBottom = 1, kOther = 2 };

struct RaftPanelSettings {
    // 筏板
    std::wstring raftName = L"B1+";
    std::wstring raftTopBars = L"C18/20@200";
    std::wstring raftMiddleBars = L"C8@200";
    std::wstring raftBottomBars = L"C22@200";
    std::wstring raftThickness = L"700";
    std::wstring raftElevation = L"0";
    // 加筋
    std::wstring addBarName = L"BJ1+";
    std::wstring addBarSpec = L"C16@200";
    AddBarKind addBarKind = AddBarKind::kTop;
    std::wstring addBarStart;
    std::wstring addBarCover;
    // 集水坑
    std::wstring pitName = L"JSK1+";
    std::wstring pitDepth = L"1500";
    std::wstring pitAngle = L"45";
    std::wstring pitMouthBars = L"C16@200";
    std::wstring pitBottomBars = L"C20@200";
    // 下柱墩: the template and whether 识别表格 reads the bar specs of the table too.
    ZrdZD pierTemplate;
    bool recognizePierSpecs = false;
    // 倒角
    ChamferTemplate chamfer;
};

} // namespace nostrel
