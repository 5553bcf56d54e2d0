#!/usr/bin/env python3
"""Fetches Samba's source package with apt and keeps its [MS-ERREF] tables in a folder.

Apt works on private copies of the machine's sources lists, so this needs no privileges and
changes nothing on the system.
"""

import argparse
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

import generate

ADVICE = """\
Check the network and apt's sources, or set -DZEMBRIK_SAMBA to a Samba source archive or folder
that you already have."""


def system_sources():
    """Returns the files in which this machine names its package repositories."""
    query = ["apt-config", "shell", "LIST", "Dir::Etc::sourcelist/f"]
    query += ["PARTS", "Dir::Etc::sourceparts/d"]
    answer = subprocess.check_output(query, text=True)
    paths = dict(setting.split("=", 1) for setting in shlex.split(answer))
    parts = Path(paths["PARTS"])
    files = [Path(paths["LIST"]), *parts.glob("*.list"), *parts.glob("*.sources")]
    return [file for file in files if file.is_file()]


def for_source_packages(sources):
    """Turns a sources list, in either of apt's two formats, to the same repositories' sources."""
    sources = re.sub(r"(?m)^[ \t]*deb(?=\s)", "deb-src", sources)
    return re.sub(r"(?mi)^Types:.*", "Types: deb-src", sources)


def download_archive(work):
    """Downloads Samba's release archive into the empty folder `work` and returns its path."""
    for folder in ("sources", "lists/partial", "cache"):
        (work / folder).mkdir(parents=True)
    for number, file in enumerate(system_sources()):
        sources = for_source_packages(file.read_text(encoding="utf-8"))
        (work / "sources" / f"{number}{file.suffix}").write_text(sources, encoding="utf-8")
    # The machine's update hooks would act on the system's own caches.
    (work / "apt.conf").write_text("#clear APT::Update;\n")

    apt = ["apt-get", "-qq", "-c", work / "apt.conf"]
    apt += ["-o", "Dir::Etc::sourcelist=/dev/null"]
    apt += ["-o", f"Dir::Etc::sourceparts={work / 'sources'}"]
    apt += ["-o", f"Dir::State::lists={work / 'lists'}"]
    apt += ["-o", f"Dir::Cache={work / 'cache'}"]
    # A repository that offers no sources fails the update, yet another may well have Samba's.
    log = ""
    for command in (["update"], ["source", "--download-only", "samba"]):
        result = subprocess.run(apt + command, cwd=work, capture_output=True, text=True)
        log += result.stderr
    archive = next(work.glob("samba_*.orig.tar.?z"), None)
    if result.returncode != 0 or archive is None:
        raise generate.SourceError(f"apt-get did not deliver the source package.\n{log.strip()}")
    return archive


def fetch(destination):
    destination.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(dir=destination.parent) as name:
        work = Path(name).resolve()
        texts = generate.read_source(download_archive(work))
        tables = work / "samba" / generate.TABLE_FOLDER
        tables.mkdir(parents=True)
        for file_name, text in texts.items():
            (tables / file_name).write_bytes(text.encode("utf-8"))
        # The folder appears whole or not at all, so its presence means that the fetch is done.
        (work / "samba").rename(destination)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where to keep the tables, unless it exists")
    folder = parser.parse_args().folder
    if folder.exists():
        return
    print("Fetching Samba's source package for its error tables", flush=True)
    try:
        fetch(folder)
    except (OSError, subprocess.CalledProcessError, generate.SourceError) as error:
        sys.exit(f"Cannot fetch the error tables: {error}\n{ADVICE}")


if __name__ == "__main__":
    main()
