#!/usr/bin/env python3
"""Random soak of the camera paths, run by scripts/soak-replug.sh --random.

Every model that camera detection reports (VX310, VX310Plus, VR310, VQ72, VX310Max, VX340SE, VX320CDuo) is in one
simulated scenario, each plugged in and pulled out at random times, several at once at times (so the program hands
over from one to another), some in quick bursts, each with a random fault that starts anew at every plug-in:
its stream stalls for a while or for good, reads fail, or its stream does not start at first. Some cameras are
plugged in when the program starts (cameras of the VX310 family among them, each known by its serial number), a
twin of one model (listed under that model's name) and two cameras that never send a picture, each of the driver set
of a working model, come and go as well, the model probe of a camera of the family may fail at first (its driver does not start or
its device does not open), and one of the family's three driver copies may be missing from the program's folder
(`missing` names it). The VX320CDuo answers every command slowly (its command state reads "not ready" for two to four
seconds), and the run begins with it in use, no camera plugged in or pulled out meanwhile, for long enough that its
heartbeat resets it at least once.

Meanwhile the user clicks at random on what the live page offers: the camera tool bar's buttons (photo, recording,
shutter, range, photo mode), the full-screen view, the palette, the settings menu with its measurement menu and
entries, a look at another page and back, and Escape. A few seconds before each removal of the VX320CDuo the user
starts a recording, switches the range (a command the camera answers slowly) and opens the full-screen view during
that wait, and keeps it open over the removal.

Afterwards the run is checked for what a user would see go wrong:
  - a removal of the camera in use whose leave-taking (as pulled out, replaced or lost) comes more than 2 s after the
    camera was pulled out;
  - a camera in use closed as pulled out while it was still plugged in (a removal of another camera reached it);
  - a camera taken into use after it was pulled out;
  - a recording that goes on more than 2 s past a change of camera: the takeover by another camera (not its plug-in,
    while the new one opens beside the recording one), a removal, a loss;
  - a file in Photo/ that is not whole: a photo whose layout does not parse, a recording that ffprobe cannot read or
    that holds no picture, an empty file, or a recording never finished;
  - a camera in use whose frames the live view measures as another model;
  - a stream in use stopped as a model probe ran (the probe reached the device in use);
  - a camera that waited before it could be looked at, taken into use in place of one plugged in after it;
  - a camera taken into use under a device's path while opened by another device's name (or by none), or measured
    as another model, where detection could tell which device it was (not where it took a camera of the family for
    the first of several listed devices that no camera was known as, which nothing it sees tells apart);
  - a working camera (no fault of its own, its driver copy there) plugged in for 45 s while no camera is in use,
    left out of use;
  - a working camera lost from use while it stays plugged in;
  - a run without a heartbeat reset.

  generate SEED SECONDS OUT.json           writes the scenario
  missing SEED                             prints the driver folder to leave out of the program's folder, if any
  click SEED SECONDS PID SCENARIO LOG      clicks on the program's window until the scenario's events are played or
                                           the process ends
  clock PID OUT                            writes the wall clock beside the monotonic clock twice a second until
                                           the process ends
  check SCENARIO LOG PHOTO_DIR END_TIME [MISSING] [--clock=FILE]
                                           prints what went wrong (END_TIME: when the program was told to quit,
                                           seconds since the epoch; MISSING: the driver folder left out; FILE: what
                                           `clock` wrote during the run) and exits with 1 if anything did

The program logs the wall clock, and plays the plug events on its monotonic clock from the time it logs as their
start. Where the wall clock jumped during a run (the machine paused, or its clock set), an event is looked for in the
log at the wall time the monotonic clock reached its time, as `clock` recorded them.
"""
import bisect
import datetime
import importlib.util
import json
import os
import random
import re
import struct
import subprocess
import sys
import time
import zlib

# A second VX310 (the driver lists it under the first one's name) after them: pairs of the family in every order.
MODELS = ["VX310", "VX310Plus", "VR310", "VQ72", "VX310Max", "VX340SE", "VX320CDuo", "VX310"]
UVC = {"VX310", "VX310Plus", "VR310"}
# After them, drawn for each run: a twin of one model (its driver lists it under that model's name), and a camera of
# the driver set of each of two models that never sends a picture (so that a silent camera meets a working one whose
# drivers it shares, which it may not be open beside).
TWIN_MODELS = ["VX310", "VX310Plus", "VR310", "VQ72", "VX310Max"]
SILENT_PAIRS = [("VX310", "VX310"), ("VX310Plus", "VX310Plus"), ("VR310", "VR310"), ("VQ72", "VX340SE")]
# A camera left out of use this long while it is plugged in, works, and no camera is in use, is a fault.
LEFT_OUT_S = 45.0
# The models of the run's devices, by index (set from the scenario by the check).
DEVICE_MODELS = list(MODELS)
# The models whose stream the program starts again after a failure.
RESTARTED = UVC | {"VQ72", "VX310Max"}
DUO = MODELS.index("VX320CDuo")

# The start: the VX320CDuo alone, plugged in at this time for this long. Its open takes six slow commands, its stream
# stalls within 6 s and its heartbeat asks for a reset at the third stalled tick (10 s apart).
DUO_ALONE_FROM_MS = 2000
DUO_ALONE_MS = 110000
# Its commands: polls of its command state (20 ms apart) before each one succeeds.
DUO_NOT_READY_POLLS = (100, 200)

# How late a removal may reach the page, and how long a recording may go on past a change of camera.
REMOVAL_REACHES_PAGE_S = 2.0
# A camera in use whose stream failed this long before it was pulled out was lost as it was pulled out.
LOST_AS_PULLED_S = 1.0
RECORDING_ENDS_S = 2.0

# The driver folders of the family, one of which a run may leave out, and the model each one's camera class loads.
DRIVER_COPIES = ["dll_x310", "dll_x310p", "dll_r310"]
MODEL_OF_COPY = {"dll_x310": "VX310", "dll_x310p": "VX310Plus", "dll_r310": "VR310"}
# Cameras plugged in when the program starts, each with this chance (the VX320CDuo is plugged in later).
AT_START_CHANCE = 0.3
# The model probe of a camera of the family fails at first, at every plug-in, with this chance.
PROBE_FAULT_CHANCE = 0.3

# Log texts of the program.
EVENTS_START = "simulated plug events start"
# The live page's camera owner: the name detection announced of a camera taken into use (logged just before it, with
# its first picture where its worker opens its device, so that another camera's open may come between the two opens
# and the use), a camera taken into use, and the page told to take leave of it (why, its device).
OPENED_AS = "OpenCamera out, camera name is "
IN_USE = "camera in use: "
# Camera detection: a device plugged in (USB, capture) or pulled out.
DETECTION_ARRIVALS = ("USB摄像头插入02:", "摄像头插入01:")
DETECTION_REMOVAL = "捕捉设备拔出:"
LEAVES = re.compile(r"^the camera in use leaves \((Removed|Replaced|Lost)\): (.*)$")
# Camera detection takes a camera of the family for a listed device by its serial number; where several listed devices
# could be the one plugged in, it says how many.
KNOWN_AS = re.compile(r"^the camera plugged in as (.*) is taken for the listed device of serial number \S*"
                      r"(?:, one of \d+ listed devices not known yet|, told apart from cameras taken by a choice)?"
                      r"(: which one it is cannot be told)?$")
# Camera detection holds a camera back until it can be looked at (its path last).
WAITS = re.compile(r"^the camera waits \([^)]*\): (.*)$")
# The type the live view measures frames as, whenever it changes to a camera that opens.
MEASURES = re.compile(r"^the live view measures frames as type (\d+)$")
STORED_TYPES = {"VX340SE": 0, "VQ72": 1, "VR310": 2, "VX310": 3, "VX310Plus": 4, "VX320CDuo": 7, "VX310Max": 8}
# The SKU probe starts, and a stream of the family found stopped under it (not streaming).
PROBE = "CheckDeviceType in"
STREAM_STOPPED = "uvc_frame_get failed:-8"
PROBE_BREAKS_WITHIN_S = 1.0
# The camera in use is closed, still in use, for one plugged in that shares its drivers (it is opened again if that
# one shows no picture).
CLOSED_FOR_PLUG_IN = "the camera in use is closed for the camera plugged in"
RESET = "reset camera in"
DUO_NOT_READY = "Not Ready: Previous request has not completed"
# The wall clock beside the monotonic one through the run, (wall, monotonic) in seconds: set by the check.
CLOCK_SAMPLES = []
CLOCK_SAMPLE_S = 0.5
LOG_LINE = re.compile(r"^\[(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3})\] \[[a-z]+\] \[thread \d+\] \[[^\]]*\] (.*)$")


def model_of(index):
    return DEVICE_MODELS[index] if index is not None and index < len(DEVICE_MODELS) else "?"


def silent_device(model):
    entry = {"model": model, "plugged": False, "fps": 25}
    if model == "VX340SE":
        entry["serial"] = {"capture_frames": 0, "silent": True}
    else:
        entry["stall_after_frames"] = 0
    return entry


def device(rng, model):
    entry = {"model": model, "plugged": False, "faults_on_every_plug": True, "fps": 25}
    faults = ["stall", "stall", "none"] + (["reads"] if model in UVC else []) + (["start"] if model in RESTARTED else [])
    if model == "VX320CDuo":
        # Its heartbeat asks for a reset once frames stop long enough.
        entry["stall_after_frames"] = rng.randint(50, 150)
        entry["stall_ms"] = 40000
        entry["not_ready_polls"] = rng.randint(*DUO_NOT_READY_POLLS)
        return entry
    if model in UVC and rng.random() < PROBE_FAULT_CHANCE:
        entry[rng.choice(["init_fails", "open_fails"])] = 1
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
    return entry


def scenario(seed, seconds):
    rng = random.Random(seed)
    devices, events = [], []
    end_ms = seconds * 1000
    alone_end_ms = min(DUO_ALONE_FROM_MS + DUO_ALONE_MS, end_ms)
    events.append({"at_ms": DUO_ALONE_FROM_MS, "plug": DUO})
    if alone_end_ms < end_ms:
        events.append({"at_ms": alone_end_ms, "unplug": DUO})
    for index, model in enumerate(MODELS):
        devices.append(device(rng, model))
        plugged = index != DUO and rng.random() < AT_START_CHANCE
        devices[-1]["plugged"] = plugged
        at_ms = alone_end_ms + rng.randint(500, 30000)
        while at_ms < end_ms:
            events.append({"at_ms": at_ms, "unplug" if plugged else "plug": index})
            plugged = not plugged
            # Mostly a while between changes; now and then a burst of re-plugs.
            at_ms += rng.choice([rng.randint(50, 1500), rng.randint(3000, 20000), rng.randint(20000, 90000)])
    extras = [device(rng, rng.choice(TWIN_MODELS))]
    extras += [silent_device(silent) for _, silent in rng.sample(SILENT_PAIRS, 2)]
    for entry in extras:
        index = len(devices)
        devices.append(entry)
        plugged = False
        at_ms = alone_end_ms + rng.randint(500, 30000)
        while at_ms < end_ms:
            events.append({"at_ms": at_ms, "unplug" if plugged else "plug": index})
            plugged = not plugged
            at_ms += rng.choice([rng.randint(3000, 20000), rng.randint(20000, 90000)])
    events.sort(key=lambda event: event["at_ms"])
    return {"devices": devices, "events": events}


def missing_copy(seed):
    """The driver folder of the family that the run leaves out of the program's folder; None for none."""
    return random.Random(seed + 2).choice([None, None] + DRIVER_COPIES)


def listed_name(entry):
    """The name the live page opens a device of the scenario by: the family's by their driver's name, the capture
    cameras' by "video=" and their description, the others by none."""
    name = entry.get("name", entry["model"] + " Thermal Camera")
    if entry["model"] in UVC:
        return name
    if entry["model"] in ("VX340SE", "VX320CDuo"):
        return "video=" + name
    return ""


# ---- The log --------------------------------------------------------------------------------------------------

def read_log(path):
    """(seconds since the epoch, text) of every record of the program's log."""
    records = []
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            for line in log:
                match = LOG_LINE.match(line.rstrip("\n"))
                if match:
                    stamp = datetime.datetime.strptime(match.group(1), "%Y-%m-%d %H:%M:%S.%f")
                    records.append((stamp.timestamp(), match.group(2)))
    except OSError:
        pass
    return records


def events_origin(records):
    for stamp, text in records:
        if text == EVENTS_START:
            return stamp
    return None


def event_time(origin, at_ms):
    """The wall time an event played at_ms after the origin (the wall time the events started) was played at: the
    program plays it on its monotonic clock, which goes on as it was where the wall clock jumps."""
    if not CLOCK_SAMPLES:
        return origin + at_ms / 1000.0
    walls = [wall for wall, _ in CLOCK_SAMPLES]
    monos = [mono for _, mono in CLOCK_SAMPLES]

    def offset_at(index):
        wall, mono = CLOCK_SAMPLES[max(0, min(index, len(CLOCK_SAMPLES) - 1))]
        return wall - mono

    # The monotonic time of the origin, by the sample last taken before it on the wall clock.
    start = origin - offset_at(bisect.bisect_right(walls, origin) - 1)
    due = start + at_ms / 1000.0
    return due + offset_at(bisect.bisect_right(monos, due) - 1)


def read_clock(path):
    """The samples `clock` wrote: (wall, monotonic) in seconds."""
    samples = []
    try:
        with open(path) as f:
            for line in f:
                fields = line.split()
                if len(fields) == 2:
                    samples.append((float(fields[0]), float(fields[1])))
    except (OSError, ValueError):
        pass
    return samples


# The user's clock: the wall clock as it was when the script started, going on with the monotonic clock as the program's
# plug events do, so that a jump of the wall clock moves neither the clicks before a removal nor the end of the run.
WALL_AT_START = time.time() - time.monotonic()


def user_time():
    return time.monotonic() + WALL_AT_START


def sample_clock(pid, out_path):
    with open(out_path, "a", buffering=1) as out:
        while True:
            out.write("%.6f %.6f\n" % (time.time(), time.monotonic()))
            try:
                os.kill(pid, 0)
            except OSError:
                return
            time.sleep(CLOCK_SAMPLE_S)


def unplug_times(scenario_data, origin):
    """The time each device was pulled out, by device index."""
    times = {}
    for event in scenario_data["events"]:
        if "unplug" in event:
            times.setdefault(event["unplug"], []).append(event_time(origin, event["at_ms"]))
    return times


def device_of(path):
    match = re.search(r"SIM-(\d+)", path, re.IGNORECASE)
    return int(match.group(1)) - 1 if match else None


def uses(records):
    """(from, until or None, device index) of every camera in use, as the page's camera owner logged it."""
    spans, current = [], None
    for stamp, text in records:
        if text.startswith(IN_USE):
            if current:
                spans.append((current[0], stamp, current[1]))
            current = (stamp, device_of(text[len(IN_USE):]))
            continue
        leaves = LEAVES.match(text)
        if leaves and current:
            spans.append((current[0], stamp, current[1]))
            current = None
    if current:
        spans.append((current[0], None, current[1]))
    return spans


def leaves(records):
    """(time, why, device index) of every leave-taking of the camera in use."""
    found = []
    for stamp, text in records:
        match = LEAVES.match(text)
        if match:
            found.append((stamp, match.group(1), device_of(match.group(2))))
    return found


# ---- The checks -----------------------------------------------------------------------------------------------

def held_removals(records, scenario_data, origin, end_time):
    """Every camera pulled out while in use leaves the page within the time allowed, whatever the leave-taking says
    (replaced by another plugged in meanwhile, lost as its stream failed first)."""
    faults = []
    removed = [(stamp, index) for stamp, _, index in leaves(records)]
    for start, until, index in uses(records):
        for pulled_at in unplug_times(scenario_data, origin).get(index, []):
            # Pulled out once it had left use (replaced, lost): no removal of it is for the page.
            if pulled_at < start or (until is not None and pulled_at > until):
                continue
            reached = next((stamp for stamp, device in removed if device == index and stamp >= pulled_at - 0.2),
                           None)
            if reached is None:
                if end_time - pulled_at > REMOVAL_REACHES_PAGE_S + 1.0:
                    faults.append("removal of %s pulled out at %s never reached the page"
                                  % (model_of(index), clock(pulled_at)))
            elif reached - pulled_at > REMOVAL_REACHES_PAGE_S:
                faults.append("removal of %s pulled out at %s reached the page %.1f s later"
                              % (model_of(index), clock(pulled_at), reached - pulled_at))
            break
    return faults


def heard_plugs(records):
    """(time, device index, plugged) of every arrival and removal of a camera device that detection heard."""
    heard = []
    for stamp, text in records:
        for prefix, plugged in ((DETECTION_ARRIVALS[0], True), (DETECTION_ARRIVALS[1], True),
                                (DETECTION_REMOVAL, False)):
            if text.startswith(prefix):
                index = device_of(text[len(prefix):])
                if index is not None:
                    heard.append((stamp, index, plugged))
    return heard


def wrong_cameras(records):
    """A camera in use closed as pulled out when detection heard no removal of it, and one taken into use after
    detection heard it pulled out (and not plugged in again)."""
    faults = []
    heard = heard_plugs(records)

    def last_heard(index, before):
        events = [plugged for stamp, device, plugged in heard if device == index and stamp <= before]
        return events[-1] if events else None

    for stamp, why, index in leaves(records):
        if why == "Removed" and index is not None and last_heard(index, stamp) is not False:
            faults.append("%s closed at %s as pulled out while still plugged in" % (model_of(index), clock(stamp)))
    for start, _, index in uses(records):
        if index is not None and last_heard(index, start) is False:
            faults.append("%s taken into use at %s after it was pulled out" % (model_of(index), clock(start)))
    return faults


def measured_as_another(records, opened_as=None):
    """A camera in use whose frames the live view measures as another model than its device's, or, where detection
    could only choose which device it was (opened_as: the model opened, by the start of the use), than the one opened."""
    faults = []
    spans = uses(records)
    opened_as = opened_as or {}
    for stamp, text in records:
        match = MEASURES.match(text)
        if not match:
            continue
        for start, until, index in spans:
            if index is None or stamp <= start or (until is not None and stamp >= until):
                continue
            if int(match.group(1)) != STORED_TYPES[opened_as.get(start, model_of(index))]:
                faults.append("%s in use measured as type %s at %s" % (model_of(index), match.group(1), clock(stamp)))
    return faults


def probes_breaking_streams(records, pulled_at=()):
    """A stream stopped under the camera in use right after a model probe started (the probe reached its device).
    pulled_at: the times cameras were pulled out."""
    faults = []
    probes = [stamp for stamp, text in records if text == PROBE]
    # A camera that left use (pulled out, replaced, lost) stops its stream by itself, and so do one pulled out while it
    # opens beside the camera in use (its stream may stop before detection logs the removal, which it does once it
    # has listed the devices again) and one closed for a camera plugged in that shares its drivers.
    leaves = [stamp for stamp, text in records
              if LEAVES.match(text) or text.startswith(DETECTION_REMOVAL) or text.startswith(CLOSED_FOR_PLUG_IN)]
    leaves += list(pulled_at)
    for stamp, text in records:
        if STREAM_STOPPED not in text or any(0 <= stamp - leave <= PROBE_BREAKS_WITHIN_S for leave in leaves):
            continue
        if any(0 <= stamp - probe <= PROBE_BREAKS_WITHIN_S for probe in probes):
            faults.append("a stream in use stopped at %s as a model probe ran" % clock(stamp))
    return faults


def waited_displacing(records):
    """A camera that waited before it could be looked at, taken into use in place of one plugged in after it."""
    faults = []
    heard = heard_plugs(records)

    def last_arrival(index, before):
        times = [stamp for stamp, device, plugged in heard if device == index and plugged and stamp <= before]
        return times[-1] if times else None

    waited = [(stamp, device_of(match.group(1))) for stamp, text in records for match in [WAITS.match(text)] if match]
    replaced = None
    for stamp, text in records:
        match = LEAVES.match(text)
        if match:
            replaced = device_of(match.group(2)) if match.group(1) == "Replaced" else None
            continue
        if not text.startswith(IN_USE) or replaced is None:
            continue
        index, displaced, replaced = device_of(text[len(IN_USE):]), replaced, None
        arrival = last_arrival(index, stamp) if index is not None else None
        if arrival is None or not any(device == index and arrival <= at <= stamp for at, device in waited):
            continue
        displaced_arrival = last_arrival(displaced, stamp)
        if displaced_arrival is not None and displaced_arrival > arrival:
            faults.append("%s, which waited, displaced %s plugged in after it, at %s"
                          % (model_of(index), model_of(displaced), clock(stamp)))
    return faults


def model_named(name, scenario_data):
    """The model of the devices the live page opens by this name; None for none."""
    return next((entry["model"] for entry in scenario_data["devices"] if listed_name(entry) == name), None)


def family_plugged_at(stamp, scenario_data, origin, end_time):
    """How many cameras of the VX310 family were plugged in at this time."""
    return sum(1 for start, until, index in plugged_spans(scenario_data, origin, end_time)
               if start <= stamp < until and scenario_data["devices"][index]["model"] in UVC)


def taken_for_devices(records, scenario_data, origin, end_time):
    """The times at which detection took a camera of the family for a listed device, by device path (upper case), and
    whether by a choice (the first of several listed devices that no camera was known as, or told apart only from
    cameras taken by a choice): which device was plugged in as that path, nothing it can see tells."""
    chosen = {}
    for stamp, text in records:
        match = KNOWN_AS.match(text)
        if match:
            several = match.group(2) is not None and family_plugged_at(stamp, scenario_data, origin, end_time) > 1
            chosen.setdefault(match.group(1).upper(), []).append((stamp, several))
    return chosen


def opened_as_chosen(records, scenario_data, origin, end_time):
    """The uses of a camera of the family opened by another device's name, where detection took it for its listed
    device by a choice: the model of the name opened, by the start of the use."""
    chosen = taken_for_devices(records, scenario_data, origin, end_time)
    uses_as, opened = {}, None
    for stamp, text in records:
        if text.startswith(OPENED_AS):
            opened = text[len(OPENED_AS):]
            continue
        if not text.startswith(IN_USE) or opened is None:
            continue
        path = text[len(IN_USE):]
        filed = [several for at, several in chosen.get(path.upper(), []) if at <= stamp]
        model = model_named(opened, scenario_data)
        if filed and filed[-1] and model in UVC:
            uses_as[stamp] = model
        opened = None
    return uses_as


def opened_under_another(records, scenario_data, origin, end_time):
    """A camera taken into use under a device's path whose camera object was opened by another device's name, where
    detection could tell which device it was."""
    faults, opened = [], None
    devices = scenario_data["devices"]
    chosen = opened_as_chosen(records, scenario_data, origin, end_time)
    for stamp, text in records:
        if text.startswith(OPENED_AS):
            opened = text[len(OPENED_AS):]
            continue
        if not text.startswith(IN_USE) or opened is None:
            continue
        index = device_of(text[len(IN_USE):])
        if index is not None and index < len(devices) and opened != listed_name(devices[index]) \
                and stamp not in chosen:
            faults.append('%s taken into use at %s, opened as "%s"' % (model_of(index), clock(stamp), opened))
        opened = None
    return faults


def camera_changes(records, scenario_data, origin):
    """The times the camera in use changed for the user: taken over by another, pulled out (when it was pulled, so that
    a removal heard late counts from there), lost."""
    changes = [stamp for stamp, _, _ in leaves(records)]
    pulled = unplug_times(scenario_data, origin)
    for start, until, index in uses(records):
        changes += [t for t in pulled.get(index, []) if t >= start and (until is None or t <= until)]
    return sorted(changes)


def ffprobe(path):
    """(error text or None, number of video packets, duration in seconds)."""
    result = subprocess.run(
        ["ffprobe", "-v", "error", "-count_packets", "-show_entries",
         "stream=codec_type,codec_name,nb_read_packets:format=duration", "-of", "json", path],
        capture_output=True, text=True)
    if result.returncode != 0 or result.stderr.strip():
        return (result.stderr.strip() or "ffprobe failed"), 0, 0.0
    probe = json.loads(result.stdout)
    videos = [s for s in probe.get("streams", []) if s.get("codec_type") == "video"]
    if len(videos) != 1 or videos[0].get("codec_name") != "h264":
        return "not one H.264 stream", 0, 0.0
    return None, int(videos[0].get("nb_read_packets", 0)), float(probe.get("format", {}).get("duration", 0.0))


def photo_checker():
    """The layout check of the live page's own test of its files."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.join(here, "..", "tests", "livepage", "check_live_file.py")
    loader_spec = importlib.util.spec_from_file_location("check_live_file", path)
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    return module


def recording_start(name):
    """The earliest time a recording named by its start (yyyyMMddhhmmss, then "_n" when taken) can have begun."""
    match = re.match(r"^(\d{14})(?:_\d+)?\.mp4$", name)
    if not match:
        return None
    return datetime.datetime.strptime(match.group(1), "%Y%m%d%H%M%S").timestamp()


def broken_files(photo_dir, changes):
    faults, counts = [], {"photos": 0, "recordings": 0}
    checker = photo_checker()
    for root, _, files in os.walk(photo_dir):
        for name in sorted(files):
            path = os.path.join(root, name)
            shown = os.path.relpath(path, photo_dir)
            if name.startswith(".") and name.endswith(".unfinished"):
                faults.append("recording never finished: %s" % shown)
                continue
            if os.path.getsize(path) == 0:
                faults.append("empty file: %s" % shown)
                continue
            if name.endswith(".png") or name.endswith("-IR.jpg"):
                counts["photos"] += 1
                with open(path, "rb") as photo:
                    data = photo.read()
                try:
                    checker.photo_layout(data, "PNG" if name.endswith(".png") else "JPEG")
                except (checker.Bad, ValueError, KeyError, IndexError, struct.error, zlib.error) as error:
                    faults.append("photo %s does not parse: %s" % (shown, error))
            elif name.endswith(".mp4"):
                counts["recordings"] += 1
                error, packets, duration = ffprobe(path)
                if error or packets == 0:
                    faults.append("recording %s is not whole: %s" % (shown, error or "no picture"))
                    continue
                faults += recording_across_changes(name, duration, changes)
            else:
                faults.append("file the program did not mean to leave: %s" % shown)
    return faults, counts


def recording_across_changes(name, duration, changes):
    # The picture runs at most as long as the recording did: the start named plus its duration is a time it still
    # ran at, give or take the second of the name.
    start = recording_start(name)
    if start is None:
        return []
    for change in changes:
        if start + 1.0 < change and start + duration > change + RECORDING_ENDS_S:
            return ["recording %s went on %.1f s past the change of camera at %s"
                    % (name, start + duration - change, clock(change))]
    return []


def clock(stamp):
    return datetime.datetime.fromtimestamp(stamp).strftime("%H:%M:%S.%f")[:-3]


def plugged_spans(scenario_data, origin, end_time):
    """(from, until, device index) of every span a device was plugged in."""
    spans, since = [], {}
    for index, entry in enumerate(scenario_data["devices"]):
        if entry.get("plugged"):
            since[index] = origin
    for event in sorted(scenario_data["events"], key=lambda event: event["at_ms"]):
        stamp = event_time(origin, event["at_ms"])
        if "plug" in event:
            since.setdefault(event["plug"], stamp)
        elif event["unplug"] in since:
            spans.append((since.pop(event["unplug"]), stamp, event["unplug"]))
    spans += [(start, end_time, index) for index, start in since.items()]
    return spans


def works(entry, missing=None):
    """Whether a camera of the scenario works: no fault of its own, not silent, its driver copy there (missing names
    the one left out of the program's folder). The VX340SE's simulator plays only its serial options; the VX320CDuo
    stalls by design."""
    if entry["model"] == "VX340SE":
        return "serial" not in entry
    return entry["model"] not in ("VX320CDuo", MODEL_OF_COPY.get(missing)) and not any(
        key in entry for key in ("stall_after_frames", "read_fails_after", "stream_start_fails", "init_fails",
                                 "open_fails"))


def left_out_of_use(records, scenario_data, origin, end_time, missing=None):
    """A camera that works plugged in while no camera is in use is taken into use: one left out for LEFT_OUT_S is a
    fault."""
    faults = []
    in_use = uses(records)
    for start, until, index in plugged_spans(scenario_data, origin, end_time):
        entry = scenario_data["devices"][index]
        if not works(entry, missing) or until - start < LEFT_OUT_S:
            continue
        # The times within the span when no camera was in use.
        free_from = start
        for use_start, use_until, _ in sorted(in_use):
            use_until = end_time if use_until is None else use_until
            if use_until <= free_from or use_start >= until:
                continue
            if use_start - free_from >= LEFT_OUT_S:
                break
            free_from = max(free_from, use_until)
        else:
            if until - free_from < LEFT_OUT_S:
                continue
        faults.append("%s plugged in at %s left out of use while no camera was in use" % (entry["model"], clock(start)))
    return faults


def working_cameras_lost(records, scenario_data, origin, missing=None):
    """A camera that works, lost from use while it stays plugged in (not as it is pulled out: its stream may fail
    before its removal is heard)."""
    faults = []
    pulled = unplug_times(scenario_data, origin)
    for stamp, why, index in leaves(records):
        if why != "Lost" or index is None or index >= len(scenario_data["devices"]):
            continue
        if not works(scenario_data["devices"][index], missing):
            continue
        if any(stamp - LOST_AS_PULLED_S <= at <= stamp + REMOVAL_REACHES_PAGE_S for at in pulled.get(index, [])):
            continue
        faults.append("%s lost at %s while plugged in" % (model_of(index), clock(stamp)))
    return faults


def check(scenario_path, log_path, photo_dir, end_time, missing=None, clock_path=None):
    with open(scenario_path) as f:
        scenario_data = json.load(f)
    CLOCK_SAMPLES[:] = read_clock(clock_path) if clock_path else []
    DEVICE_MODELS[:] = [entry["model"] for entry in scenario_data["devices"]]
    records = read_log(log_path)
    origin = events_origin(records)
    faults = []
    if origin is None:
        faults.append("the log does not say when the plug events started")
        origin = records[0][0] if records else end_time
    faults += held_removals(records, scenario_data, origin, end_time)
    faults += wrong_cameras(records)
    faults += measured_as_another(records, opened_as_chosen(records, scenario_data, origin, end_time))
    faults += probes_breaking_streams(records, [stamp for times in unplug_times(scenario_data, origin).values()
                                                for stamp in times])
    faults += waited_displacing(records)
    faults += opened_under_another(records, scenario_data, origin, end_time)
    faults += left_out_of_use(records, scenario_data, origin, end_time, missing)
    faults += working_cameras_lost(records, scenario_data, origin, missing)
    file_faults, counts = broken_files(photo_dir, camera_changes(records, scenario_data, origin))
    faults += file_faults
    resets = sum(1 for _, text in records if text == RESET)
    if resets == 0:
        faults.append("no heartbeat reset in this run")
    waits = sum(1 for _, text in records if DUO_NOT_READY in text)
    removals = sum(1 for _, why, _ in leaves(records) if why == "Removed")
    print("removals of the camera in use: %d, heartbeat resets: %d, VX320CDuo not-ready polls: %d, "
          "photos: %d, recordings: %d" % (removals, resets, waits,
                                          counts["photos"], counts["recordings"]))
    for fault in faults:
        print("FAULT: " + fault)
    return 1 if faults else 0


# ---- The user -------------------------------------------------------------------------------------------------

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
    "record": [((757, 765), (898, 910))],
    "range": [((855, 865), (898, 910))],
    "full screen": [((1148, 1160), (985, 997))],
    "palette": [((1400, 1480), (158, 168)), ((1400, 1480), (220, 560))],
    "settings": [((36, 44), (980, 988)), ((40, 380), (640, 960))],
    "measurement entry": [((36, 44), (980, 988)), ((60, 300), (757, 767)), ((300, 700), (620, 980))],
    "picture": [((600, 1000), (300, 800))],
}
WEIGHTS = {"tool bar": 8, "full screen": 3, "palette": 2, "settings": 2, "measurement entry": 2, "range": 2,
           "library page": 1, "offline page": 1, "report page": 1, "picture": 1}
OTHER_PAGES = {"library page", "offline page", "report page"}
# How long before a removal of the VX320CDuo the user starts the slow command, and how long the full-screen view
# stays open after it.
BEFORE_REMOVAL_S = 1.5
MODAL_AFTER_REMOVAL_S = (3.0, 6.0)


class User:
    def __init__(self, rng, pid):
        self.rng = rng
        self.pid = pid
        self.counts = {name: 0 for name in ACTIONS}
        self.counts.update({"escape": 0, "modal during a command before a removal": 0})

    def alive(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                return stat.read().split()[2] != "Z"
        except OSError:
            return False

    def do(self, name, origin, pause=None):
        for (x0, x1), (y0, y1) in ACTIONS[name]:
            xdotool("mousemove", origin[0] + self.rng.randint(x0, x1), origin[1] + self.rng.randint(y0, y1),
                    "click", 1)
            time.sleep(pause if pause is not None else self.rng.uniform(0.2, 0.8))
        self.counts[name] += 1

    def escape(self):
        xdotool("key", "Escape")
        self.counts["escape"] += 1

    def command_then_modal(self, origin, until):
        """A recording, the slow range command and, while the camera answers it, the full-screen view, kept open
        until the given time."""
        self.do("live page", origin, 0.3)
        if self.rng.random() < 0.7:
            self.do("record", origin, 0.3)
        # The camera takes two seconds and more to answer: the view opens well within the wait.
        self.do("range", origin, 0.3)
        self.do("full screen", origin, 0.3)
        while user_time() < until and self.alive():
            time.sleep(0.2)
        self.escape()
        self.counts["modal during a command before a removal"] += 1

    def random_action(self, origin):
        if self.rng.random() < 0.2:
            self.escape()
            return
        names = list(WEIGHTS)
        name = self.rng.choices(names, [WEIGHTS[n] for n in names])[0]
        self.do(name, origin)
        if name in OTHER_PAGES:
            # A look at another page, then back to the cameras.
            time.sleep(self.rng.uniform(0.5, 3.0))
            self.do("live page", origin)


def wait_for_origin(log_path, pid, user):
    while user.alive():
        origin = events_origin(read_log(log_path))
        if origin is not None:
            return origin
        time.sleep(0.5)
    return None


def click(seed, seconds, pid, scenario_path, log_path):
    rng = random.Random(seed + 1)
    user = User(rng, pid)
    with open(scenario_path) as f:
        scenario_data = json.load(f)
    origin = wait_for_origin(log_path, pid, user)
    if origin is None:
        return
    end = origin + seconds + 5.0
    duo_removals = sorted(unplug_times(scenario_data, origin).get(DUO, []))
    while user_time() < end and user.alive():
        window = main_window()
        if window is None:
            time.sleep(1)
            continue
        now = user_time()
        duo_removals = [t for t in duo_removals if t > now + 1.0]
        # A random action may take several seconds: the next one could overrun the removal.
        if duo_removals and duo_removals[0] - now <= BEFORE_REMOVAL_S + 8.0:
            removal = duo_removals.pop(0)
            time.sleep(max(0.0, removal - BEFORE_REMOVAL_S - user_time()))
            user.command_then_modal(window, removal + rng.uniform(*MODAL_AFTER_REMOVAL_S))
        else:
            user.random_action(window)
        time.sleep(rng.uniform(0.1, 1.5))
    # The last events have played; nothing is left open.
    for _ in range(3):
        user.escape()
        time.sleep(0.3)
    print("clicks: " + ", ".join(f"{name} {count}" for name, count in user.counts.items()))


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "generate":
        with open(sys.argv[4], "w") as out:
            json.dump(scenario(int(sys.argv[2]), int(sys.argv[3])), out, indent=1)
    elif len(sys.argv) == 3 and sys.argv[1] == "missing":
        print(missing_copy(int(sys.argv[2])) or "")
    elif len(sys.argv) == 7 and sys.argv[1] == "click":
        click(int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), sys.argv[5], sys.argv[6])
    elif len(sys.argv) == 4 and sys.argv[1] == "clock":
        sample_clock(int(sys.argv[2]), sys.argv[3])
    elif len(sys.argv) >= 6 and sys.argv[1] == "check":
        clock_path = next((arg[len("--clock="):] for arg in sys.argv[6:] if arg.startswith("--clock=")), None)
        rest = [arg for arg in sys.argv[6:] if not arg.startswith("--clock=")]
        if len(rest) > 1:
            print(__doc__)
            sys.exit(2)
        sys.exit(check(sys.argv[2], sys.argv[3], sys.argv[4], float(sys.argv[5]), rest[0] if rest else None,
                       clock_path))
    else:
        print(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
