// STUB: the raft module's commands. 筏板基础 shows the raft panel (RaftForm); "RAFTREBARJD"
// and "RAFTREBARSNO" are the raft rebar commands (raft_rebar_commands), "ADDTONG" is
// AddConcreteSolidsCommand. "ADDREBARSPLIT" comes with the raft bar edits of the fourth
// raft-module issue (Nostrel IV) and "RAFTSOLID" with the foundation model builder; until
// then each tells the user so on the prompt line and changes nothing.
#pragma once

namespace nostrel {

void ShowRaftForm();      // the ribbon callback of 筏板基础
void CmdRaftSolid();      // RAFTSOLID
void CmdRaftRebarJD();    // RAFTREBARJD
void CmdRaftRebarSNO();   // RAFTREBARSNO
void CmdAddTong();        // ADDTONG
void CmdAddRebarSplit();  // ADDREBARSPLIT

} // namespace nostrel
