#!/usr/bin/env python3
"""An outside look at what the live page writes, without the program's own readers.

  check_live_file.py photo FILE EXPECTED_JSON PLANE_OUT
      Checks the thermal photo's layout: the main picture, then the source picture, the shapes and the
      parameters each between two copies of its marker, the sections one after the other in that order with
      nothing between them, and the raw plane as the file's last 98,304 bytes. EXPECTED_JSON holds
      {"format": "PNG" or "JPEG", "width": w, "height": h, "data": {key: value, ...}, "absent": [key, ...]};
      both pictures must decode at that size and every listed DataJson value must match. The plane is
      written to PLANE_OUT.

  check_live_file.py video FILE FRAMES
      Checks with ffprobe that the file is one H.264 stream of 288 x 384 at 25 frames per second holding
      FRAMES frames.

Prints what is wrong and exits with 1, or exits with 0.
"""

import json
import math
import struct
import subprocess
import sys
import zlib

PLANE_SIZE = 98304
MARKERS = [b"WKImageSrcWK", b"WKItmeJsonWK", b"WKDataJsonWK"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class Bad(Exception):
    pass


def png_picture(data, start):
    """The end offset and size of a PNG that starts at start; its pixel data is inflated to check it."""
    if data[start:start + 8] != PNG_SIGNATURE:
        raise Bad("no PNG signature at %d" % start)
    pos = start + 8
    width = height = None
    idat = b""
    while True:
        if pos + 8 > len(data):
            raise Bad("PNG cut short")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(kind + body) & 0xFFFFFFFF != crc:
            raise Bad("PNG chunk %r has a wrong CRC" % kind)
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
            row = 1 + (width * channels * depth + 7) // 8
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
        if kind == b"IEND":
            break
    if width is None or len(zlib.decompress(idat)) != row * height:
        raise Bad("PNG pixel data does not fit its header")
    return pos, (width, height)


def jpeg_picture(data, start):
    """The end offset and size of a baseline or progressive JPEG that starts at start."""
    if data[start:start + 2] != b"\xff\xd8":
        raise Bad("no JPEG start at %d" % start)
    pos = start + 2
    size = None
    while True:
        if data[pos] != 0xFF:
            raise Bad("JPEG marker expected at %d" % pos)
        marker = data[pos + 1]
        if marker == 0xD9:
            return pos + 2, size
        length = struct.unpack(">H", data[pos + 2:pos + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width = struct.unpack(">HH", data[pos + 5:pos + 9])
            size = (width, height)
        pos += 2 + length
        if marker == 0xDA:
            # Entropy-coded data up to the end marker; 0xFF 0x00 and restart markers belong to it.
            while True:
                if pos + 1 >= len(data):
                    raise Bad("JPEG cut short")
                following = data[pos + 1]
                if data[pos] == 0xFF and following != 0x00 and not 0xD0 <= following <= 0xD7:
                    break
                pos += 1


def section(data, pos, marker):
    """The bytes between two copies of marker starting at pos, and the offset after the second copy."""
    if data[pos:pos + len(marker)] != marker:
        raise Bad("%s expected at %d" % (marker.decode(), pos))
    begin = pos + len(marker)
    end = data.find(marker, begin)
    if end < 0:
        raise Bad("second %s missing" % marker.decode())
    return data[begin:end], end + len(marker)


def same_value(actual, expected):
    if isinstance(expected, float) or isinstance(actual, float):
        return isinstance(actual, (int, float)) and not isinstance(actual, bool) and \
            math.isclose(actual, expected, rel_tol=1e-6, abs_tol=1e-6)
    return actual == expected and type(actual) is type(expected)


def photo_layout(data, image_format):
    """Checks a thermal photo's layout (see check_photo) whatever its picture size; returns the main picture's size,
    the parameters as a dictionary and the offset of the plane."""
    picture = png_picture if image_format == "PNG" else jpeg_picture
    pos, main_size = picture(data, 0)
    source, pos = section(data, pos, MARKERS[0])
    source_end, source_size = picture(source, 0)
    if source_end != len(source) or source_size != main_size:
        raise Bad("source picture is %r and %d of %d bytes" % (source_size, source_end, len(source)))
    items, pos = section(data, pos, MARKERS[1])
    if not isinstance(json.loads(items.decode("utf-8")), list):
        raise Bad("shapes are no JSON array")
    params, pos = section(data, pos, MARKERS[2])
    if len(data) - pos != PLANE_SIZE:
        raise Bad("%d bytes follow the parameters, not the plane's %d" % (len(data) - pos, PLANE_SIZE))
    values = json.loads(params.decode("utf-8"))
    if not isinstance(values, dict):
        raise Bad("parameters are no JSON object")
    return main_size, values, pos


def check_photo(path, expected_path, plane_out):
    with open(path, "rb") as f:
        data = f.read()
    with open(expected_path) as f:
        expected = json.load(f)
    size = (expected["width"], expected["height"])

    main_size, values, pos = photo_layout(data, expected["format"])
    if main_size != size:
        raise Bad("main picture is %r, not %r" % (main_size, size))
    for key, value in expected["data"].items():
        if key not in values or not same_value(values[key], value):
            raise Bad("DataJson %s is %r, not %r" % (key, values.get(key), value))
    for key in expected.get("absent", []):
        if key in values:
            raise Bad("DataJson has %s" % key)
    with open(plane_out, "wb") as f:
        f.write(data[pos:])


def check_video(path, frames):
    output = subprocess.run(
        ["ffprobe", "-v", "error", "-select_streams", "v:0", "-count_frames", "-show_entries",
         "stream=codec_name,width,height,r_frame_rate,nb_read_frames", "-of", "json", path],
        check=True, capture_output=True).stdout
    streams = json.loads(output)["streams"]
    if len(streams) != 1:
        raise Bad("%d video streams" % len(streams))
    stream = streams[0]
    found = (stream["codec_name"], stream["width"], stream["height"], stream["r_frame_rate"],
             int(stream["nb_read_frames"]))
    wanted = ("h264", 288, 384, "25/1", frames)
    if found != wanted:
        raise Bad("video is %r, not %r" % (found, wanted))


def main(argv):
    try:
        if len(argv) == 5 and argv[1] == "photo":
            check_photo(argv[2], argv[3], argv[4])
        elif len(argv) == 4 and argv[1] == "video":
            check_video(argv[2], int(argv[3]))
        else:
            print(__doc__)
            return 2
    except (Bad, ValueError, KeyError, IndexError, struct.error, zlib.error, OSError,
            subprocess.CalledProcessError) as error:
        print(error)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
