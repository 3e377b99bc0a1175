"""The camera soak's checks of what the user sees, on logs and scenarios made for each case: a VX310 (device 0, plugged
in from the start) records while a VX320CDuo (device 6) is plugged in beside it."""
import datetime
import importlib.util
import os
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOAK_SCRIPT = importlib.util.spec_from_file_location("soak_cameras", os.path.join(HERE, "..", "..", "scripts",
                                                                                    "soak-cameras.py"))
soak = importlib.util.module_from_spec(SOAK_SCRIPT)
SOAK_SCRIPT.loader.exec_module(soak)

ORIGIN = datetime.datetime(2026, 1, 5, 10, 0, 0).timestamp()
VX310_PATH = r"\\?\USB#VID_0BDA&PID_5830#SIM-1#{A5DCBF10-6530-11D2-901F-00C04FB951ED}"
VX310PLUS_PATH = r"\\?\USB#VID_0BDA&PID_5830#SIM-2#{A5DCBF10-6530-11D2-901F-00C04FB951ED}"
SECOND_VX310_PATH = r"\\?\USB#VID_0BDA&PID_5830#SIM-8#{A5DCBF10-6530-11D2-901F-00C04FB951ED}"
DUO_PATH = r"\\?\USB#VID_2BDF&PID_0102&MI_00#SIM-7&1&0000#{65E8773D-8F56-11D0-A3B9-00A0C9223196}"


def scenario(events):
    devices = [{"model": model, "plugged": index == 0} for index, model in enumerate(soak.MODELS)]
    return {"devices": devices, "events": events}


def pulled(path):
    return soak.DETECTION_REMOVAL + path


def plugged(path):
    return soak.DETECTION_ARRIVALS[1] + path


def records(lines):
    """Log records at seconds after the origin."""
    return [(ORIGIN, soak.EVENTS_START)] + [(ORIGIN + at, text) for at, text in lines]


# A recording of the VX310 from 5 s after the origin, named by its start.
RECORDING = datetime.datetime.fromtimestamp(ORIGIN + 5).strftime("%Y%m%d%H%M%S") + ".mp4"


class SoakChecksTest(unittest.TestCase):
    def faults(self, events, lines, recorded_until=25.0):
        data = scenario(events)
        log = records(lines)
        found = soak.held_removals(log, data, ORIGIN, ORIGIN + 60) + soak.wrong_cameras(log)
        found += soak.recording_across_changes(RECORDING, recorded_until - 5, soak.camera_changes(log, data, ORIGIN))
        return found

    def test_open_beside_is_no_change(self):
        # The Duo opens beside the recording VX310 from 10 s to 24 s and takes over then: the recording went on
        # through the open, which is right.
        self.assertEqual(self.faults([{"at_ms": 9000, "plug": 6}], [
            (1, soak.IN_USE + VX310_PATH),
            (9, plugged(DUO_PATH)),
            (24.5, "the camera in use leaves (Replaced): " + VX310_PATH),
            (24.5, soak.IN_USE + DUO_PATH),
        ], recorded_until=24.5), [])

    def test_recording_past_the_takeover(self):
        self.assertEqual(len(self.faults([{"at_ms": 9000, "plug": 6}], [
            (1, soak.IN_USE + VX310_PATH),
            (9, plugged(DUO_PATH)),
            (12, "the camera in use leaves (Replaced): " + VX310_PATH),
            (12, soak.IN_USE + DUO_PATH),
        ])), 1)

    def test_camera_still_plugged_closed_as_pulled_out(self):
        # The Duo is pulled out during its open, and the removal reaches the recording VX310.
        faults = self.faults([{"at_ms": 9000, "plug": 6}, {"at_ms": 12000, "unplug": 6}], [
            (1, soak.IN_USE + VX310_PATH),
            (9, plugged(DUO_PATH)),
            (12, pulled(DUO_PATH)),
            (12.1, "the camera in use leaves (Removed): " + VX310_PATH),
        ])
        self.assertIn("VX310 closed at", " ".join(faults))

    def test_camera_pulled_out_taken_into_use(self):
        faults = self.faults([{"at_ms": 9000, "plug": 6}, {"at_ms": 12000, "unplug": 6}], [
            (1, soak.IN_USE + VX310_PATH),
            (9, plugged(DUO_PATH)),
            (12, pulled(DUO_PATH)),
            (15, "the camera in use leaves (Replaced): " + VX310_PATH),
            (15, soak.IN_USE + DUO_PATH),
        ])
        self.assertIn("VX320CDuo taken into use", " ".join(faults))

    def test_removal_of_the_camera_in_use(self):
        cases = {
            # Reaches the page at once: nothing to say.
            0.1: [],
            # Held while the Duo opens beside it, and the recording with it.
            8.0: ["reached the page 8.0 s later", "went on 8.0 s past"],
        }
        for late, expected in cases.items():
            with self.subTest(late=late):
                faults = " ".join(self.faults([{"at_ms": 9000, "plug": 6}, {"at_ms": 12000, "unplug": 0}], [
                    (1, soak.IN_USE + VX310_PATH),
                    (9, plugged(DUO_PATH)),
                    (12, pulled(VX310_PATH)),
                    (12 + late, "the camera in use leaves (Removed): " + VX310_PATH),
                ], recorded_until=12 + late))
                for text in expected:
                    self.assertIn(text, faults)
                if not expected:
                    self.assertEqual(faults, "")

    def test_removal_after_the_wall_clock_jumped(self):
        # The wall clock jumps 13 s ahead 10 s into the run (the machine paused, or its clock set), while the program
        # plays the events on its monotonic clock: the VX310 pulled out 12 s after the start is heard at 25 s on the
        # wall clock. Its leave-taking at once is in time, one 8 s later is still late.
        jump = [(ORIGIN + at, 1000.0 + at) for at in (-1.0, 0.0, 5.0, 9.5)]
        jump += [(ORIGIN + 13 + at, 1000.0 + at) for at in (10.0, 15.0, 30.0)]
        for late, expected in ((0.1, ""), (8.0, "reached the page 8.0 s later")):
            with self.subTest(late=late):
                soak.CLOCK_SAMPLES[:] = jump
                try:
                    faults = " ".join(self.faults([{"at_ms": 12000, "unplug": 0}], [
                        (1, soak.IN_USE + VX310_PATH),
                        (25, pulled(VX310_PATH)),
                        (25 + late, "the camera in use leaves (Removed): " + VX310_PATH),
                    ], recorded_until=25 + late))
                finally:
                    soak.CLOCK_SAMPLES[:] = []
                self.assertIn(expected, faults)
                if not expected:
                    self.assertEqual(faults, "")

    def test_any_leave_taking_of_a_camera_pulled_out(self):
        # Replaced by one plugged in just before, or lost as its stream failed first: the camera left the page in time.
        for why in ("Replaced", "Lost"):
            with self.subTest(why=why):
                self.assertEqual(self.faults([{"at_ms": 12000, "unplug": 0}], [
                    (1, soak.IN_USE + VX310_PATH),
                    (12.6, "the camera in use leaves (%s): %s" % (why, VX310_PATH)),
                ], recorded_until=12.6), [])

    def test_camera_in_use_measured_as_another(self):
        log = records([
            (1, soak.IN_USE + VX310_PATH),
            (9, plugged(DUO_PATH)),
            (10, "the live view measures frames as type 7"),
        ])
        self.assertIn("VX310 in use measured as type 7", " ".join(soak.measured_as_another(log)))
        self.assertEqual(soak.measured_as_another(records([
            (1, "the live view measures frames as type 3"),
            (1.5, soak.IN_USE + VX310_PATH),
            (9, "the camera in use leaves (Replaced): " + VX310_PATH),
            (9, soak.IN_USE + DUO_PATH),
            (9, "the live view measures frames as type 7"),
        ])), [])

    def test_stream_stopped_by_a_probe(self):
        log = records([
            (1, soak.IN_USE + VX310_PATH),
            (9, soak.DETECTION_ARRIVALS[0] + VX310PLUS_PATH),
            (9, soak.PROBE),
            (9.001, "CameraUvcThread::slot_startCameraStreaming uvc_frame_get failed:-8"),
        ])
        self.assertEqual(len(soak.probes_breaking_streams(log)), 1)
        # The camera in use pulled out just after the probe stops its own stream, and so do one pulled out while it
        # opens beside the camera in use and one closed for the camera probed, which shares its drivers.
        for gone in ("the camera in use leaves (Removed): " + VX310_PATH, pulled(SECOND_VX310_PATH),
                     soak.CLOSED_FOR_PLUG_IN + ", which takes its place with its first picture: " + SECOND_VX310_PATH):
            with self.subTest(gone=gone):
                self.assertEqual(soak.probes_breaking_streams(records([
                    (1, soak.IN_USE + VX310_PATH),
                    (9, soak.PROBE),
                    (9.4, gone),
                    (9.401, "CameraUvcThread::slot_startCameraStreaming uvc_frame_get failed:-8"),
                ])), [])
        # A camera opening beside pulled out: detection lists the devices again before it logs the removal, and the
        # camera's stream stops meanwhile.
        self.assertEqual(soak.probes_breaking_streams(records([
            (1, soak.IN_USE + VX310_PATH),
            (9, soak.PROBE),
            (9.003, "CameraUvcThread::slot_startCameraStreaming uvc_frame_get failed:-8"),
            (9.017, pulled(SECOND_VX310_PATH)),
        ]), [soak.event_time(ORIGIN, 8993)]), [])

    def test_camera_that_waited_displacing_a_later_one(self):
        lines = [
            (1, soak.IN_USE + VX310_PATH),
            (5, soak.DETECTION_ARRIVALS[0] + SECOND_VX310_PATH),
            (5, "the camera waits (not told apart from one in use): " + SECOND_VX310_PATH),
            (8, plugged(DUO_PATH)),
            (10, "the camera in use leaves (Replaced): " + VX310_PATH),
            (10, soak.IN_USE + DUO_PATH),
            (20, "the camera in use leaves (Replaced): " + DUO_PATH),
            (20, soak.IN_USE + SECOND_VX310_PATH),
        ]
        self.assertIn("VX310, which waited, displaced VX320CDuo", " ".join(soak.waited_displacing(records(lines))))
        # Taking the place of one plugged in before it is the plug-in's right.
        self.assertEqual(soak.waited_displacing(records(lines[:3] + [
            (20, "the camera in use leaves (Replaced): " + VX310_PATH),
            (20, soak.IN_USE + SECOND_VX310_PATH),
        ])), [])

    def test_camera_opened_under_another_path(self):
        data = scenario([])
        # Each opened by its own device's name: the family's by their driver's, the Duo's by its capture description;
        # the second VX310 has the first one's name.
        self.assertEqual(soak.opened_under_another(records([
            (1, soak.OPENED_AS + "VX310 Thermal Camera"),
            (1.5, soak.IN_USE + VX310_PATH),
            (9, soak.OPENED_AS + "video=VX320CDuo Thermal Camera"),
            (9.5, soak.IN_USE + DUO_PATH),
            (12, soak.OPENED_AS + "VX310 Thermal Camera"),
            (12.5, soak.IN_USE + SECOND_VX310_PATH),
        ]), data, ORIGIN, ORIGIN + 60), [])
        # A camera plugged in beside while the VX310 opens: the VX310 is taken into use by its own name.
        self.assertEqual(soak.opened_under_another(records([
            (1, "OpenCamera in, camera name is VX310 Thermal Camera"),
            (1.2, plugged(DUO_PATH)),
            (1.2, "OpenCamera in, camera name is video=VX320CDuo Thermal Camera"),
            (1.5, soak.OPENED_AS + "VX310 Thermal Camera"),
            (1.5, soak.IN_USE + VX310_PATH),
        ]), data, ORIGIN, ORIGIN + 60), [])
        # Another device's name, or none: the camera in use is not the device of its path.
        for name in ("VX310 Thermal Camera", ""):
            with self.subTest(name=name):
                faults = soak.opened_under_another(records([
                    (9, soak.OPENED_AS + name),
                    (9.5, soak.IN_USE + VX310PLUS_PATH),
                ]), data, ORIGIN, ORIGIN + 60)
                self.assertEqual(len(faults), 1)
                self.assertIn('VX310Plus taken into use at', faults[0])

    def test_camera_opened_as_one_of_several_not_known(self):
        # The VX310Plus is plugged in beside the VX310 before either was known by its serial number: detection takes it
        # for the first of the two listed devices, which is the VX310's. Nothing the program sees tells which device is
        # plugged in as which path: the VX310 opened under the VX310Plus's path, and measured as a VX310, is its choice.
        # Where the choice was between two, or where it says so of a camera plugged in alone, it is a fault.
        known = "the camera plugged in as %s is taken for the listed device of serial number P200012503150042" \
            % VX310PLUS_PATH
        several = ", one of 2 listed devices not known yet: which one it is cannot be told"
        after_choice = ", told apart from cameras taken by a choice: which one it is cannot be told"
        cases = [("chosen among two", [{"at_ms": 5000, "plug": 1}], several, 0),
                 ("told apart from one chosen", [{"at_ms": 5000, "plug": 1}], after_choice, 0),
                 ("told apart", [{"at_ms": 5000, "plug": 1}], "", 1),
                 ("said to be chosen while alone", [{"at_ms": 5000, "plug": 1}, {"at_ms": 5500, "unplug": 0}],
                  several, 1)]
        for name, events, said, expected in cases:
            with self.subTest(name=name):
                data = scenario(events)
                log = records([
                    (6, known + said),
                    (7, soak.OPENED_AS + "VX310 Thermal Camera"),
                    (7.5, soak.IN_USE + VX310PLUS_PATH),
                    (8, "the live view measures frames as type 3"),
                ])
                opened_as = soak.opened_as_chosen(log, data, ORIGIN, ORIGIN + 60)
                self.assertEqual(len(soak.opened_under_another(log, data, ORIGIN, ORIGIN + 60)), expected)
                self.assertEqual(len(soak.measured_as_another(log, opened_as)), expected)

    def test_working_camera_left_out_of_use(self):
        # The VX310Plus, with no fault of its own, is plugged in for 58 s while no camera is in use: a fault, unless its
        # driver copy was left out of the program's folder, which no camera of its model opens without.
        data = scenario([{"at_ms": 1000, "unplug": 0}, {"at_ms": 2000, "plug": 1}])
        for missing, expected in ((None, 1), ("dll_x310", 1), ("dll_x310p", 0)):
            with self.subTest(missing=missing):
                faults = soak.left_out_of_use(records([]), data, ORIGIN, ORIGIN + 60, missing)
                self.assertEqual(len(faults), expected)

    def test_working_camera_lost(self):
        # The VX310 in use is lost 12 s after the start: a fault, unless it was pulled out about then, or has a fault
        # of its own.
        cases = [("plugged in", [], {}, 1),
                 ("pulled out as it was lost", [{"at_ms": 12300, "unplug": 0}], {}, 0),
                 ("pulled out just before", [{"at_ms": 11500, "unplug": 0}], {}, 0),
                 ("pulled out long after", [{"at_ms": 30000, "unplug": 0}], {}, 1),
                 ("stalling", [], {"stall_after_frames": 100}, 0)]
        for name, events, faults_of_its_own, expected in cases:
            with self.subTest(name=name):
                data = scenario(events)
                data["devices"][0].update(faults_of_its_own)
                log = records([
                    (1, soak.IN_USE + VX310_PATH),
                    (12, "the camera in use leaves (Lost): " + VX310_PATH),
                ])
                self.assertEqual(len(soak.working_cameras_lost(log, data, ORIGIN)), expected)
        # The VX340SE's simulator plays its serial options only.
        self.assertTrue(soak.works({"model": "VX340SE", "stall_after_frames": 100, "stall_ms": 3000}))
        self.assertFalse(soak.works({"model": "VX340SE", "serial": {"capture_frames": 0, "silent": True}}))


if __name__ == "__main__":
    unittest.main()
