// PartitionForm ("分区管理"): reorders, renames, deletes and copies the partitions of one
// floor and chooses where the partition line lies at a post-pour strip (its edge, or its
// centre with a width). Nothing reaches the floor before "确定".
#pragma once
