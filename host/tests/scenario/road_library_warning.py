"""The library-warning road: a warning of the program's library is seen in its own box and
answered. A project is made and saved, and the program closed; its partition file
(楼层/Partition.data) is then found cut short, as a copy broken off or a full disk leaves it.
The program started with the project's header on its command line opens the project and
says, in the library's box "Quarnel3D", that Partition.data does not read and why (more
records than its bytes hold), and that the file is kept; answered, the project is open.
"""

import os
import struct

import steps

PROJECT = "新工程"
CAPTION = "Quarnel3D"


def cut_partition_file(folder):
    """The partition file of the project: its name and version, a count of two floors, and
    the first floor's handle broken off after three of its eight bytes."""
    path = os.path.join(folder, "楼层", "Partition.data")
    steps.expect(os.path.isdir(os.path.dirname(path)), "no folder 楼层 in %s: %r" % (folder, os.listdir(folder)))
    with open(path, "wb") as f:
        f.write(b"Partition-003" + struct.pack("<I", 2) + b"\x01\x02\x03")
    return path


def warning_seen_and_answered(u):
    window = u.wait_window(CAPTION, timeout=120)
    region = u.wait_placed(window)
    for text in ("Partition.data无法读取", "记录数超出文件长度", "保存工程时不改写该文件"):
        u.wait_text(text, region=region)
    u.shot(keep_as="partition-warning")
    steps.answer_message(u, CAPTION, "确定")


def run(road):
    u, program = road.user, road.program
    folder = os.path.join(road.path("projects"), PROJECT)
    header = "%s/%s.zaz" % (folder, PROJECT)
    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    road.step("save", steps.save_project, u)
    steps.quit_without_saving(road, window)
    road.step("partition-file-cut", cut_partition_file, folder)

    program.start(header)
    road.step("partition-warning", warning_seen_and_answered, u)
    window = road.step("opened", steps.wait_main_window, u, PROJECT)
    steps.quit_without_saving(road, window, "quit-again")
