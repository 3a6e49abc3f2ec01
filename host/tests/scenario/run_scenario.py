#!/usr/bin/python3
"""Runs one road of the scenario test: the built program with its plug-ins on a virtual
display of its own (Xvfb, 1600 x 1000), without a window manager or under openbox, driven
from outside as a user drives it.

    run_scenario.py --program build/bin/Quarnel3D --finder build/bin/scenario_screen_text
                    --road beam_formwork --window-manager none|openbox --work <folder>

Each step leaves a screenshot in <folder>/shots; the folder is emptied when the road passes
and kept, with the program's output and a screenshot of the moment it failed, when it does
not; the next run moves a failed run's folder to <folder>.failed. A road is a module road_<name>.py beside this file with run(road).
"""

import argparse
import importlib
import os
import shutil
import subprocess
import sys
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import steps  # noqa: E402
from scenario_user import ScenarioError, User  # noqa: E402


class Road:
    """What a road script works with: the user, the program, its folders and the steps."""

    def __init__(self, user, program, work, window_manager):
        self.user = user
        self.program = program
        self.work = work
        self.window_manager = window_manager
        self.count = 0

    def step(self, name, action, *args, **kwargs):
        """Runs one step and keeps a screenshot of the screen after it."""
        self.count += 1
        label = "%02d-%s" % (self.count, name)
        print("scenario: %s" % label, flush=True)
        try:
            return action(*args, **kwargs)
        finally:
            try:
                self.user.shot(keep_as=os.path.join("..", "shots", label))
            except Exception:  # the display may be gone: the error above says more
                pass

    def path(self, *parts):
        return os.path.join(self.work, *parts)


def wait_until(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > deadline:
            raise ScenarioError("%s within %d s" % (what, timeout))
        time.sleep(0.1)


def start_display(log):
    # The server picks a free display number itself and says which: two roads started at
    # once never share one. Without -noreset it starts over each time its last client goes:
    # the probe below, every xdotool and screenshot, the program between its two runs. A
    # client that connects just then is cut off with the others (openbox, once, could not
    # open its fresh display right after the probe had seen it).
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-noreset", "-screen", "0", "1600x1000x24",
                             "-nolisten", "tcp", "-dpi", "96"], stdout=log, stderr=subprocess.STDOUT,
                            pass_fds=(write,))
    os.close(write)
    with os.fdopen(read) as answer:
        number = answer.readline().strip()
    if not number.isdigit():
        stop(xvfb)
        raise ScenarioError("Xvfb did not start")
    display = ":" + number
    env = dict(os.environ, DISPLAY=display)
    wait_until("no display " + display,
               lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0, 30)
    return display, xvfb


def start_window_manager(display, log):
    """openbox on the display the runner started, once it has taken the screen: the root
    names its check window and that window names it back (the program asks the window
    manager for focus and frames only once one is there)."""
    env = dict(os.environ, DISPLAY=display)
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT)

    def taken():
        if openbox.poll() is not None:
            raise ScenarioError("openbox ended with status %d on %s (its output: scenario.log)" %
                                (openbox.returncode, display))
        return _supporting_wm(env) is not None

    try:
        wait_until("no window manager on " + display, taken, 60)
    except ScenarioError:
        stop(openbox)
        raise
    return openbox


def _supporting_wm(env):
    """The window manager's check window when it has set it up, else None."""
    def check_window(*where):
        out = subprocess.run(["xprop", *where, "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
                             text=True).stdout
        _, found, rest = out.partition("window id # ")
        return rest.split()[0] if found and rest.split() else None

    window = check_window("-root")
    return window if window and check_window("-id", window) == window else None


def stop(process):
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def leave_main_window_maximized(config):
    """The profile of a user who ended the program with its main window maximized: the roads
    read the prompts at the foot of the screen, and the window opens as it was left. The
    rectangle is where it goes when restored."""
    folder = os.path.join(config, "Quarnel3D")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "profile.ini"), "w", encoding="utf-8") as f:
        # A backslash in a name stands escaped; ShowCmd 3 is SW_SHOWMAXIMIZED.
        f.write("[Workspace\\\\WindowPlacement]\nMainWindowRect=s:0,0,1200,750\nShowCmd=d:3\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--finder", required=True)
    parser.add_argument("--road", required=True)
    parser.add_argument("--window-manager", choices=("none", "openbox"), default="none")
    parser.add_argument("--work", required=True)
    parser.add_argument("--keep", action="store_true", help="keep the screenshots of a road that passed")
    args = parser.parse_args()

    work = os.path.abspath(args.work)
    # A run that failed is kept beside the next one (CI runs a failed test again, into the
    # same folder): the screenshots of the first failure are the ones asked for.
    if os.path.exists(os.path.join(work, "FAILED")):
        shutil.rmtree(work + ".failed", ignore_errors=True)
        os.rename(work, work + ".failed")
    shutil.rmtree(work, ignore_errors=True)
    for folder in ("home", "shots", "screen", "projects", "out"):
        os.makedirs(os.path.join(work, folder))
    log = open(os.path.join(work, "scenario.log"), "wb")
    xvfb = openbox = None
    user = program = None
    passed = False
    try:
        display, xvfb = start_display(log)
        if args.window_manager == "openbox":
            openbox = start_window_manager(display, log)
        home = os.path.join(work, "home")
        env = dict(os.environ, DISPLAY=display, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        leave_main_window_maximized(env["XDG_CONFIG_HOME"])
        # The sanitizer build's leak check knows the libraries that keep caches to the end.
        supp = os.path.join(HERE, "..", "..", "..", "tools", "lsan.supp")
        env["LSAN_OPTIONS"] = "suppressions=" + os.path.abspath(supp)
        program = steps.Program(os.path.abspath(args.program), home, os.path.join(work, "program.log"), env)
        user = User(display, os.path.join(work, "screen"), os.path.abspath(args.finder))
        road = Road(user, program, work, args.window_manager != "none")
        importlib.import_module("road_" + args.road).run(road)
        passed = True
        print("scenario: the road %s passed (%s)" % (args.road, args.window_manager), flush=True)
    except Exception:
        traceback.print_exc()
        if user:
            try:
                user.shot(keep_as=os.path.join("..", "shots", "failed"))
            except Exception:
                pass
        with open(os.path.join(work, "FAILED"), "w") as f:
            f.write(traceback.format_exc())
        print("scenario: FAILED; screenshots of each step in %s (kept as %s.failed by the next run)" %
              (os.path.join(work, "shots"), work), flush=True)
        try:
            with open(os.path.join(work, "program.log"), "rb") as f:
                tail = f.read()[-4000:].decode("utf-8", "replace")
            print("scenario: the program's output ends with:\n" + tail, flush=True)
        except OSError:
            pass
    finally:
        if program:
            program.kill()
        if user:
            user.close()
        stop(openbox)
        stop(xvfb)
        log.close()
    if passed and not args.keep:
        shutil.rmtree(os.path.join(work, "shots"), ignore_errors=True)
        shutil.rmtree(os.path.join(work, "screen"), ignore_errors=True)
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main())
