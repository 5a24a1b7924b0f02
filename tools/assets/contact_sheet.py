#!/usr/bin/python3
"""Draws the pictures whose names match a pattern side by side, straight from their sources."""

import argparse
import io
import re
import sys
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageDraw

from jobs import AssetError
from picture_table import read_table
from pictures import drawing, make_templates, rasterise

WINDOW_SCALE = 0.57  # the default window shows Res_Med at about this size
MARGIN = 6
CAPTION_HEIGHT = 12


def draw_all(pictures, zoom):
    templates = make_templates()

    def draw(picture):
        pixels = [max(1, round(length * WINDOW_SCALE * zoom)) for length in picture.pixels("Res_Med")]
        return Image.open(io.BytesIO(rasterise(drawing(templates, picture), pixels))).convert("RGBA")

    with ThreadPoolExecutor() as pool:
        return list(pool.map(draw, pictures))


def lay_out(images, width):
    """Fills rows from the left; returns each image's corner and the height used."""
    corners, x, y, bottom = [], MARGIN, MARGIN, 0
    for image in images:
        if x > MARGIN and x + image.width > width:
            x, y = MARGIN, bottom
        corners.append((x, y))
        x += image.width + MARGIN
        bottom = max(bottom, y + image.height + CAPTION_HEIGHT + MARGIN)
    return corners, bottom


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pattern", help="a regular expression, searched for in each picture's name and source")
    parser.add_argument("out", help="the PNG file to write")
    parser.add_argument("--zoom", type=float, default=1, help="1 is the size that a player sees")
    parser.add_argument("--width", type=int, default=1500)
    parser.add_argument("--background", default="#7fae8e")
    parser.add_argument("--grey", action="store_true", help="show how the pictures read without colour")
    options = parser.parse_args()

    pictures = [picture for picture in read_table() if re.search(options.pattern, f"{picture.name} {picture.source}")]
    if not pictures:
        raise AssetError("no picture matches")
    images = draw_all(pictures, options.zoom)
    corners, height = lay_out(images, options.width)
    sheet = Image.new("RGB", (options.width, height), options.background)
    for picture, image, (x, y) in zip(pictures, images, corners):
        sheet.paste(image, (x, y), image)
        caption = picture.name.removesuffix(".png")[-(image.width // 6 + 1) :]
        ImageDraw.Draw(sheet).text((x, y + image.height), caption, fill="black")
    (sheet.convert("L") if options.grey else sheet).save(options.out)


if __name__ == "__main__":
    try:
        main()
    except AssetError as error:
        sys.exit(str(error))
