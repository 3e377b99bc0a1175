#!/usr/bin/env python3
"""Random soak of the camera paths, run by scripts/soak-replug.sh --random.

Every model that camera detection reports (VX310, VX310Plus, VR310, VQ72, VX310Max, VX340SE, VX320CDuo) is in one
simulated scenario, each plugged in and pulled out at random times, several at once at times (so the program hands
over from one to another), some in quick bursts, each with a random fault that starts anew at every plug-in:
its stream stalls for a while or for good, reads fail, or (the VX320CDuo) every command state reads "not ready"
for a while. Meanwhile the user clicks at random on what the live page offers: the camera tool bar's buttons
(photo, recording, shutter, range, photo mode), the full-screen view, the palette, the settings menu with its
measurement menu and entries, the page buttons, and Escape.

  generate SEED SECONDS OUT.json   writes the scenario
  click SEED SECONDS PID           clicks on the program's window until the time is up or the process ends
"""
import json
import random
import subprocess
import sys
import time

MODELS = ["VX310", "VX310Plus", "VR310", "VQ72", "VX310Max", "VX340SE", "VX320CDuo"]
UVC = {"VX310", "VX310Plus", "VR310"}


def device(rng, model):
    entry = {"model": model, "plugged": False, "faults_on_every_plug": True, "fps": 25}
    faults = ["stall", "stall", "none"] + (["reads", "start"] if model in UVC else [])
    fault = rng.choice(faults)
    if fault == "stall":
        entry["stall_after_frames"] = rng.randint(30, 600)
        entry["stall_ms"] = rng.choice([800, 3000, 12000, 40000])
    elif fault == "reads":
        entry["read_fails_after"] = rng.randint(20, 300)
        entry["read_fails_count"] = rng.randint(1, 5)
    elif fault == "start":
        # Reopened a few times, given up once the stream does not start more often than the tries.
        entry["stream_start_fails"] = rng.randint(1, 6)
    if model == "VX320CDuo":
        # Its heartbeat asks for a reset once frames stop long enough.
        entry["stall_after_frames"] = rng.randint(30, 600)
        entry["stall_ms"] = 40000
        entry["not_ready_polls"] = rng.randint(0, 40)
    return entry


def scenario(seed, seconds):
    rng = random.Random(seed)
    devices, events = [], []
    for index, model in enumerate(MODELS):
        devices.append(device(rng, model))
        at_ms, plugged = rng.randint(500, 30000), False
        while at_ms < seconds * 1000:
            events.append({"at_ms": at_ms, "unplug" if plugged else "plug": index})
            plugged = not plugged
            # Mostly a while between changes; now and then a burst of re-plugs.
            at_ms += rng.choice([rng.randint(50, 1500), rng.randint(3000, 20000), rng.randint(20000, 90000)])
    events.sort(key=lambda event: event["at_ms"])
    return {"devices": devices, "events": events}


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], capture_output=True, text=True).stdout


def main_window():
    """The program's main window: its largest window named "Corvale"; (x, y) of its top-left corner or None."""
    best = None
    for wid in xdotool("search", "--onlyvisible", "--name", "^Corvale$").split():
        geometry = xdotool("getwindowgeometry", "--shell", wid)
        values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
        try:
            area = int(values["WIDTH"]) * int(values["HEIGHT"])
            origin = (int(values["X"]), int(values["Y"]))
        except (KeyError, ValueError):
            continue
        if area > 1000 * 700 and (best is None or area > best[0]):
            best = (area, origin)
    return best[1] if best else None


# Places on the main window (relative to its top-left corner) in its start-up size, each with the clicks a user
# makes there: a list of (x range, y range) boxes clicked one after the other.
ACTIONS = {
    "live page": [((36, 44), (167, 175))],
    "library page": [((36, 44), (107, 115))],
    "offline page": [((36, 44), (227, 235))],
    "report page": [((36, 44), (288, 296))],
    "tool bar": [((680, 895), (898, 910))],
    "full screen": [((1148, 1160), (985, 997))],
    "palette": [((1400, 1480), (158, 168)), ((1400, 1480), (220, 560))],
    "settings": [((36, 44), (980, 988)), ((40, 380), (640, 960))],
    "measurement entry": [((36, 44), (980, 988)), ((60, 300), (757, 767)), ((300, 700), (620, 980))],
    "picture": [((600, 1000), (300, 800))],
}
WEIGHTS = {"tool bar": 8, "live page": 3, "full screen": 3, "palette": 2, "settings": 2, "measurement entry": 2,
           "library page": 1, "offline page": 1, "report page": 1, "picture": 1}


def click(seed, seconds, pid):
    rng = random.Random(seed + 1)
    deadline = time.monotonic() + seconds
    counts = {name: 0 for name in ACTIONS}
    counts["escape"] = 0
    names = list(WEIGHTS)
    weights = [WEIGHTS[name] for name in names]

    def alive():
        try:
            with open(f"/proc/{pid}/stat") as stat:
                return stat.read().split()[2] != "Z"
        except OSError:
            return False

    while time.monotonic() < deadline and alive():
        origin = main_window()
        if origin is None:
            time.sleep(1)
            continue
        if rng.random() < 0.25:
            xdotool("key", "Escape")
            counts["escape"] += 1
        else:
            name = rng.choices(names, weights)[0]
            for (x0, x1), (y0, y1) in ACTIONS[name]:
                xdotool("mousemove", origin[0] + rng.randint(x0, x1), origin[1] + rng.randint(y0, y1), "click", 1)
                time.sleep(rng.uniform(0.2, 0.8))
            counts[name] += 1
        time.sleep(rng.uniform(0.1, 1.5))
    print("clicks: " + ", ".join(f"{name} {count}" for name, count in counts.items()))


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "generate":
        with open(sys.argv[4], "w") as out:
            json.dump(scenario(int(sys.argv[2]), int(sys.argv[3])), out, indent=1)
    elif len(sys.argv) == 5 and sys.argv[1] == "click":
        click(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]))
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
