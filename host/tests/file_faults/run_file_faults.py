#!/usr/bin/env python3
"""The project-file fault test: every file of a saved project of all eight modules, made
unreadable (EIO) at every read or at the first read only, while the host opens the project,
saves it and closes it. For each file and mode: the file is not written (its bytes, inode and
time stay), the user was told of it once (naming it, and the system's reason), and every
other file was saved as a save without the fault saves it. The table of files is read from
the project folder, so a file a module adds is in it without a line here. An empty file
counts as missing: a save may write it, and nobody is told of it.

  run_file_faults.py --host H --shim S --work W --module M... [--project HEADER] [--jobs N]
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

NAME = "faults"
REASON = "系统无法从指定的设备上读取"
RECORD_END = "\n\x1e\n"
# Fields a save writes anew each time, by file kind: (offset, length). The model file holds
# the time of its writing.
FRESH_FIELDS = {".raro": [(6, 8)]}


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
    messages = []
    if os.path.exists(log):
        with open(log, encoding="utf-8", errors="replace") as f:
            messages = [m for m in f.read().split(RECORD_END) if m.strip()]
    return code, messages, output


def header_of(folder):
    headers = [n for n in os.listdir(folder) if n.endswith(".zaz")]
    if len(headers) != 1:
        raise SystemExit("the project folder %s holds %d headers" % (folder, len(headers)))
    return os.path.join(folder, headers[0])


def one_case(args, origin, original, baseline, rel, mode, index):
    case = os.path.join(args.work, "case%03d" % index)
    shutil.rmtree(case, ignore_errors=True)
    project = os.path.join(case, "project")
    shutil.copytree(origin, project, symlinks=True)
    counter = os.path.join(case, "faulted-reads")
    # A file written again with the same bytes was still written over: a made project holds
    # the defaults, which is what a save without the file's content writes too.
    target = os.stat(os.path.join(project, rel))
    env = {
        "LD_PRELOAD": args.shim,
        "QUARNEL_READ_FAULT_FILE": os.path.join(project, rel),
        "QUARNEL_READ_FAULT_MODE": mode,
        "QUARNEL_READ_FAULT_COUNT": counter,
        # The shim comes before the sanitizer's runtime in the list of libraries.
        "ASAN_OPTIONS": (os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0:verify_asan_link_order=0").strip(":"),
    }
    code, messages, output = run_host(args, os.path.join(case, "home"), os.path.join(case, "messages"),
                                      ["--open", header_of(project)], env)
    faulted = os.path.getsize(counter) if os.path.exists(counter) else 0
    after = files_of(project)
    problems = []
    # An empty file holds nothing to lose: it counts as missing, and nobody is told of it.
    if not original[rel]:
        pass
    elif after.get(rel) != original[rel]:
        problems.append("its bytes changed" if rel in after else "it was deleted")
    else:
        now = os.stat(os.path.join(project, rel))
        if (now.st_ino, now.st_mtime_ns) != (target.st_ino, target.st_mtime_ns):
            problems.append("it was written over (with the same bytes)")
    base = os.path.basename(rel)
    told = [m for m in messages if base in m]
    if faulted > 0 and original[rel]:
        if len(told) != 1:
            problems.append("told %d times" % len(told))
        elif REASON not in told[0]:
            problems.append("told without the reason: %r" % told[0])
    # A project whose model or header does not read does not open: nothing else is saved.
    opened = not (rel.endswith(".zaz") or rel.endswith(".raro")) or faulted == 0
    expected = baseline if opened else original
    for other, data in expected.items():
        if other == rel:
            continue
        if not same_save(other, after.get(other), data):
            problems.append("%s not saved as without the fault" % other)
    if code < 0 or (code not in (0, 1)):
        problems.append("the host ended with %d: %s" % (code, output[-2000:]))
    if not problems:
        shutil.rmtree(case, ignore_errors=True)
    return rel, mode, faulted, problems, messages


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--host", required=True)
    parser.add_argument("--shim", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--module", action="append", default=[])
    parser.add_argument("--project", help="the header of a saved project to take instead of a new one")
    parser.add_argument("--jobs", type=int, default=2)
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
        code, messages, output = run_host(args, os.path.join(args.work, "home-made"),
                                          os.path.join(args.work, "made.log"), ["--create", made, NAME])
        if code != 0:
            raise SystemExit("the project was not made (%d): %s\n%s" % (code, messages, output[-3000:]))
        shutil.move(os.path.join(made, NAME), origin)
    original = files_of(origin)

    base = os.path.join(args.work, "baseline")
    shutil.copytree(origin, base, symlinks=True)
    code, messages, output = run_host(args, os.path.join(args.work, "home-baseline"),
                                      os.path.join(args.work, "baseline.log"), ["--open", header_of(base)])
    if code != 0:
        raise SystemExit("the project did not open and save without a fault (%d): %s\n%s" %
                         (code, messages, output[-3000:]))
    baseline = files_of(base)

    cases = [(rel, mode) for rel in sorted(original) for mode in ("always", "first")]
    print("%d files, %d cases" % (len(original), len(cases)), flush=True)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(one_case, args, origin, original, baseline, rel, mode, i)
                   for i, (rel, mode) in enumerate(cases)]
        for future in futures:
            rel, mode, faulted, problems, messages = future.result()
            state = "ok" if not problems else "FAILED"
            note = "" if faulted else " (not read in the open and save)"
            print("%-6s %-6s %s%s" % (state, mode, rel, note), flush=True)
            for problem in problems:
                print("         " + problem, flush=True)
            if problems:
                failed += 1
                for m in messages:
                    print("         message: " + m.replace("\n", " | "), flush=True)
    print("%d of %d cases failed" % (failed, len(cases)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
