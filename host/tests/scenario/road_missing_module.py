"""The missing module's road: a project of all eight modules, opened and saved by the program
while one module's plug-in file is absent, keeps that module's members as they were saved, and
the user is told so at the open.

A new project: on 1层 an axis grid, the node library's template "矩形" and a shaped node along
it (Pellimor), the beam KL1 on axis C (Zelmont), an isolated footing (Korvath) and a slab
(Gravik); on 2层 an axis grid of its own, a column-wall (Durvane), a double stair (Mirvale), a
raft (Nostrel) and a ramp (Haldric). The members stand in cells that leave each axis line clear
in one of its two bays: the steps find the view and its axes by their pixels, and a line covered
in both bays is not seen, so 2层 takes the members 1层 has no room for. Saved, the program
closed: the model file holds records of all eight modules; the saved project is kept aside.

Then, for each module in turn, the program is started from a folder of the road's own that holds
everything beside the program (hard links) but that module's file: the program loads the
plug-ins it finds beside itself. The project opened (开始 ▸ 打开工程) brings the message box
"打开文件", once, naming the module (and no other); it is answered, the project saved and the
program closed. The model file then holds every record of the first save, byte for byte, and
the project's other files all they held.

Last the program with every module opens the project without that message and is closed. The
model file, read field by field, holds each record of the first save under its handle with its
class text and its bytes (the class indexes are numbered anew by each save, the time of writing
changes), and no other record; every other file of the first save is there and has lost nothing.
"""

import collections
import errno
import os
import shutil
import struct
import time
import xml.etree.ElementTree as ElementTree

import road_column_wall
import road_raft
import road_ramp
import road_shaped_node
import road_stair
import steps

PROJECT = "新工程"
MODULES = ("KORVATH", "PELLIMOR", "DURVANE", "NOSTREL", "GRAVIK", "MIRVALE", "HALDRIC", "ZELMONT")
MESSAGE = "打开文件"
# How long the program is watched, once its window shows the project, for a message box still
# to come: that no box comes can only be seen by looking a while.
LATE_MESSAGE_SECONDS = 3


# ---- the model file ----

# The class table's section marker; the records' marker is the same with its first byte one higher.
CLASS_MARKER = bytes([0x51, 0x33, 0x44, 0x2D, 0x43, 0x4C, 0x41, 0x53, 0x53, 0x45, 0x53, 0x00, 0x8E, 0x61, 0x07,
                      0xD2])
RECORD_MARKER = bytes([CLASS_MARKER[0] + 1]) + CLASS_MARKER[1:]


class _Bytes:
    def __init__(self, data, path):
        self.data, self.path, self.at = data, path, 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise steps.ScenarioError("%s ends at %d, %d bytes short of a field at %d" %
                                      (self.path, len(self.data), self.at + n - len(self.data), self.at))
        out = self.data[self.at:self.at + n]
        self.at += n
        return out

    def number(self, form):
        return struct.unpack("<" + form, self.take(struct.calcsize(form)))[0]

    def var_uint(self):
        value = 0
        for shift in range(0, 35, 7):
            byte = self.take(1)[0]
            value |= (byte & 0x7F) << shift
            if not byte & 0x80:
                return value
        raise steps.ScenarioError("%s: a var-uint of more than 5 bytes at %d" % (self.path, self.at))


def model_records(path):
    """The object records of a model file (.raro): handle -> (class text, the object's own
    record bytes). The header's fields and the buildings block are passed over by their
    lengths; the class indexes, which a writer numbers anew, are resolved to their texts."""
    with open(path, "rb") as f:
        s = _Bytes(f.read(), path)
    magic = s.take(6)
    steps.expect(magic[:4] in (b"RARO", b"MDIN") and magic[4:].isdigit(), "%s: no model magic: %r" % (path, magic))
    version = int(magic[4:])
    s.take(8 + 176 + 54)  # time, view record, the fixed design settings
    if version >= 2:
        s.take(2)
        s.take(4 * s.var_uint())  # stock lengths
    if version >= 3:
        s.take(8)
        s.take(10 * s.var_uint())  # joint kinds
    if version >= 4:
        s.take(4 * s.var_uint())  # custom anchorages
    s.take(s.number("i"))  # the buildings block
    steps.expect(s.take(16) == CLASS_MARKER, "%s: no class table marker at %d" % (path, s.at - 16))
    s.number("i")
    classes = {}
    for _ in range(s.number("i")):
        index = s.number("H")
        classes[index] = s.take(s.var_uint()).decode("latin-1")
    steps.expect(s.take(16) == RECORD_MARKER, "%s: no record marker at %d" % (path, s.at - 16))
    records = {}
    for _ in range(s.number("i")):
        body = s.take(s.number("i"))
        steps.expect(len(body) >= 10, "%s: a record of %d bytes" % (path, len(body)))
        handle, index = struct.unpack("<qH", body[:10])
        steps.expect(index in classes, "%s: the record %d names the class index %d, not in the table %r" %
                     (path, handle, index, classes))
        steps.expect(handle not in records, "%s: the handle %d twice" % (path, handle))
        records[handle] = (classes[index], body[10:])
    steps.expect(s.at == len(s.data), "%s: %d bytes after the last record" % (path, len(s.data) - s.at))
    return records


def module_of(class_text):
    return class_text.partition(":")[0] if ":" in class_text else None


def model_file(folder):
    path = os.path.join(folder, "楼层", PROJECT + ".raro")
    steps.expect(os.path.isfile(path), "no model file %s: %r" % (path, sorted(os.listdir(folder))))
    return path


def expect_every_module(records):
    """Records of each of the eight modules."""
    seen = {module_of(text) for text, _ in records.values()}
    missing = [m for m in MODULES if m not in seen]
    steps.expect(not missing, "the saved model holds no records of %s: %r" % (missing, sorted(
        text for text, _ in records.values())))


def record_faults(first, now, what):
    """What differs between the first save's records and these, per handle; empty when every
    record is back byte for byte and there is no other."""
    faults = []
    gone = sorted(h for h in first if h not in now)
    if gone:
        faults.append("%s: records gone: %s" % (what, ", ".join("%d %s" % (h, first[h][0]) for h in gone)))
    for h in sorted(h for h in first if h in now and now[h] != first[h]):
        (was, was_bytes), (text, data) = first[h], now[h]
        change = "is of %s now" % text if text != was else "has other bytes"
        faults.append("%s: the record %d of %s %s, %d bytes (was %d)" % (what, h, was, change, len(data),
                                                                       len(was_bytes)))
    added = sorted(h for h in now if h not in first)
    if added:
        faults.append("%s: records added: %s" % (what, ", ".join("%d %s" % (h, now[h][0]) for h in added)))
    return faults


def project_files(folder):
    """The project's files but its model file: path inside the folder -> bytes."""
    out = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if os.path.isfile(path) and not name.endswith(".raro"):
                with open(path, "rb") as f:
                    out[os.path.relpath(path, folder)] = f.read()
    return out


def xml_facts(data):
    """What a settings file (XML in code page 936) says: a list of (element path, attribute,
    value) and (element path, None, text), or None when it is no such file."""
    try:
        root = ElementTree.fromstring(data.decode("gbk"))
    except (UnicodeDecodeError, ElementTree.ParseError):
        return None
    facts = []

    def walk(element, path):
        path = path + (element.tag,)
        facts.extend((path, name, value) for name, value in element.attrib.items())
        if element.text and element.text.strip():
            facts.append((path, None, element.text.strip()))
        for child in element:
            walk(child, path)

    walk(root, ())
    return facts


def file_faults(first, now, what):
    """The first save's other files, each still there and saying all it said: a settings
    file may gain what a save of the project with every module adds to it (the column and
    slab settings write values of theirs that a new project's first save leaves out), any
    other file keeps its bytes."""
    faults = []
    for rel, data in sorted(first.items()):
        if rel not in now:
            faults.append("%s: %s is gone" % (what, rel))
            continue
        if now[rel] == data:
            continue
        before, after = xml_facts(data), xml_facts(now[rel])
        if before is None or after is None:
            faults.append("%s: %s differs from the first save's (%d bytes, was %d)" % (what, rel, len(now[rel]),
                                                                                    len(data)))
            continue
        left = collections.Counter(after)
        lost = []
        for fact in before:
            if left[fact] > 0:
                left[fact] -= 1
            else:
                lost.append(fact)
        if lost:
            faults.append("%s: %s has lost %s" % (what, rel, "; ".join(
                "%s %s=%r" % ("/".join(path), name or "text", value) for path, name, value in lost[:5])))
    return faults


# ---- a program folder without one module ----

def program_without(road, module):
    """A program folder of the road's own: everything beside the program, hard linked (copied
    where no link can be made), but the module's plug-in file. Answers the program's path."""
    source = os.path.dirname(road.program.path)
    folder = road.path("program-" + module.lower())
    shutil.rmtree(folder, ignore_errors=True)
    left_out = []
    for root, _, names in os.walk(source):
        target = os.path.join(folder, os.path.relpath(root, source))
        os.makedirs(target, exist_ok=True)
        for name in names:
            if root == source and name.endswith(".kvx") and name[:-4].upper() == module:
                left_out.append(name)
                continue
            try:
                os.link(os.path.join(root, name), os.path.join(target, name))
            except OSError as error:
                if error.errno not in (errno.EXDEV, errno.EPERM, errno.EMLINK):
                    raise
                shutil.copy2(os.path.join(root, name), os.path.join(target, name))
    steps.expect(len(left_out) == 1, "the program's folder %s holds %r for %s" % (source, left_out, module))
    return os.path.join(folder, os.path.basename(road.program.path))


def plug_in_modules(folder):
    return sorted(n[:-4].upper() for n in os.listdir(folder) if n.endswith(".kvx"))


# ---- the open ----

def open_project_told(u, header, module):
    """开始 ▸ 打开工程 and the project's header: the message box "打开文件" comes, naming the
    module (and no other); it is answered "确定", and no second one comes. Answers the main
    window and what was not so."""
    steps.application_menu(u, "打开工程")
    steps.answer_file_dialog(u, header)
    faults = []
    box = wait_message_or_project(u)
    if box is None:
        faults.append("no message box %r at the open" % MESSAGE)
    else:
        region = u.wait_placed(box)
        try:
            u.wait_text(module, timeout=10, region=region)
        except steps.ScenarioError:
            faults.append("the message box %r does not name %s" % (MESSAGE, module))
        screen = u.shot(keep_as="message-" + module.lower())
        others = [m for m in MODULES if m != module and u.find_text(m, screen=screen, region=region)]
        if others:
            faults.append("the message box %r names %s besides %s" % (MESSAGE, others, module))
        steps.answer_message(u, MESSAGE, "确定")
        if wait_message_or_project(u) is not None:
            faults.append("a second message box %r at the open" % MESSAGE)
            steps.answer_message(u, MESSAGE, "确定")
    return steps.wait_main_window(u, PROJECT), faults


def wait_message_or_project(u, timeout=120):
    """The message box when one comes before the main window has shown the project for
    LATE_MESSAGE_SECONDS; else None."""
    deadline = time.monotonic() + timeout
    title = "%s--%s" % (steps.MAIN_TITLE, PROJECT)
    shown_at = None
    while True:
        boxes = u.windows(MESSAGE)
        if boxes:
            return boxes[-1]
        if shown_at is None and u.windows(title):
            shown_at = time.monotonic()
        if shown_at is not None and time.monotonic() - shown_at > LATE_MESSAGE_SECONDS:
            return None
        if time.monotonic() > deadline:
            raise steps.ScenarioError("neither the message box %r nor the project within %d s" % (MESSAGE, timeout))
        time.sleep(0.2)


def open_project_untold(u, header):
    steps.application_menu(u, "打开工程")
    steps.answer_file_dialog(u, header)
    box = wait_message_or_project(u)
    if box is not None:
        u.wait_placed(box)
        raise steps.ScenarioError("the program with every module shows the message box %r at the open" % MESSAGE)
    return steps.wait_main_window(u, PROJECT)


# ---- the road ----

def draw_all_modules(road):
    """A member of each module, on 1层 and 2层; saved, the program closed."""
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, "1层")
    road.step("node-library", road_shaped_node.add_template, u, road.window_manager)
    road.step("node", road_shaped_node.place_node, u, window)
    road.step("beam", steps.draw_beams, u, window, [("KL1 300x600", [("1/C", "2/C")])])
    road.step("footing", steps.place_by_corners, u, window, "独立基础", "3/A", "4/B")
    road.step("slab", steps.draw_slab, u, window, "5/B", "6/C")
    road.step("floor-2", steps.make_floor_current, u, "2层")
    road.step("axis-grid-2", steps.place_axis_grid, u, window)
    road.step("column-wall", road_column_wall.draw_column_wall, u, window, "1/A", "2/B")
    road.step("stair", road_stair.place_stair, u, window, "2/A", "3/B")
    road.step("raft-panel", road_raft.open_raft_panel, u, window)
    road.step("raft", road_raft.draw_raft, u, window, lambda g: (g.point("4/C"), g.point("5/B")), snapped=True)
    road.step("ramp", road_ramp.place_ramp, u, window, ["5/B", "6/B", "6/C", "5/C"])
    road.step("save", steps.save_project, u)
    steps.quit_without_saving(road, window)


def round_without(road, module, header, first, first_files):
    """The program without the module: the project opened (the message named), saved and
    closed; the model then holds the first save's records. Fails after the close with all
    that was not so."""
    u = road.user
    program = steps.Program(program_without(road, module), road.program.home, road.program.log_path,
                            road.program.env)
    name = module.lower()
    try:
        program.start()
        road.step("started-without-" + name, steps.wait_main_window, u)
        window, faults = road.step("opened-without-" + name, open_project_told, u, header, module)
        road.step("saved-without-" + name, steps.save_project, u)
        status = road.step("closed-without-" + name, steps.close_program, u, program, window,
                           road.window_manager, "否")
    finally:
        program.kill()
        shutil.rmtree(os.path.dirname(program.path), ignore_errors=True)
    steps.expect(status == 0, "the program without %s ended with status %d" % (module, status))
    folder = os.path.dirname(header)
    faults += record_faults(first, model_records(model_file(folder)), "the model saved without " + module)
    faults += file_faults(first_files, project_files(folder), "saved without " + module)
    steps.expect(not faults, "without %s:\n  %s" % (module, "\n  ".join(faults)))


def run(road):
    u, program = road.user, road.program
    folder = os.path.join(road.path("projects"), PROJECT)
    header = os.path.join(folder, PROJECT + ".zaz")
    steps.expect(plug_in_modules(os.path.dirname(program.path)) == sorted(MODULES),
                 "the program's plug-ins: %r" % plug_in_modules(os.path.dirname(program.path)))

    draw_all_modules(road)
    first = model_records(model_file(folder))
    expect_every_module(first)
    kept = road.path("first-save")
    shutil.copytree(folder, kept)
    first_files = project_files(kept)

    for module in MODULES:
        round_without(road, module, header, first, first_files)

    program.start()
    road.step("started-again", steps.wait_main_window, u)
    window = road.step("opened-again", open_project_untold, u, header)
    steps.quit_without_saving(road, window, "quit-again")
    faults = record_faults(first, model_records(model_file(folder)), "the model after every round")
    faults += file_faults(first_files, project_files(folder), "after every round")
    steps.expect(not faults, "\n  ".join(faults))
