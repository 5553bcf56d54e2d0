"""Tests of the catalogue's generator, on made-up tables."""

import subprocess
import sys
import tarfile
import tempfile
import unittest
from pathlib import Path

import generate

PREAMBLE = "A notice.\n\n0x00000009\n\nNOT_A_ROW\n\nStill the notice.\n\n=====\n\n"
COMMON = {
    "werror_err_table.txt": PREAMBLE
    + "0x0000002a\n\nTEA_COLD\n\t\n\n  The tea  is cold. \n\n0x2A cups—all of them.\n\n"
    + "0x00000007\n\nTEA_Mixed\n\nMilk first.\n\n"
    + "0x00000000\n\nNERR_Success\n\nOn the list of later rows.\n",
    "ntstatus_err_table.txt": PREAMBLE
    + "0x0000002A\r\n\r\nTEA\r\n\r\nIt might brew.\r\n"
    + "0xC000005F\n\nSTATUS_NO_SUCH_LOGON_SESSION\n\nIt might boil over.",
}
NEW_LAYOUT = COMMON | {
    "hresult_err_table.txt": PREAMBLE + '0x8000000B\n\nE_POT\n\nNo "pot" in \\new.\n',
}
OLD_LAYOUT = COMMON | {
    "hresult.h": "#define HRES_ERROR(x) (x)\n#define HRES_E_POT\t  HRES_ERROR(0x8000000b)\n",
    "hresult.c": '{\n\tHRES_E_POT,\n\t"HRES_E_POT",\n\t"No \\"pot\\" in \\\\new. "\n},\n',
}
ENTRIES = [
    "0x00000007:##::##:TEA_Mixed Milk first.",
    "0x0000002A:##:TEA:##:It might brew.",
    "0x0000002A:##:TEA_COLD:##:The tea  is cold. 0x2A cups—all of them.",
    "0x0:##:STATUS_SEVERITY_SUCCESS:##:Success",
    "0x1:##:STATUS_SEVERITY_INFORMATIONAL:##:Informational",
    "0x2:##:STATUS_SEVERITY_WARNING:##:Warning",
    "0x3:##:STATUS_SEVERITY_ERROR:##:Error",
    '0x8000000B:##:E_POT:##:No "pot" in \\new.',
    "0xC000005F:##:STATUS_NO_SUCH_LOGON_SESSION:##:It may boil over.",
]


class GenerateTest(unittest.TestCase):
    def new_folder(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        return Path(folder.name)

    def folder_of(self, files):
        folder = self.new_folder()
        (folder / "libcli/util").mkdir(parents=True)
        for name, text in files.items():
            (folder / "libcli/util" / name).write_bytes(text.encode("utf-8"))
        return folder

    def archive_of(self, files):
        archive = self.new_folder() / "samba.tar.xz"
        with tarfile.open(archive, "w:xz") as tar:
            tar.add(self.folder_of(files), "samba-1.0")
            tar.add(__file__, "samba-1.0/elsewhere/werror_err_table.txt")
        return archive

    def test_both_layouts_give_the_same_entries_from_a_folder_or_an_archive(self):
        for layout in (NEW_LAYOUT, OLD_LAYOUT):
            for source in (self.folder_of(layout), self.archive_of(layout)):
                with self.subTest(files=list(layout), source=source.name):
                    *entries, last = generate.make_entries(source)
                    self.assertEqual(entries, ENTRIES)
                    self.assertTrue(last.startswith("0xDEADDEAD:##:"))

    def test_wording_changes_apply_in_order_to_every_occurrence_in_their_row(self):
        rows = [("0x1", "A", "a b a"), ("0x1", "B", "a"), ("0x2", "A", "a")]
        wording = [("0x1", "A", "a", "c"), ("0x1", "A", "absent", "x"), ("0x1", "A", "c b", "d")]
        restored = generate.restore_revision(rows, [], wording)
        self.assertEqual([message for _, _, message in restored], ["d c", "a", "a"])

    def test_a_wrong_source_is_refused_with_advice_and_nothing_is_written(self):
        def changed(layout, name, text):
            return self.folder_of(layout | {name: text})

        cut_archive = self.archive_of(NEW_LAYOUT)
        cut_archive.write_bytes(cut_archive.read_bytes()[:-200])
        cases = [
            (self.new_folder() / "absent", "cannot be read"),
            (Path(__file__), "cannot be read"),
            (cut_archive, "cannot be read"),
            (self.new_folder(), "has no libcli/util/werror_err_table.txt"),
            (self.folder_of(COMMON), "has no libcli/util/hresult_err_table.txt"),
            (changed(COMMON, "hresult.c", ""), "has no libcli/util/hresult.h"),
            (changed(OLD_LAYOUT, "hresult.h", ""), "has no code for E_POT"),
            (changed(COMMON, "hresult_err_table.txt", "A not"), 'has no line of "=" signs'),
            (changed(COMMON, "hresult_err_table.txt", "==\n0x00000001\nE_P"), "is cut short"),
            (self.folder_of(NEW_LAYOUT), "the 10 entries have the SHA-256"),
        ]
        for source, complaint in cases:
            with self.subTest(complaint=complaint, source=source.name):
                out = self.new_folder()
                command = [sys.executable, generate.__file__, source, out / "a.cpp", out / "a.txt"]
                result = subprocess.run(command, capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertIn(complaint, result.stderr)
                self.assertIn("-DZEMBRIK_SAMBA", result.stderr)
                self.assertEqual(list(out.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
