// "RAFTSOLID" (计算模型): the current floor's foundation model built again on demand, with what
// failed shown to the user.
#pragma once

namespace nostrel {

// "模型已生成" (caption "模型") when every member got its model; otherwise the members'
// error texts (caption "错误提示").
void RaftSolidCommand();

} // namespace nostrel
