#!/usr/bin/env python3
"""Writes the table of qelErrorDB from the [MS-ERREF] tables in a Samba source release."""

import argparse
import csv
import hashlib
import lzma
import re
import sys
import tarfile
import zlib
from pathlib import Path, PurePosixPath

HERE = Path(__file__).resolve().parent
SEPARATOR = ":##:"

# Of the listing of revision 20150630, the one that the banner names.
DIGEST = "a32b58872913b73b6fbfeb9e5e6ff285747c0d1de68bfb2f113d3520bcbafc9f"

TABLE_FOLDER = "libcli/util"
WIN32 = "werror_err_table.txt"
NTSTATUS = "ntstatus_err_table.txt"
HRESULT = "hresult_err_table.txt"
# Before Samba 4.20 the HRESULT table exists only as C source.
HRESULT_ROWS = "hresult.c"
HRESULT_CODES = "hresult.h"
TABLE_FILES = (WIN32, NTSTATUS, HRESULT, HRESULT_ROWS, HRESULT_CODES)

# The values of an NTSTATUS's severity field and one bug check, which no table lists.
EXTRA_ROWS = [
    ("0x0", "STATUS_SEVERITY_SUCCESS", "Success"),
    ("0x1", "STATUS_SEVERITY_INFORMATIONAL", "Informational"),
    ("0x2", "STATUS_SEVERITY_WARNING", "Warning"),
    ("0x3", "STATUS_SEVERITY_ERROR", "Error"),
    (
        "0xDEADDEAD",
        "MANUALLY_INITIATED_CRASH1",
        " This indicates that the user deliberately initiated a crash dump"
        " from either the kernel debugger or the keyboard.",
    ),
]

ADVICE = """\
Set -DZEMBRIK_SAMBA to an intact Samba source archive or folder (4.17.12 and 4.22.11 are known
to work), or leave it empty to have the tables fetched. To fetch them anew, delete build/samba."""


class SourceError(Exception):
    """The Samba source does not give the catalogue."""


def read_archive(archive):
    files = {}
    with tarfile.open(archive) as tar:
        for member in tar:
            path = PurePosixPath(member.name)
            if member.isfile() and path.name in TABLE_FILES and path.parent.match(TABLE_FOLDER):
                files[path.name] = tar.extractfile(member).read()
    return files


def read_folder(folder):
    paths = (folder / TABLE_FOLDER / name for name in TABLE_FILES)
    return {path.name: path.read_bytes() for path in paths if path.is_file()}


def read_source(source):
    """Returns the texts of the table files in a Samba archive or folder, by file name."""
    try:
        files = read_folder(source) if source.is_dir() else read_archive(source)
        texts = {name: data.decode("utf-8") for name, data in files.items()}
    except (OSError, EOFError, UnicodeError, tarfile.TarError, lzma.LZMAError, zlib.error) as error:
        raise SourceError(f"it cannot be read: {error}") from error

    hresult_files = [HRESULT_ROWS, HRESULT_CODES] if is_old_layout(texts) else [HRESULT]
    for name in [WIN32, NTSTATUS, *hresult_files]:
        if name not in texts:
            raise SourceError(f"it has no {TABLE_FOLDER}/{name}")
    return texts


def is_old_layout(texts):
    return HRESULT not in texts and HRESULT_ROWS in texts


def parse_text_table(file_name, text):
    """Yields (code, name, message) for each row below the line of "=" signs."""
    lines = "\n".join(filter(None, (line.strip() for line in text.split("\n"))))
    _, *body = re.split(r"^=+$", lines, maxsplit=1, flags=re.MULTILINE)
    if not body:
        raise SourceError(f'{file_name} has no line of "=" signs')
    _, *fields = re.split(r"^0x([0-9A-Fa-f]{8})$", body[0], flags=re.MULTILINE)
    for digits, rest in zip(fields[::2], fields[1::2]):
        name, *message = rest.strip().split("\n")
        if not message:
            raise SourceError(f"the row 0x{digits} of {file_name} is cut short")
        yield "0x" + digits.upper(), name, " ".join(message)


def parse_c_table(rows, codes):
    """Yields (code, name, message) for each row of the HRESULT table in its C form."""
    digits = dict(re.findall(r"#define HRES_(\w+)\s+HRES_ERROR\(0x([0-9A-Fa-f]{8})\)", codes))
    for name, literal in re.findall(r'"HRES_(\w+)",\s*"((?:[^"\\]|\\.)*)"', rows):
        if name not in digits:
            raise SourceError(f"{HRESULT_CODES} has no code for {name}")
        yield "0x" + digits[name].upper(), name, re.sub(r"\\(.)", r"\1", literal).strip()


def parse_tables(texts):
    for name in (WIN32, NTSTATUS):
        yield from parse_text_table(name, texts[name])
    if is_old_layout(texts):
        yield from parse_c_table(texts[HRESULT_ROWS], texts[HRESULT_CODES])
    else:
        yield from parse_text_table(HRESULT, texts[HRESULT])


def read_list(name):
    with open(HERE / name, encoding="utf-8", newline="") as file:
        return list(csv.reader(file, delimiter="\t", quoting=csv.QUOTE_NONE))[1:]


def restore_revision(rows, later_rows, later_wording):
    """Yields the rows without those added since our revision, and in its wording."""
    added = {(code, name) for code, name in later_rows}
    changes = {}
    for code, name, later, earlier in later_wording:
        changes.setdefault((code, name), []).append((later, earlier))

    for code, name, message in rows:
        if (code, name) not in added:
            for later, earlier in changes.get((code, name), []):
                message = message.replace(later, earlier)
            yield code, name, message


def format_entry(code, name, message):
    # Names are searched in upper case, so one in mixed case can be found only in the message.
    if name != name.upper():
        name, message = "", f"{name} {message}"
    return SEPARATOR.join((code, name, message))


def make_entries(source):
    """Returns the entry texts in the order of their UTF-16 code units."""
    rows = restore_revision(
        parse_tables(read_source(source)),
        read_list("later-rows.tsv"),
        read_list("later-wording.tsv"),
    )
    entries = (format_entry(*row) for row in [*rows, *EXTRA_ROWS])
    return sorted(entries, key=lambda entry: entry.encode("utf-16-be"))


def format_listing(entries):
    return "".join(entry + "\n" for entry in entries)


def check_digest(entries):
    digest = hashlib.sha256(format_listing(entries).encode("utf-8")).hexdigest()
    if digest != DIGEST:
        raise SourceError(
            f"its tables are cut or of an unknown revision: the {len(entries)} entries"
            f" have the SHA-256\n  {digest}, not\n  {DIGEST}"
        )


def format_literal(entry):
    quoted = re.sub(r'["\\]', r"\\\g<0>", entry)
    # Plain ASCII reads the same whatever character set a compiler assumes.
    return 'u"' + re.sub(r"[^ -~]", lambda found: f"\\U{ord(found[0]):08X}", quoted) + '"sv'


def format_table(entries):
    literals = "".join(f"    {format_literal(entry)},\n" for entry in entries)
    return f"""\
// Generated by catalogue/generate.py from the [MS-ERREF] tables in Samba's source. Do not edit.

#include "catalogue/qelErrorDB.h"

using namespace std::string_view_literals;

static constexpr CatalogueEntry Entries[] = {{
{literals}}};

constinit const std::span<const CatalogueEntry> ErrorCatalogue = Entries;
"""


def write_whole(path, text):
    """Writes a file so that an interruption cannot leave half of it under its name."""
    draft = path.with_name(path.name + ".part")
    draft.write_bytes(text.encode("utf-8"))
    draft.replace(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="a Samba source archive or folder")
    parser.add_argument("table", type=Path, help="the C++ file to write")
    parser.add_argument("listing", type=Path, help="the text file to write, an entry a line")
    arguments = parser.parse_args()

    try:
        entries = make_entries(arguments.source)
        check_digest(entries)
    except SourceError as error:
        sys.exit(f"Cannot make the catalogue from {arguments.source}: {error}\n{ADVICE}")
    write_whole(arguments.listing, format_listing(entries))
    write_whole(arguments.table, format_table(entries))


if __name__ == "__main__":
    main()
