"""File formats: the bytes of BMP, PNG, ICO, GIF (with its 256-colour palette), WAV and MIDI
files, written by hand so the output is the same everywhere."""

import math
import os
import struct
import zlib

from .drawing import clamp


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def bmp_bytes(rows):
    """24-bit uncompressed Windows bitmap, bottom-up."""
    h, w = len(rows), len(rows[0])
    stride = (w * 3 + 3) & ~3
    pix = bytearray()
    for row in reversed(rows):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        pix += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pix), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(pix), 2835, 2835, 0, 0)
    return header + info + bytes(pix)


def png_bytes(rows):
    """8-bit RGBA PNG."""
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for px in row:
            raw += bytes(px)

    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            chunk(b"IEND", b""))


def ico_bytes(rows):
    """One 32-bit BGRA image with its AND mask, as a Windows .ico file."""
    h, w = len(rows), len(rows[0])
    xor = bytearray()
    for row in reversed(rows):
        for r, g, b, a in row:
            xor += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px[3] == 0:
                line[x >> 3] |= 0x80 >> (x & 7)
        mask += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = info + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(image), 6 + 16)
    return head + entry + image


def lzw_encode(indices, min_size=8):
    """GIF variant of LZW: variable code width up to 12 bits, LSB-first packing."""
    clear, eoi = 1 << min_size, (1 << min_size) + 1
    out = bytearray()
    acc = 0
    nbits = 0
    size = min_size + 1
    table = {}
    nxt = eoi + 1

    def emit(code):
        nonlocal acc, nbits
        acc |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(acc & 0xFF)
            acc >>= 8
            nbits -= 8

    emit(clear)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix << 8) | k
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix)
        if nxt < 4096:
            table[key] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table.clear()
            nxt = eoi + 1
            size = min_size + 1
        prefix = k
    emit(prefix)
    emit(eoi)
    if nbits:
        out.append(acc & 0xFF)
    return bytes(out)


def gif_bytes(w, h, palette, indices):
    """GIF89a with one 256-colour global palette and one image."""
    pal = bytearray()
    for i in range(256):
        pal += bytes(palette[i]) if i < len(palette) else b"\0\0\0"
    data = lzw_encode(indices, 8)
    blocks = bytearray()
    for i in range(0, len(data), 255):
        part = data[i:i + 255]
        blocks.append(len(part))
        blocks += part
    blocks.append(0)
    return (b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0) + bytes(pal) +
            b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0) + bytes((8,)) + bytes(blocks) +
            b"\x3b")


def median_cut(rows, ncolors=256, dither=2.0):
    """Reduce an rgb picture to ncolors. Returns (palette, indices).

    Colours are binned at 6 bits per channel, the bins are split by median cut, and each
    pixel takes its bin's box after a small ordered dither that hides banding."""
    bayer = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]
    h, w = len(rows), len(rows[0])
    keys = []
    hist = {}
    for y in range(h):
        brow = bayer[y & 3]
        for x in range(w):
            d = (brow[x & 3] / 16.0 - 0.47) * dither * 2
            r, g, b = rows[y][x]
            kr = int(clamp(r + d, 0, 255)) >> 2
            kg = int(clamp(g + d, 0, 255)) >> 2
            kb = int(clamp(b + d, 0, 255)) >> 2
            k = (kr << 12) | (kg << 6) | kb
            keys.append(k)
            e = hist.get(k)
            if e is None:
                hist[k] = [1, r, g, b]
            else:
                e[0] += 1
                e[1] += r
                e[2] += g
                e[3] += b
    boxes = [sorted(hist.keys())]

    def spread(box):
        best = (0, 0)
        for ch, shift in enumerate((12, 6, 0)):
            vals = [(k >> shift) & 63 for k in box]
            rng = max(vals) - min(vals)
            if rng > best[0]:
                best = (rng, ch)
        return best

    while len(boxes) < ncolors:
        scored = []
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            rng, ch = spread(box)
            if rng == 0:
                continue
            weight = sum(hist[k][0] for k in box)
            scored.append((rng * math.sqrt(weight), i, ch))
        if not scored:
            break
        _, i, ch = max(scored)
        shift = (12, 6, 0)[ch]
        box = sorted(boxes[i], key=lambda k: ((k >> shift) & 63, k))
        total = sum(hist[k][0] for k in box)
        run = 0
        cut = 1
        for j, k in enumerate(box):
            run += hist[k][0]
            if run * 2 >= total:
                cut = j + 1
                break
        cut = min(max(cut, 1), len(box) - 1)
        boxes[i:i + 1] = [box[:cut], box[cut:]]
    palette = []
    lookup = {}
    for bi, box in enumerate(boxes):
        n = sum(hist[k][0] for k in box)
        palette.append(tuple(int(round(sum(hist[k][c] for k in box) / n)) for c in (1, 2, 3)))
        for k in box:
            lookup[k] = bi
    return palette, [lookup[k] for k in keys]


RATE = 44100


def wav_bytes(samples):
    """Mono 16-bit PCM at 44100 Hz from floats in -1..1."""
    data = bytearray()
    for s in samples:
        data += struct.pack("<h", int(round(clamp(s, -1.0, 1.0) * 32767)))
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    return (b"RIFF" + struct.pack("<I", 36 + len(data)) + b"WAVE" +
            b"fmt " + struct.pack("<I", 16) + fmt +
            b"data" + struct.pack("<I", len(data)) + bytes(data))


def wav_seconds(data):
    """Length of a sound made by wav_bytes, from the size in its data header."""
    return struct.unpack("<I", data[40:44])[0] / (RATE * 2.0)


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append((n & 0x7F) | 0x80)
        n >>= 7
    return bytes(reversed(out))


def midi_bytes(tracks, division):
    """Standard MIDI File, type 1. Each track is (events, end tick), an event being
    (tick, order, bytes); at one tick lower orders come first (note-offs before note-ons)."""
    out = struct.pack(">4sIHHH", b"MThd", 6, 1, len(tracks), division)
    for events, end in tracks:
        events = sorted(events, key=lambda e: (e[0], e[1]))
        body = bytearray()
        last = 0
        for tick, _, ev in events:
            body += vlq(tick - last) + ev
            last = tick
        body += vlq(max(0, end - last)) + b"\xff\x2f\x00"
        out += struct.pack(">4sI", b"MTrk", len(body)) + bytes(body)
    return out
