// STUB: the raft module's commands. 筏板基础 shows the raft panel (RaftForm); "RAFTREBARJD"
// and "RAFTREBARSNO" are the raft rebar commands (raft_rebar_commands), "ADDREBARSPLIT"
// raft_rebar_split, "ADDTONG" AddConcreteSolidsCommand. "RAFTSOLID" comes with the foundation
// model builder; until then it tells the user so on the prompt line and changes nothing.
#pragma once

namespace nostrel {

void ShowRaftForm();      // the ribbon callback of 筏板基础
void CmdRaftSolid();      // RAFTSOLID
void CmdRaftRebarJD();    // RAFTREBARJD
void CmdRaftRebarSNO();   // RAFTREBARSNO
void CmdAddTong();        // ADDTONG
void CmdAddRebarSplit();  // ADDREBARSPLIT

} // namespace nostrel
