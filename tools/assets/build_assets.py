#!/usr/bin/python3
"""Builds the game's asset folder from the sources in assets/: in parallel, and only what changed."""

import argparse
import importlib
import json
import os
import sys
from concurrent.futures import ThreadPoolExecutor, as_completed
from pathlib import Path

from jobs import COMMON, SIZE_CLASSES, AssetError

# Each is a module beside this one whose jobs() lists its work.
BUILDERS = (
    "copies",
    "fonts",
    "texts",
    "music",
    "sounds",
    "pictures",
    "particles",
)
LEDGER = ".fingerprints.json"


def run_all(jobs, folder):
    """Runs the jobs on every core and returns those that failed."""
    failed = []
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        running = {pool.submit(job.run, folder): job for job in jobs}
        for count, future in enumerate(as_completed(running), 1):
            if future.exception():
                failed.append(running[future])
                print(f"{running[future].source}: {future.exception()}", file=sys.stderr)
            if count % 100 == 0 or count == len(jobs):
                print(f"assets: {count} of {len(jobs)}", flush=True)
    return failed


def link_common_files(outputs, folder):
    """The game searches one size class only, so each class gets a link to every common entry."""
    names = {Path(output).parts[1] for output in outputs if Path(output).parts[0] == COMMON}
    for size_class in SIZE_CLASSES:
        (folder / size_class).mkdir(exist_ok=True)
        for entry in (folder / size_class).iterdir():
            if entry.is_symlink() and entry.name not in names:
                entry.unlink()
        for name in names:
            link = folder / size_class / name
            if not link.is_symlink():
                link.symlink_to(Path("..") / COMMON / name)


def build(folder):
    jobs = [job for name in BUILDERS for job in importlib.import_module(name).jobs()]
    wanted = {}
    for job in jobs:
        wanted.update(dict.fromkeys(job.outputs, job.fingerprint()))

    ledger = folder / LEDGER
    built = json.loads(ledger.read_text()) if ledger.exists() else {}
    for output in built.keys() - wanted.keys():
        (folder / output).unlink(missing_ok=True)
    for output in wanted:
        (folder / output).parent.mkdir(parents=True, exist_ok=True)

    def is_current(output):
        return built.get(output) == wanted[output] and (folder / output).exists()

    failed = run_all([job for job in jobs if not all(map(is_current, job.outputs))], folder)
    link_common_files(wanted, folder)
    broken = {output for job in failed for output in job.outputs}
    ledger.write_text(json.dumps({output: mark for output, mark in wanted.items() if output not in broken}))
    return not failed


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the asset folder to fill")
    folder = parser.parse_args().out
    folder.mkdir(parents=True, exist_ok=True)
    try:
        return 0 if build(folder) else 1
    except (AssetError, FileNotFoundError) as error:
        print(error, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main())
