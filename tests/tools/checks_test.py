#!/usr/bin/env python3
"""The source checks of tools/ on small planted trees: each fires on its fault and stays quiet on clean code."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

TOOLS = pathlib.Path(__file__).resolve().parent.parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
from check_lines import LONG_KEPT  # noqa: E402

KEPT = "engine/display/BitmapData"
KEPT_AT = LONG_KEPT[KEPT]


def run(tool, files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            path = pathlib.Path(root) / rel
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(TOOLS / tool), root], capture_output=True, text=True)
        return done.returncode, done.stdout


class CheckKeysTest(unittest.TestCase):
    OWNER = 'inline constexpr std::string_view kPicOk = "art/ok.png";\n'

    def test_a_string_declared_twice_is_named_wherever_its_declarator_stands(self):
        seconds = {
            "alone": 'inline constexpr std::string_view kTick = "art/ok.png";\n',
            "second of a line": 'constexpr std::string_view kA = "a", kTick = "art/ok.png";\n',
            "next line": 'constexpr std::string_view kA = "a",\n    kTick = "art/ok.png";\n',
            "its own line": 'inline constexpr const char* kTick =\n    "art/ok.png";\n',
            "a key with its default": 'inline constexpr Integer kTick{"art/ok.png", 15};\n',
        }
        for case, second in seconds.items():
            with self.subTest(case):
                code, out = run("check_keys.py", {"game/a/Keys.h": self.OWNER, "game/b/Keys.h": second})
                self.assertEqual(code, 1, out)
                self.assertIn('"art/ok.png" is declared 2 times', out)
                self.assertIn("game/b/Keys.h:" + str(1 + second[:second.index("kTick")].count("\n")), out)

    def test_uses_log_lines_and_functions_pass(self):
        clean = {
            "game/a/Keys.h": self.OWNER + 'inline constexpr std::string_view kLogDone = "完成";\n',
            "game/b/Keys.h": ("inline constexpr std::string_view kTick = ::a::kPicOk;\n"
                              'inline constexpr std::string_view kLogDone = "完成";\n'
                              'constexpr int width(int n) { const char* s = "art/ok.png"; return n; }\n'),
        }
        self.assertEqual(run("check_keys.py", clean), (0, ""))


class CheckLinesTest(unittest.TestCase):
    def test_a_source_with_its_header_over_the_bound_fails_and_a_kept_file_under_it_must_leave_the_list(self):
        code, out = run("check_lines.py", {"game/x/Long.cpp": "\n" * 500, "game/x/Long.h": "\n" * 301,
                                           "game/x/Short.cpp": "\n" * 800, "tests/x/HugeTest.cpp": "\n" * 2000,
                                           KEPT + ".cpp": "\n" * 10})
        self.assertEqual(code, 1)
        self.assertEqual(out.splitlines()[0],
                         "game/x/Long: 801 lines with its header and sources, over 800: split it along what it does")
        self.assertIn(f"{KEPT}: listed in LONG_KEPT but 10 lines: take it off the list", out)
        self.assertNotIn("Short", out)
        self.assertNotIn("HugeTest", out)

    def test_a_class_counts_its_unheaded_sources_and_a_kept_one_holds_its_length(self):
        code, out = run("check_lines.py", {"game/x/Split.h": "\n" * 300, "game/x/Split.cpp": "\n" * 300,
                                           "game/x/SplitMore.cpp": "\n" * 201,
                                           "game/x/SplitPart.h": "\n" * 400, "game/x/SplitPart.cpp": "\n" * 400,
                                           KEPT + ".cpp": "\n" * (KEPT_AT + 1)})
        self.assertEqual(code, 1)
        self.assertIn("game/x/Split: 801 lines with its header and sources, over 800", out)
        self.assertNotIn("SplitPart", out)  # a file with its own header is a class of its own
        self.assertIn(f"{KEPT}: {KEPT_AT + 1} lines, over the {KEPT_AT} it was kept at", out)


if __name__ == "__main__":
    unittest.main()
