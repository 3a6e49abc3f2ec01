// The ribbon commands of the panel "墙:钢筋编辑" that rework the stored bars of computed walls
// over the database: 墙封顶, 墙拉通, 立筋重连, 水平筋重算 and 修改桩长 so far. 导出排布图 is still
// to be wired here.
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

// QiangFengDing: the 封顶 dialog, then the tops of the selected walls' vertical bars closed
// (wall_top_closing_command.cpp). Pieces that end up wholly above a closed top go and hand the
// top to the bar below (in another wall through a first transaction); the selected walls are
// written in a second; the walls above whose bars are no longer continued from below get dowels
// in a third.
void CmdQiangFengDing();
// The top cover of the previous 墙封顶 run (0 at first), kept while the module is loaded.
std::int32_t& ModuleLastBatchTopCover();

// QiangLaTong: the joints of the selected walls' vertical bars removed in one transaction
// (one undo record for all walls); locked walls are left alone.
void CmdQiangLaTong();
// Qiang_ChongLian: the vertical bars of the selected walls laid out anew and connected with
// the walls below and above within the reconnect distance, which starts from the setting
// "重连距离" and may be typed at the prompt; one transaction per selection, until a selection
// holds no wall.
void CmdQiangChongLian();

// Qiang_SpJin_ReCal: the horizontal bars of the selected walls computed anew, one transaction
// per selection, until a selection holds no wall; the vertical bars stay as they were.
void CmdQiangSpJinReCal();

// Qiang_ModifyZC: the stubs of the selected walls' vertical bars set to the two typed heights
// ("800,1600", kept for the next run) or raised by a formula of b and H. The bars below that
// the moved bars continue end where those now start: in the walls of the floor below (written
// in a first transaction) or as dowel pieces of the same wall; the selected walls follow in a
// second.
void CmdQiangModifyZC();
// The module's stub heights, kept while the module is loaded.
struct StubHeights;
StubHeights& ModuleStubHeights();

// The distance of a prompt label "[d]": the text between the brackets read as a decimal number
// and truncated (0 when it is none).
int ReconnectDistanceOf(const std::wstring& label);

} // namespace durvane
