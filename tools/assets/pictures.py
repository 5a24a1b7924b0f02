"""Fills in the SVG templates of assets/art, rasterises them for each size class and packs the sheets."""

import io
import math
import plistlib
import random
import tomllib
import zlib
from collections import defaultdict
from functools import partial
from pathlib import Path

import jinja2
from PIL import Image, ImageColor

from jobs import SIZE_CLASSES, AssetError, Job, run_tool
from picture_table import ART, read_table

SHEET_GAP = 4  # transparent pixels around a frame, so that filtering never reaches its neighbour


def mix(first, second, amount):
    """The colour that lies `amount` (0 to 1) of the way from the first to the second."""
    pairs = zip(ImageColor.getrgb(first), ImageColor.getrgb(second))
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in pairs)


def make_templates():
    templates = jinja2.Environment(
        loader=jinja2.FileSystemLoader(ART),
        undefined=jinja2.StrictUndefined,
        finalize=lambda value: round(value, 3) if isinstance(value, float) else value,
        trim_blocks=True,
        lstrip_blocks=True,
    )
    palette = tomllib.loads((ART / "palette.toml").read_text())
    templates.globals.update(
        palette,
        hues=palette,
        mix=mix,
        sin=lambda degrees: math.sin(math.radians(degrees)),
        cos=lambda degrees: math.cos(math.radians(degrees)),
        dice=random.Random,
        unique_id=lambda text: f"id{zlib.crc32(text.encode()):x}",
    )
    return templates


def drawing(templates, picture):
    """The picture as plain SVG."""
    try:
        template = templates.get_template(picture.source)
        svg = template.render(picture.parameters, width=picture.width, height=picture.height).strip()
    except jinja2.TemplateSyntaxError as error:
        raise AssetError(f"{error.filename}:{error.lineno}: {error.message}") from error
    except (jinja2.TemplateError, ArithmeticError, TypeError, ValueError) as error:
        raise AssetError(f"{ART / picture.source}: drawing {picture.name}: {error!r}") from error
    if "<text" in svg:
        raise AssetError(f"{ART / picture.source}: <text> depends on the installed fonts; draw letters as paths")
    return svg


def rasterise(svg, pixels):
    """The drawing as a PNG file's bytes, stretched to exactly this size."""
    svg = svg.replace("<svg ", '<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" ', 1)
    return run_tool("rsvg-convert", "--width", pixels[0], "--height", pixels[1], stdin=svg.encode())


def write_picture(output, svg, pixels, folder):
    (folder / output).write_bytes(rasterise(svg, pixels))


def write_sheet(stem, frames, folder):
    """Lays frames, given as (name, svg, pixels), in a grid and describes it in a property list."""
    step_x, step_y = (max(pixels[axis] for _, _, pixels in frames) + SHEET_GAP for axis in (0, 1))
    columns = math.ceil(math.sqrt(len(frames)))
    rows = math.ceil(len(frames) / columns)
    sheet = Image.new("RGBA", (columns * step_x + SHEET_GAP, rows * step_y + SHEET_GAP))
    places = {}
    for index, (name, svg, pixels) in enumerate(frames):
        x, y = index % columns * step_x + SHEET_GAP, index // columns * step_y + SHEET_GAP
        sheet.paste(Image.open(io.BytesIO(rasterise(svg, pixels))), (x, y))
        places[name] = {"x": x, "y": y, "width": pixels[0], "height": pixels[1]}
    sheet.save(folder / f"{stem}.png")
    (folder / f"{stem}.plist").write_bytes(plistlib.dumps({"image": f"{Path(stem).name}.png", "frames": places}))


def picture_job(picture, svg, size_class):
    output, pixels = f"{size_class}/{picture.name}", picture.pixels(size_class)
    inputs = [Path(__file__), svg, str(pixels)]
    return Job(ART / picture.source, [output], inputs, partial(write_picture, output, svg, pixels))


def sheet_job(name, drawn, size_class):
    stem = f"{size_class}/{name}"
    frames = [(picture.name, svg, picture.pixels(size_class)) for picture, svg in drawn]
    outputs, inputs = [f"{stem}.png", f"{stem}.plist"], [Path(__file__), str(frames)]
    return Job(ART / drawn[0][0].source, outputs, inputs, partial(write_sheet, stem, frames))


def jobs():
    templates = make_templates()
    sheets = defaultdict(list)
    for picture in read_table():
        sheets[picture.sheet].append((picture, drawing(templates, picture)))
    loose = sheets.pop("", [])
    # The sheets take longest, so they start first.
    work = [sheet_job(name, drawn, size_class) for name, drawn in sheets.items() for size_class in SIZE_CLASSES]
    return work + [picture_job(picture, svg, size_class) for picture, svg in loose for size_class in picture.size_classes]
