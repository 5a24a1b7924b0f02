"""Sources that the game reads as they are."""

import shutil

from jobs import COMMON, SOURCES, Job

PATTERNS = ("levels/*.txt", "shaders/*.vert", "shaders/*.frag", "physics/*.plist")


def copy_job(source):
    output = f"{COMMON}/{source.name}"
    return Job(source, [output], [source], lambda folder: shutil.copyfile(source, folder / output))


def jobs():
    return [copy_job(source) for pattern in PATTERNS for source in sorted(SOURCES.glob(pattern))]
