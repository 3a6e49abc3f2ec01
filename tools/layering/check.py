#!/usr/bin/env python3
"""Holds the modules under plugins/ to the folder order of tools/layering/folder_order.txt.

Every include of a header of the file's own module must come from the file's own rank or a
lower one; an include that runs upward is printed as file:line and fails the check. So does
a folder of a module that the order does not place, a placed folder that does not exist, and
a module that the order does not list. A module is a folder of plugins/ that holds entry/.

    check.py [--root DIR] [--order FILE] [--summary]

--summary prints, per module, the upward include lines and the distinct folder-to-folder
uses they make.
"""
import argparse
import os
import re
import sys

TEST_FOLDERS = {"tests", "gui_tests", "screen_tests", "window_tests"}
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]plugins/([^/">]+)/([^">]+)[">]')


class OrderError(Exception):
    pass


def read_order(path):
    """Returns (rank names lowest first, {module: {folder: rank index}})."""
    ranks = []
    modules = {}
    module = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            where = f"{path}:{number}"
            word, _, rest = line.partition(" ")
            if word == "rank" and module is None:
                ranks.append(rest.strip())
            elif word == "module":
                module = rest.strip()
                if module in modules:
                    raise OrderError(f"{where}: module {module} listed twice")
                modules[module] = {}
            elif module is not None and ":" in line:
                rank, _, folders = line.partition(":")
                rank = rank.strip()
                if rank not in ranks:
                    raise OrderError(f"{where}: no rank named {rank}")
                for folder in folders.split():
                    folder = folder.strip("/")
                    if folder in modules[module]:
                        raise OrderError(f"{where}: {module}/{folder} placed twice")
                    modules[module][folder] = ranks.index(rank)
            else:
                raise OrderError(f"{where}: cannot read this line")
    if not ranks:
        raise OrderError(f"{path}: no ranks")
    return ranks, modules


def is_test_folder(folder):
    return any(part in TEST_FOLDERS for part in folder.split("/"))


def module_folders(module_dir):
    folders = []
    for dirpath, dirnames, _ in os.walk(module_dir):
        dirnames.sort()
        for name in dirnames:
            folder = os.path.relpath(os.path.join(dirpath, name), module_dir)
            if not is_test_folder(folder):
                folders.append(folder.replace(os.sep, "/"))
    return folders


def rank_of(folder, placed, top):
    """The rank of a folder of the module, or None when the order does not place it."""
    if is_test_folder(folder):
        return top
    return placed.get(folder)


def check(root, order_path):
    """Returns (problems, {module: [upward uses as (file, line, from, to)]})."""
    ranks, modules = read_order(order_path)
    top = len(ranks)  # test folders sit above the highest rank
    names = ranks + ["tests"]
    problems = []
    upward = {}
    plugins = os.path.join(root, "plugins")
    present = sorted(d for d in os.listdir(plugins)
                     if os.path.isdir(os.path.join(plugins, d, "entry")))
    for module in present:
        if module not in modules:
            problems.append(f"plugins/{module}: a module the folder order does not list")
    for module in sorted(modules):
        module_dir = os.path.join(plugins, module)
        if module not in present:
            problems.append(f"{order_path}: module {module} is not under plugins/")
            continue
        placed = modules[module]
        folders = module_folders(module_dir)
        for folder in folders:
            if folder not in placed:
                problems.append(f"plugins/{module}/{folder}: a folder the order does not place")
        for folder in sorted(placed):
            if folder not in folders:
                problems.append(f"{order_path}: plugins/{module}/{folder} does not exist")
        uses = upward.setdefault(module, [])
        for dirpath, dirnames, filenames in os.walk(module_dir):
            dirnames.sort()
            folder = os.path.relpath(dirpath, module_dir).replace(os.sep, "/")
            for filename in sorted(filenames):
                if not filename.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, filename)
                shown = os.path.relpath(path, root)
                here = rank_of(folder, placed, top)
                if here is None:
                    if folder == ".":
                        problems.append(f"{shown}: a source outside the module's folders")
                    continue
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) != module:
                            continue
                        target = os.path.dirname(match.group(2))
                        there = rank_of(target, placed, top)
                        if there is None:
                            problems.append(f"{shown}:{number}: includes {match.group(2)}, "
                                            "from a folder the order does not place")
                        elif there > here:
                            uses.append((shown, number, folder, target))
                            problems.append(
                                f"{shown}:{number}: {folder} ({names[here]}) includes "
                                f"{match.group(2)} ({names[there]}): upward")
    return problems, upward


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument("--order", default=os.path.join(here, "folder_order.txt"))
    parser.add_argument("--summary", action="store_true")
    args = parser.parse_args()
    try:
        problems, upward = check(args.root, args.order)
    except (OrderError, OSError) as error:
        print(f"layering: {error}", file=sys.stderr)
        return 2
    for problem in problems:
        print(problem)
    if args.summary:
        for module, uses in upward.items():
            pairs = {(u[2], u[3]) for u in uses}
            print(f"{module}: {len(uses)} upward includes, {len(pairs)} folder uses")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
