"""Tests of the fetching of the tables that need no network; every clean build does the rest."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import fetch


class FetchTest(unittest.TestCase):
    def test_both_formats_of_sources_list_are_turned_to_source_packages(self):
        cases = {
            "# deb a\ndeb [signed-by=k] file:/deb s main\ndeb-src b\n": (
                "# deb a\ndeb-src [signed-by=k] file:/deb s main\ndeb-src b\n"
            ),
            "Types: deb\nURIs: file:/deb\n\ntypes: deb deb-src\n": (
                "Types: deb-src\nURIs: file:/deb\n\nTypes: deb-src\n"
            ),
        }
        for sources, expected in cases.items():
            self.assertEqual(fetch.for_source_packages(sources), expected)

    def test_apt_is_needed_only_until_the_folder_exists(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name) / "samba"
            command = [sys.executable, "-B", fetch.__file__, folder]
            without_apt = os.environ | {"PATH": name}

            result = subprocess.run(command, env=without_apt, capture_output=True, text=True)
            self.assertEqual(result.returncode, 1)
            self.assertIn("-DZEMBRIK_SAMBA", result.stderr)
            self.assertEqual(os.listdir(name), [])

            folder.mkdir()
            self.assertEqual(subprocess.run(command, env=without_apt).returncode, 0)


if __name__ == "__main__":
    unittest.main()
