"""The built asset folder, which CRUMB_ASSETS names."""

import os
from pathlib import Path

COMMON = Path(os.environ["CRUMB_ASSETS"]) / "Common"
