"""What every asset builder shares: the folder names, and the unit of work."""

import hashlib
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

SOURCES = Path(__file__).resolve().parents[2] / "assets"
SIZE_CLASSES = ("Res_Small", "Res_Med", "Res_Large", "Res_ExtraLarge")

# Files that are the same in every size class are built once, here, and linked into each class.
COMMON = "Common"


class AssetError(Exception):
    """A source that cannot be built; the message says why."""


@dataclass
class Job:
    """Makes some files of the asset folder from some sources."""

    source: Path  # named when the job fails
    outputs: list[str]  # relative to the asset folder
    inputs: list[Path | str]  # the files and the values that decide the outputs
    run: Callable[[Path], None]  # takes the asset folder; the outputs' folders exist

    def fingerprint(self):
        digest = hashlib.sha1()
        for item in self.inputs:
            digest.update(item.read_bytes() if isinstance(item, Path) else item.encode())
            digest.update(b"\0")
        return digest.hexdigest()


def run_tool(*command, stdin=None):
    """Runs an outside program and returns what it printed, as bytes."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise AssetError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout
