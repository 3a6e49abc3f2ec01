// STUB: the raft module's commands. 筏板基础 shows the raft panel (RaftForm); the commands
// "RAFTREBARJD", "RAFTREBARSNO" and "ADDREBARSPLIT" come with the fourth raft-module issue (Nostrel IV); "RAFTSOLID" with the
// foundation model builder. Until then each tells the user so on the prompt line and changes
// nothing. "ADDTONG" is AddConcreteSolidsCommand.
#pragma once

namespace nostrel {

void ShowRaftForm();      // the ribbon callback of 筏板基础
void CmdRaftSolid();      // RAFTSOLID
void CmdRaftRebarJD();    // RAFTREBARJD
void CmdRaftRebarSNO();   // RAFTREBARSNO
void CmdAddTong();        // ADDTONG
void CmdAddRebarSplit();  // ADDREBARSPLIT

} // namespace nostrel
