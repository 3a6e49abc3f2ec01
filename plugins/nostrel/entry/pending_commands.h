// The raft module's command functions as the entry registers them. 筏板基础 shows the raft
// panel (RaftForm); "RAFTSOLID" rebuilds the floor's foundation model (raft_solid_command);
// "RAFTREBARJD" and "RAFTREBARSNO" are the raft rebar commands (raft_rebar_commands),
// "ADDREBARSPLIT" raft_rebar_split, "ADDTONG" AddConcreteSolidsCommand.
#pragma once

namespace nostrel {

void ShowRaftForm();      // the ribbon callback of 筏板基础
void CmdRaftSolid();      // RAFTSOLID
void CmdRaftRebarJD();    // RAFTREBARJD
void CmdRaftRebarSNO();   // RAFTREBARSNO
void CmdAddTong();        // ADDTONG
void CmdAddRebarSplit();  // ADDREBARSPLIT

} // namespace nostrel
