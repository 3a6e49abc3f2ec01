// The four ribbon commands: 双跑楼梯 and 剪刀楼梯 place a stair by two diagonal corners,
// 跑道反向 reverses the run of picked stairs and 平台交换 swaps their landings.
#pragma once

namespace mirvale {

void OnShuangPao();
void OnJianDao();
void OnY_DuiChen();
void OnX_DuiChen();

} // namespace mirvale
