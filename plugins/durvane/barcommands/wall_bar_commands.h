// The ribbon commands of the panel "墙:钢筋编辑" that rework the stored bars of computed walls
// over the database: 墙拉通 so far. 墙封顶, 立筋重连, 水平筋重算, 修改桩长 and 导出排布图 apply
// their rules of wall_bar_command_rules.h and are still to be wired here.
#pragma once

namespace durvane {

// QiangLaTong: the joints of the selected walls' vertical bars removed in one transaction
// (one undo record for all walls); locked walls are left alone.
void CmdQiangLaTong();

} // namespace durvane
