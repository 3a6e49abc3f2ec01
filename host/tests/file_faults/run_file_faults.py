#!/usr/bin/env python3
"""The project-file fault tests: every file of a saved project of all eight modules, read,
damaged or written on a full disk while the host opens the project, saves it and closes it.
The table of files is read from the project folder, so a file a module adds is in it without
a line here.

  read       each file made unreadable (EIO) at every read ("always") or at the first read
             only ("first"): the file is not written (its bytes, inode and time stay), the
             user was told of it once (naming it, and the system's reason), and every other
             file was saved as a save without the fault saves it.
  damage     each file cut to half ("half"), cut to a few bytes ("few"), filled with random
             bytes of its length ("random") or emptied ("empty"): the damaged bytes are kept,
             in the file unwritten or in its "<name>.damaged" copy, the user was told once with
             the file's name and what was wrong, and the other files were saved. An empty file
             counts as missing (a save may write it, and nobody is told), but for the header
             and the model, which the project does not open without: they are told all the
             same. A header whose bytes are no header is told in the open's own words alone,
             "文件无效！"; an empty one with its name, as empty.
  edit       the read faults at the first read, with the content of each file that a user of
             the formwork edition edits edited before the save (the host's, the shaped-node
             library's, the raft model's, the settings pages' and the raft panel's): a kept
             file stays byte for byte when the user answers No to the one question before it
             is replaced ("edit-no"), and is replaced only after a Yes, its bytes kept in
             "<name>.damaged" first and the file holding what the program holds
             ("edit-yes").
  disk-full  every write into the project folder fails with ENOSPC during an open, the edits
             of the edit test and a save: the save says one message, beginning with the model
             save's own words, that says the disk is full, names every file the save writes
             and says that they stayed as they were; no file is cut, replaced or deleted, and
             no temporary is left.
  records    the model file given 9 999 more records, listed on the first floor: beam records
             ("ZELMONT:ZrdMBFouces") of three bytes, which no beam reads to its end ("kept"),
             or records of a class index its class table does not hold ("failed"). The open
             says one message, naming how many of which class and, for the failed ones, the
             copy the first save keeps; the save keeps the kept ones in the model byte for
             byte, or the model as it was in "<name>(未读对象).raro", and every other record.

A file the open and save do not read is not told of; its bytes must still stay. In every
test a file whose content was not edited is never asked about.

  run_file_faults.py --test read|damage|edit|disk-full|records --host H --shim S --work W --module M...
                     [--member CLASS=RECORD]... [--project HEADER] [--jobs N] [--verbose]
"""
import argparse
import concurrent.futures
import hashlib
import os
import random
import shutil
import struct
import subprocess
import sys

NAME = "faults"
READ_REASON = "系统无法从指定的设备上读取"
DISK_FULL_REASON = "磁盘空间不足"
# The open's words for a header whose bytes are no header: they name no file.
HEADER_INVALID = "文件无效！"
# The model's save that failed, whatever step of it did: the words that begin the project
# save's one message, which then names the files and why.
MODEL_SAVE_FAILED = "保存文件失败!\n校验不成功!"
# The end of that message: the files not written are as they were.
SAVE_UNCHANGED = "未写入的文件均保持原样。"
# What the readers say was wrong with a file that reads but is damaged.
DAMAGE_REASONS = ["文件不完整", "文件头不对", "需要新版程序打开", "记录数超出文件长度", "其中有无法识别的记录",
                  "文件末尾有多余的数据", "XML格式不对", "文件格式不对", "文件为空"]
RECORD_END = "\n\x1e\n"
DAMAGED_SUFFIX = ".damaged"
# Fields a save writes anew each time, by file kind: (offset, length). The model file holds
# the time of its writing.
FRESH_FIELDS = {".raro": [(6, 8)]}
# The cover page is saved by its designer, not by the project's save.
COVER = os.path.join("楼层", "封面.fm")
FEW_BYTES = 3
# The files whose content the fault host edits with --edit (by the end of their names), and
# whether the program then holds the file's whole content, so that the save writes the same
# bytes whether or not the open read the file. The host's files hold what was read beside the
# edit; the modules' hold a library that the made project left empty, a model built again and
# settings, but for the slab settings, whose reader seeds the strengthening bars' history
# that a program which did not read the file does not hold. Not here, as the formwork
# edition has no way to edit them: the wall table and wall sections (their pages are the
# full edition's), the column connection schematics and the column settings (their button
# and pages are the full edition's).
EDITED = {
    "Sheet.xml": False,
    "Partition.data": False,
    "料表.lb": False,
    ".dt": False,
    "封面.fm": False,
    "线条造型大样.f": True,
    "basemsolid.data": True,
    "梁设置.xml": True,
    "基础设置.xml": True,
    "屋面板设置.xml": True,
    "墙设置.xml": True,
    "板设置.xml": False,
    "基础筏板设置.xml": True,
}
MODES = {
    "read": ["always", "first"],
    "damage": ["half", "few", "random", "empty"],
    "edit": ["edit-no", "edit-yes"],
}


def same_save(rel, a, b):
    """True when a and b are the same save of the file, but for its fields written anew."""
    if a is None or b is None or len(a) != len(b):
        return a == b
    for ending, fields in FRESH_FIELDS.items():
        if rel.endswith(ending):
            a, b = bytearray(a), bytearray(b)
            for offset, length in fields:
                a[offset:offset + length] = b[offset:offset + length]
    return a == b


def files_of(folder):
    out = {}
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as f:
                    out[os.path.relpath(path, folder)] = f.read()
    return out


def identities_of(folder, names):
    out = {}
    for rel in names:
        st = os.stat(os.path.join(folder, rel))
        out[rel] = (st.st_ino, st.st_mtime_ns)
    return out


def edited_kind(rel):
    """Whether the fault host's --edit edits the file, and if so whether the program then holds
    its whole content; None for a file not edited."""
    for ending, whole in EDITED.items():
        if rel.endswith(ending):
            return whole
    return None


class Box:
    """One message box the host showed: a question or another box, and its text; its phase,
    "open" (the open and the windows), "edit" (the edits' own answers), "save" or "close"
    (shown once the project's save had ended)."""

    def __init__(self, record, phase):
        self.question = record.startswith("?")
        self.text = record[1:] if record[:1] in ("?", "!") else record
        self.phase = phase
        self.after_save = phase == "close"

    def __str__(self):
        return ("question: " if self.question else "message: ") + self.text.replace("\n", " | ")


def run_host(args, home, log, command, env_extra=None):
    env = dict(os.environ)
    # What the host leaks at its end is no part of this test (the suites look at that).
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").strip(":")
    env.update(env_extra or {})
    os.makedirs(home, exist_ok=True)
    try:
        done = subprocess.run([args.host, "--plugins", args.plugins, "--home", home, "--log", log] + command,
                              env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        output, code = done.stdout.decode("utf-8", "replace"), done.returncode
    except subprocess.TimeoutExpired:
        output, code = "timed out", -1
    boxes = []
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            phase = "open"
            for record in f.read().split(RECORD_END):
                if record == "#opened":
                    phase = "edit"
                elif record == "#edited":
                    phase = "save"
                elif record == "#saved":
                    phase = "close"
                elif record.strip():
                    boxes.append(Box(record, phase))
    return code, boxes, output


def header_of(folder):
    headers = [n for n in os.listdir(folder) if n.endswith(".zaz")]
    if len(headers) != 1:
        raise SystemExit("the project folder %s holds %d headers" % (folder, len(headers)))
    return os.path.join(folder, headers[0])


def damaged(rel, data, mode):
    """The file's bytes after the damage of that mode."""
    if mode == "half":
        return data[:len(data) // 2]
    if mode == "few":
        return data[:min(FEW_BYTES, max(len(data) - 1, 0))]
    if mode == "empty":
        return b""
    # The same bytes in every run, so that a failure can be run again.
    seed = int.from_bytes(hashlib.sha256(rel.encode("utf-8")).digest()[:8], "little")
    return random.Random(seed).randbytes(len(data))


def shim_env(args, extra):
    env = {
        "LD_PRELOAD": args.shim,
        # The shim comes before the sanitizer's runtime in the list of libraries.
        "ASAN_OPTIONS": (os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0:verify_asan_link_order=0").strip(":"),
    }
    env.update(extra)
    return env


def unopened_by(rel):
    """A project whose header or model does not read does not open: nothing is saved."""
    return rel.endswith(".zaz") or rel.endswith(".raro")


def check_others(rel, after, expected, problems):
    """Every file but rel as expected, and nothing left beside them but rel's damaged copy."""
    for other, data in expected.items():
        if other != rel and not same_save(other, after.get(other), data):
            problems.append("%s not saved as without the fault" % other)
    for other in sorted(set(after) - set(expected) - {rel, rel + DAMAGED_SUFFIX}):
        problems.append("%s was left in the folder" % other)


def one_case(args, origin, original, baselines, rel, mode, index):
    case = os.path.join(args.work, "case%03d" % index)
    shutil.rmtree(case, ignore_errors=True)
    project = os.path.join(case, "project")
    shutil.copytree(origin, project, symlinks=True)
    path = os.path.join(project, rel)
    counter = os.path.join(case, "reads")
    edit = mode.startswith("edit-")
    start = original[rel]
    if args.test == "damage":
        start = damaged(rel, original[rel], mode)
        with open(path, "wb") as f:
            f.write(start)
    # A file written again with the same bytes was still written over: a made project holds
    # the defaults, which is what a save without the file's content writes too.
    target = os.stat(path)
    # Damaged files read as they are: the shim only counts their reads.
    fault = {"read": mode, "damage": "count", "edit": "first"}[args.test]
    env = shim_env(args, {"QUARNEL_READ_FAULT_FILE": path, "QUARNEL_READ_FAULT_MODE": fault,
                          "QUARNEL_READ_FAULT_COUNT": counter})
    command = ["--open", header_of(project)]
    if edit:
        command.append("--edit")
    base = os.path.basename(rel)
    if mode == "edit-yes":
        command += ["--yes-to", base]
    code, boxes, output = run_host(args, os.path.join(case, "home"), os.path.join(case, "messages"), command, env)
    read = os.path.getsize(counter) if os.path.exists(counter) else 0
    after = files_of(project)
    problems = []
    header = rel.endswith(".zaz")
    told = [b for b in boxes if not b.question and (base in b.text or (header and b.text == HEADER_INVALID))]
    asked = [b for b in boxes if b.question and base in b.text]
    copy = after.get(rel + DAMAGED_SUFFIX)
    # An empty file holds nothing to lose: it counts as missing, and nobody is told of it;
    # the project does not open without its header or model, and then they are told.
    missing = not start and not unopened_by(rel)
    replaced = False
    if missing:
        if told:
            problems.append("an empty file was told of: %s" % told[0])
    elif copy is not None:
        if copy != start:
            problems.append("its .damaged copy does not hold the bytes it had")
        replaced = True
    elif after.get(rel) != start:
        problems.append("its bytes changed" if rel in after else "it was deleted")
    else:
        now = os.stat(path)
        if (now.st_ino, now.st_mtime_ns) != (target.st_ino, target.st_mtime_ns):
            problems.append("it was written over (with the same bytes)")
    # An empty header or model is not read (there are no bytes), and is told of all the same.
    if not missing and (read > 0 or not start):
        reasons = [READ_REASON] if args.test != "damage" else DAMAGE_REASONS
        if len(told) != 1:
            problems.append("told %d times" % len(told))
        elif told[0].text != HEADER_INVALID and not any(r in told[0].text for r in reasons):
            problems.append("told without the reason: %r" % told[0].text)
        elif told[0].text == HEADER_INVALID and (args.test != "damage" or not start):
            problems.append("told as invalid, though it gave %s" % ("no bytes" if not start else "none"))
    elif told and not missing:
        problems.append("told of though never read")
    if len(asked) > 1:
        problems.append("asked %d times" % len(asked))
    # Only an edit is asked about: what the program was left with in a kept file's place is
    # no edit, nor is a window looked at.
    whole = edited_kind(rel)
    if asked and not (edit and whole is not None):
        problems.append("asked though its content was not edited: %s" % asked[0])
    # Replaced only when the user said so; a settings file goes aside when it is read. An
    # edited file that was kept is asked about: its edit is not dropped without a word.
    if replaced and args.test == "edit" and not (mode == "edit-yes" and asked):
        problems.append("replaced though the user did not say so")
    opened = not unopened_by(rel) or (read == 0 and start)
    expected = baselines["edit" if edit else "plain"] if opened else original
    if edit and read > 0 and whole is not None:
        if len(asked) != 1:
            problems.append("its content was edited and the user was asked %d times" % len(asked))
        elif mode == "edit-yes" and not replaced:
            problems.append("the user said Yes and it was not replaced")
        elif mode == "edit-yes":
            # Written by the save with what the program holds: for a file it holds whole, what
            # a save after an open that read the file writes.
            now = os.stat(path) if rel in after else None
            if now is None:
                problems.append("the user said Yes and it was deleted")
            elif (now.st_ino, now.st_mtime_ns) == (target.st_ino, target.st_mtime_ns):
                problems.append("the user said Yes and it was not written")
            elif whole and not same_save(rel, after[rel], expected.get(rel)):
                problems.append("the user said Yes and it does not hold the program's content")
    check_others(rel, after, expected, problems)
    if code < 0 or (code not in (0, 1)):
        problems.append("the host ended with %d: %s" % (code, output[-2000:]))
    if not problems:
        shutil.rmtree(case, ignore_errors=True)
    return rel, mode, read, problems, boxes


def disk_full_case(args, origin, original, written):
    case = os.path.join(args.work, "disk-full")
    shutil.rmtree(case, ignore_errors=True)
    project = os.path.join(case, "project")
    shutil.copytree(origin, project, symlinks=True)
    counter = os.path.join(case, "writes")
    env = shim_env(args, {"QUARNEL_WRITE_FAULT_FOLDER": project, "QUARNEL_WRITE_FAULT_COUNT": counter})
    code, boxes, output = run_host(args, os.path.join(case, "home"), os.path.join(case, "messages"),
                                   ["--open", header_of(project), "--edit"], env)
    after = files_of(project)
    problems = []
    faulted = os.path.getsize(counter) if os.path.exists(counter) else 0
    if faulted == 0:
        problems.append("no write failed: the save wrote nothing into the project folder")
    # The raft panel writes its settings when it goes with the main window: that write, after
    # the save, tells of itself. The edits' own answers (计算模型's) are not the save's.
    told = [b for b in boxes if not b.question and b.phase in ("open", "save")]
    if len(told) != 1:
        problems.append("the save told %d messages, not one" % len(told))
    text = told[0].text if told else ""
    if told and not text.startswith(MODEL_SAVE_FAILED + "\n"):
        problems.append("the save's message does not begin with the model's words: %r" % text[:80])
    if told and DISK_FULL_REASON not in text:
        problems.append("the save's message does not say the disk is full")
    if told and not text.endswith(SAVE_UNCHANGED):
        problems.append("the save's message does not say that the files stayed as they were")
    # Every file that a save writes is named, in the save's message or in the close's.
    named = "\n".join(b.text for b in boxes if not b.question and b.phase in ("save", "close"))
    for rel in sorted(written):
        if os.path.basename(rel) not in named:
            problems.append("no message names %s" % rel)
    for rel, data in original.items():
        if after.get(rel) != data:
            problems.append("%s %s" % (rel, "changed" if rel in after else "was deleted"))
    for rel in sorted(set(after) - set(original)):
        problems.append("%s was left in the folder" % rel)
    if code != 1:
        problems.append("the host ended with %d (a failed save answers 1): %s" % (code, output[-2000:]))
    print("%-6s disk full, %d writes failed" % ("ok" if not problems else "FAILED", faulted), flush=True)
    for problem in problems:
        print("         " + problem, flush=True)
    if problems or args.verbose:
        for b in boxes:
            print("         " + str(b), flush=True)
    if not problems:
        shutil.rmtree(case, ignore_errors=True)
    return 1 if problems else 0


# ---- the model file, field by field (the layout at the top of model_image.cpp) ----

CLASS_MARKER = bytes([0x51, 0x33, 0x44, 0x2D, 0x43, 0x4C, 0x41, 0x53, 0x53, 0x45, 0x53, 0x00, 0x8E, 0x61, 0x07,
                      0xD2])
RECORD_MARKER = bytes([CLASS_MARKER[0] + 1]) + CLASS_MARKER[1:]
# The records the records test adds, and the handle page they take.
ADDED_RECORDS = 9999
ADDED_PAGE = 200
BEAM_CLASS = "ZELMONT:ZrdMBFouces"


class ModelBytes:
    """A reader over a model file's bytes."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, n):
        if n < 0 or self.at + n > len(self.data):
            raise ValueError("the model ends at %d, inside a field at %d" % (len(self.data), self.at))
        self.at += n
        return self.data[self.at - n:self.at]

    def number(self, form):
        return struct.unpack("<" + form, self.take(struct.calcsize(form)))[0]

    def var_uint(self):
        value = 0
        for shift in range(0, 35, 7):
            byte = self.take(1)[0]
            value |= (byte & 0x7F) << shift
            if not byte & 0x80:
                return value
        raise ValueError("a var-uint of more than 5 bytes at %d" % self.at)


def model_layout(data):
    """Where the fields the records test changes lie: the buildings block's length word, the
    first floor's entity count, the class table's length word and its end, the record count
    and the records' end; with the class table (index -> text) and the records (handle ->
    (class text or None, the bytes after the index))."""
    s = ModelBytes(data)
    version = int(s.take(6)[4:])
    s.take(8 + 176 + 54)
    if version >= 2:
        s.take(2)
        s.take(4 * s.var_uint())
    if version >= 3:
        s.take(8)
        s.take(10 * s.var_uint())
    if version >= 4:
        s.take(4 * s.var_uint())
    out = {"block": s.at}
    s.take(4)
    if s.number("B") == 0:
        raise ValueError("the default building has no floor")
    s.take(8)
    s.take(s.var_uint())  # the floor's name
    s.take(2 + 2 + 4 + 1 + 7)
    if version >= 6:
        s.take(8 * s.number("B"))
    out["entities"] = s.at
    s.at = out["block"]
    s.take(s.number("i"))
    if s.take(16) != CLASS_MARKER:
        raise ValueError("no class table marker at %d" % (s.at - 16))
    out["table"] = s.at
    s.number("i")
    classes = {}
    for _ in range(s.number("i")):
        index = s.number("H")
        classes[index] = s.take(s.var_uint()).decode("latin-1")
    out["table_end"] = s.at
    if s.take(16) != RECORD_MARKER:
        raise ValueError("no record marker at %d" % (s.at - 16))
    out["count"] = s.at
    records = {}
    for _ in range(s.number("i")):
        body = s.take(s.number("i"))
        handle, index = struct.unpack("<qH", body[:10])
        records[handle] = (classes.get(index), body[10:])
    if s.at != len(data):
        raise ValueError("%d bytes after the last record" % (len(data) - s.at))
    out.update(classes=classes, records=records, end=s.at)
    return out


def make_handle(page, slot, tag):
    return (tag & 0x7FFF) << 24 | (slot & 0xFFFF) << 8 | (page & 0xFF) | (page & 0xFF00) << 32


def with_added_records(data, mode):
    """The model with ADDED_RECORDS records more, listed first on the first floor: beam
    records of three bytes ("kept") or records of an index the table does not hold
    ("failed"). Answers the bytes and the records' index."""
    layout = model_layout(data)
    index = max(layout["classes"] or [0]) + 1
    handles = [make_handle(ADDED_PAGE, slot, 1) for slot in range(1, ADDED_RECORDS + 1)]
    if mode == "kept":
        entry = struct.pack("<H", index) + bytes([len(BEAM_CLASS)]) + BEAM_CLASS.encode("latin-1")
    else:
        entry = b""
        index += 1
    listed = b"".join(struct.pack("<q", h) for h in handles)
    added = b"".join(struct.pack("<iqH", 13, h, index) + b"\0\0\0" for h in handles)
    out = bytearray(data)
    # From the end, so that the offsets before stay where they were.
    out[layout["end"]:layout["end"]] = added
    count = struct.unpack_from("<i", out, layout["count"])[0]
    struct.pack_into("<i", out, layout["count"], count + ADDED_RECORDS)
    out[layout["table_end"]:layout["table_end"]] = entry
    length, entries = struct.unpack_from("<ii", out, layout["table"])
    struct.pack_into("<ii", out, layout["table"], length + len(entry), entries + (1 if entry else 0))
    entities = layout["entities"]
    m = struct.unpack_from("<i", out, entities)[0]
    out[entities + 4:entities + 4] = listed
    struct.pack_into("<i", out, entities, m + ADDED_RECORDS)
    block = struct.unpack_from("<i", out, layout["block"])[0]
    struct.pack_into("<i", out, layout["block"], block + len(listed))
    return bytes(out), index


def records_case(args, origin, baselines, mode):
    case = os.path.join(args.work, "records-" + mode)
    shutil.rmtree(case, ignore_errors=True)
    project = os.path.join(case, "project")
    shutil.copytree(origin, project, symlinks=True)
    model_rel = os.path.join("楼层", NAME + ".raro")
    kept_rel = os.path.join("楼层", NAME + "(未读对象).raro")
    model = os.path.join(project, model_rel)
    with open(model, "rb") as f:
        damaged, index = with_added_records(f.read(), mode)
    with open(model, "wb") as f:
        f.write(damaged)
    code, boxes, output = run_host(args, os.path.join(case, "home"), os.path.join(case, "messages"),
                                   ["--open", header_of(project)])
    after = files_of(project)
    problems = []
    told = [b for b in boxes if not b.question and b.phase == "open"]
    count = "%d 个" % ADDED_RECORDS
    if mode == "kept":
        said = [BEAM_CLASS + " " + count, "记录与此类型不符"]
    else:
        said = ["读取对象 类型编号 %d 时出错！（%s）" % (index, count), NAME + "(未读对象).raro"]
    if len(told) != 1:
        problems.append("the open told %d messages, not one" % len(told))
    elif not all(t in told[0].text for t in said):
        problems.append("the open's message does not say %r: %r" % (said, told[0].text[:300]))
    wanted = model_layout(damaged)["records"]
    if mode == "failed":
        wanted = {h: r for h, r in wanted.items() if r[0] is not None}
        if after.get(kept_rel) != damaged:
            problems.append("the model as it was is not kept in %s" % kept_rel)
    elif kept_rel in after:
        problems.append("a copy was kept, though nothing was lost")
    saved = model_layout(after[model_rel])["records"] if model_rel in after else {}
    lost = [h for h, r in wanted.items() if saved.get(h) != r]
    if lost:
        problems.append("%d records of the file are not in the saved model as they were" % len(lost))
    if len(saved) != len(wanted):
        problems.append("the saved model holds %d records, not %d" % (len(saved), len(wanted)))
    expected = dict(baselines["plain"])
    for rel in (model_rel, kept_rel):
        expected.pop(rel, None)
        after.pop(rel, None)
    check_others(model_rel, after, expected, problems)
    if code != 0:
        problems.append("the host ended with %d (the project was not saved): %s" % (code, output[-2000:]))
    print("%-6s %-8s %d records" % ("ok" if not problems else "FAILED", mode, ADDED_RECORDS), flush=True)
    for problem in problems:
        print("         " + problem, flush=True)
    if problems or args.verbose:
        for b in boxes:
            print("         " + str(b)[:400], flush=True)
    if not problems:
        shutil.rmtree(case, ignore_errors=True)
    return 1 if problems else 0


def baseline(args, origin, name, edit):
    """The project opened and saved without a fault: its files, and those the save wrote."""
    folder = os.path.join(args.work, name)
    shutil.copytree(origin, folder, symlinks=True)
    before = identities_of(folder, files_of(folder))
    command = ["--open", header_of(folder)] + (["--edit"] if edit else [])
    code, boxes, output = run_host(args, os.path.join(args.work, "home-" + name),
                                   os.path.join(args.work, name + ".log"), command)
    if code != 0:
        raise SystemExit("the project did not open and save without a fault (%d): %s\n%s" %
                         (code, [str(b) for b in boxes], output[-3000:]))
    files = files_of(folder)
    now = identities_of(folder, [rel for rel in files if rel in before])
    written = {rel for rel in files if rel not in before or now[rel] != before[rel]}
    return files, written


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--test", choices=["read", "damage", "edit", "disk-full", "records"], default="read")
    parser.add_argument("--host", required=True)
    parser.add_argument("--shim", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--module", action="append", default=[])
    parser.add_argument("--member", action="append", default=[],
                        help="CLASS=RECORD: a member the made project is given, read by its module's class")
    parser.add_argument("--project", help="the header of a saved project to take instead of a new one")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--verbose", action="store_true", help="print every case's boxes, not only a failed one's")
    args = parser.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    os.makedirs(args.work)
    args.plugins = os.path.join(args.work, "plugins")
    os.makedirs(args.plugins)
    for module in args.module:
        shutil.copy(module, args.plugins)

    origin = os.path.join(args.work, "origin")
    if args.project:
        shutil.copytree(os.path.dirname(os.path.abspath(args.project)), origin, symlinks=True)
    else:
        made = os.path.join(args.work, "made")
        os.makedirs(made)
        command = ["--create", made, NAME]
        for member in args.member:
            class_name, _, record = member.partition("=")
            command += ["--member", class_name, record]
        code, boxes, output = run_host(args, os.path.join(args.work, "home-made"),
                                       os.path.join(args.work, "made.log"), command)
        if code != 0:
            raise SystemExit("the project was not made (%d): %s\n%s" %
                             (code, [str(b) for b in boxes], output[-3000:]))
        shutil.move(os.path.join(made, NAME), origin)
    original = files_of(origin)

    if args.test == "disk-full":
        _, written = baseline(args, origin, "baseline-edit", True)
        written.discard(COVER)
        print("%d files, %d written by a save" % (len(original), len(written)), flush=True)
        failed = disk_full_case(args, origin, original, written)
        print("%d of 1 cases failed" % failed)
        return failed

    if args.test == "records":
        plain, _ = baseline(args, origin, "baseline", False)
        failed = sum(records_case(args, origin, {"plain": plain}, mode) for mode in ["kept", "failed"])
        print("%d of 2 cases failed" % failed)
        return 1 if failed else 0

    baselines = {}
    if args.test != "edit":
        baselines["plain"], _ = baseline(args, origin, "baseline", False)
    if args.test == "edit":
        baselines["edit"], _ = baseline(args, origin, "baseline-edit", True)
    cases = [(rel, mode) for rel in sorted(original) for mode in MODES[args.test]]
    print("%d files, %d cases" % (len(original), len(cases)), flush=True)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(one_case, args, origin, original, baselines, rel, mode, i)
                   for i, (rel, mode) in enumerate(cases)]
        for future in futures:
            rel, mode, read, problems, boxes = future.result()
            state = "ok" if not problems else "FAILED"
            note = "" if read else " (not read in the open and save)"
            print("%-6s %-8s %s%s" % (state, mode, rel, note), flush=True)
            for problem in problems:
                print("         " + problem, flush=True)
            if problems:
                failed += 1
            if problems or args.verbose:
                for b in boxes:
                    print("         " + str(b), flush=True)
    print("%d of %d cases failed" % (failed, len(cases)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
