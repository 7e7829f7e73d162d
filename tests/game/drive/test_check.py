"""The failing diff of a replay: a long run of one repeated event must not hide the first
difference that matters."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check  # noqa: E402


def lucky(start, step, count):
    return [f'  {start + i * step:.3f} log "Lucky......."' for i in range(count)]


class FailingDiff(unittest.TestCase):
    def differences(self, kept, made):
        with tempfile.TemporaryDirectory() as folder:
            script = os.path.join(folder, "fruit-to-the-end.txt")
            with open(check.trace_path(script), "w") as f:
                f.write("\n".join(check.header(script) + kept) + "\n")
            return check.differences(script, made)

    def test_a_run_of_one_event_is_one_line_and_the_real_difference_shows(self):
        before = ["wait 5 -- 5.000 Phase2_fruitsColllection"]
        kept = before + lucky(0.05, 0.05, 100) + ['  5.000 effect "catch.mp3" id=3']
        made = before + lucky(0.05, 0.06, 80) + ['  4.900 effect "bomb blast.mp3" id=3']
        shown = self.differences(kept, made)
        self.assertIn('-  0.050..5.000 log "Lucky......." (100 lines)', shown)
        self.assertIn('+  0.050..4.790 log "Lucky......." (80 lines)', shown)
        self.assertIn('+  4.900 effect "bomb blast.mp3" id=3', shown)
        self.assertLess(len(shown), 15)
        self.assertEqual(
            shown[0], "the run differs from fruit-to-the-end.trace at its line 5"
        )

    def test_lines_that_differ_in_more_than_their_time_stay_apart(self):
        lines = [
            '  1.000 effect "a.mp3" id=1',
            '  1.000 effect "a.mp3" id=2',
            "wait 1 -- 2.000 X",
        ]
        self.assertEqual(check.grouped(lines), lines)
        self.assertEqual(
            check.grouped(["wait 1 -- 1.000 X", "wait 1 -- 2.000 X"]),
            ["wait 1 -- 1.000 X", "wait 1 -- 2.000 X"],
        )


class Recording(unittest.TestCase):
    def test_a_run_that_does_not_reach_its_end_leaves_the_replay_as_it_was(self):
        with tempfile.TemporaryDirectory() as folder:
            script = os.path.join(folder, "fruit-to-the-end.txt")
            with open(script, "w") as f:
                f.write("wait 1\n")
            with open(check.trace_path(script), "w") as f:
                f.write("reviewed\n")
            sys.argv = ["check.py", "--record", "/bin/true", script]  # answers nothing
            with contextlib.redirect_stdout(io.StringIO()) as printed:
                self.assertEqual(check.main(), 1)
            with open(check.trace_path(script)) as f:
                self.assertEqual(f.read(), "reviewed\n")
            self.assertIn(
                "fruit-to-the-end.trace is left as it was", printed.getvalue()
            )


if __name__ == "__main__":
    unittest.main()
