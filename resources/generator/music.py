"""The background tune, Mid3.mid: composed here note by note as a type 1 General MIDI file,
and measured back from its bytes for the report."""

import random
import struct

from .drawing import clamp
from .formats import midi_bytes, vlq


# A light tune in F major at 96 beats a minute, about two and a half minutes long:
#   A A B A C B A outro, eight bars each (four for the outro), ending on the home chord,
# so that the restart from the beginning follows on naturally. General MIDI sounds.

PPQ = 480
EIGHTH = PPQ // 2
BAR = PPQ * 4
TEMPO_BPM = 96

CHORDS = {
    "Fmaj7": (5, (0, 4, 7, 11)), "Fmaj9": (5, (0, 4, 7, 11, 14)),
    "Am7": (9, (0, 3, 7, 10)), "Bbmaj7": (10, (0, 4, 7, 11)),
    "C7sus4": (0, (0, 5, 7, 10)), "C7": (0, (0, 4, 7, 10)),
    "Dm7": (2, (0, 3, 7, 10)), "Gm7": (7, (0, 3, 7, 10)),
}

# Each bar: chords with their lengths in eighths.
PROG = {
    "A": [[("Fmaj7", 8)], [("Am7", 8)], [("Bbmaj7", 8)], [("C7sus4", 4), ("C7", 4)],
          [("Fmaj7", 8)], [("Dm7", 8)], [("Gm7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "B": [[("Dm7", 8)], [("Bbmaj7", 8)], [("Am7", 8)], [("Gm7", 4), ("C7", 4)],
          [("Dm7", 8)], [("Bbmaj7", 8)], [("Gm7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "C": [[("Bbmaj7", 8)], [("C7", 8)], [("Am7", 8)], [("Dm7", 8)],
          [("Gm7", 8)], [("Am7", 8)], [("Bbmaj7", 8)], [("C7sus4", 4), ("C7", 4)]],
    "O": [[("Fmaj7", 8)], [("Bbmaj7", 8)], [("Gm7", 4), ("C7sus4", 4)], [("Fmaj9", 8)]],
}

# Melodies: (pitch or None for a rest, length in eighths) per bar.
MELODY = {
    "A": [[(69, 2), (72, 2), (76, 3), (77, 1)], [(76, 3), (72, 1), (69, 4)],
          [(74, 2), (77, 2), (81, 3), (79, 1)], [(77, 4), (76, 3), (None, 1)],
          [(69, 2), (72, 2), (76, 3), (79, 1)], [(81, 3), (77, 1), (74, 2), (72, 2)],
          [(70, 2), (74, 2), (77, 2), (76, 1), (74, 1)], [(72, 6), (None, 2)]],
    "B": [[(74, 2), (77, 2), (81, 4)], [(79, 2), (77, 2), (74, 4)],
          [(76, 2), (79, 2), (84, 3), (81, 1)], [(82, 2), (81, 2), (79, 2), (76, 2)],
          [(77, 3), (76, 1), (74, 2), (69, 2)], [(74, 2), (77, 2), (81, 3), (82, 1)],
          [(81, 2), (79, 2), (77, 2), (74, 2)], [(77, 4), (76, 4)]],
    "C": [[(74, 8)], [(76, 8)], [(72, 8)], [(77, 8)],
          [(74, 4), (77, 4)], [(76, 8)], [(77, 4), (74, 4)], [(77, 4), (76, 4)]],
    "O": [[(69, 2), (72, 2), (76, 4)], [(74, 2), (77, 2), (81, 4)],
          [(79, 4), (77, 4)], [(77, 8)]],
}
# Other endings of the A melody's last bar: into B, and into the outro.
A_INTO_B = [(77, 3), (76, 1), (74, 2), (72, 2)]
A_INTO_OUTRO = [(72, 4), (74, 2), (76, 2)]
# A little turn that the third A puts into its second and sixth bars.
A3_BAR2 = [(76, 2), (77, 1), (76, 1), (72, 1), (69, 3)]
A3_BAR6 = [(81, 2), (79, 1), (77, 1), (74, 2), (72, 2)]

# (section, first bar, label)
FORM = [("A", 0, "A1"), ("A", 8, "A2"), ("B", 16, "B1"), ("A", 24, "A3"),
        ("C", 32, "C"), ("B", 40, "B2"), ("A", 48, "A4"), ("O", 56, "OUT")]
TOTAL_BARS = 60

# channel, GM program (0-based), name, volume, pan, reverb, chorus
PARTS = {
    "vibes": (0, 11, "Vibraphone", 108, 54, 72, 20),
    "epiano": (1, 4, "Electric Piano", 78, 44, 64, 48),
    "pad": (2, 89, "Warm Pad", 70, 70, 70, 60),
    "bass": (3, 33, "Bass", 100, 64, 30, 0),
    "celesta": (4, 8, "Celesta", 112, 84, 80, 20),
    "flute": (5, 73, "Flute", 96, 76, 72, 10),
    "strings": (6, 49, "Strings", 112, 58, 80, 30),
    "drums": (9, 0, "Drums", 100, 64, 44, 0),
}


def chord_pcs(name):
    root, iv = CHORDS[name]
    return root, [(root + i) % 12 for i in iv]


def voice(name, center, prev):
    """Close voicing of a chord within one octave, moved as little as possible from prev."""
    _, pcs = chord_pcs(name)
    best = None
    for lo in range(center - 6, center + 7):
        v = sorted(lo + (pc - lo) % 12 for pc in pcs)
        if prev:
            k = min(len(v), len(prev))
            cost = sum(abs(a - b) for a, b in zip(v[:k], prev[:k])) + abs(v[0] - prev[0])
        else:
            cost = abs(sum(v) / len(v) - center)
        if best is None or cost < best[0]:
            best = (cost, v)
    return best[1]


def bass_root(name):
    root, _ = chord_pcs(name)
    return 36 + (root - 36) % 12


def compose():
    """Returns {part: [(start tick, length in ticks, pitch, velocity)]} and the end tick."""
    rnd = random.Random(96)
    notes = {p: [] for p in PARTS}

    def add(part, start, length, pitch, vel):
        vel = int(clamp(vel + rnd.randint(-4, 4), 1, 127))
        notes[part].append((start, max(1, length), pitch, vel))

    prev_pad, prev_ep = None, None
    for sec, bar0, label in FORM:
        prog = PROG[sec]
        mel = [list(b) for b in MELODY[sec]]
        if label == "A2":
            mel[7] = A_INTO_B
        if label == "A3":
            mel[1], mel[5] = A3_BAR2, A3_BAR6
        if label == "A4":
            mel[7] = A_INTO_OUTRO
        for i, bar in enumerate(prog):
            b = bar0 + i
            t0 = b * BAR
            last_bar = (b == TOTAL_BARS - 1)
            # melody
            lead = {"A": "vibes", "B": "flute", "C": "strings", "O": "vibes"}[sec]
            base_vel = {"A1": 80, "A2": 88, "B1": 86, "A3": 88, "C": 72, "B2": 90,
                        "A4": 92, "OUT": 84}[label]
            if lead == "strings":
                base_vel = 96
            pos = 0
            for pitch, ln in mel[i]:
                if pitch is not None:
                    accent = 6 if pos % 4 == 0 else 0
                    length = ln * EIGHTH - (20 if lead != "strings" else 0)
                    if last_bar:
                        length = ln * EIGHTH
                    add(lead, t0 + pos * EIGHTH, length, pitch, base_vel + accent)
                    # in the second B the vibraphone answers under the flute
                    if label == "B2":
                        seg_chord = bar[0][0] if pos < bar[0][1] else bar[-1][0]
                        _, pcs = chord_pcs(seg_chord)
                        low = max(p for p in range(pitch - 9, pitch - 2) if p % 12 in pcs)
                        add("vibes", t0 + pos * EIGHTH, length, low, base_vel - 22)
                pos += ln
            # harmony
            pos = 0
            for name, ln in bar:
                start = t0 + pos * EIGHTH
                seg = ln * EIGHTH
                pad = voice(name, 60, prev_pad)
                prev_pad = pad
                pad_vel = 58 if label == "A1" else 50
                if last_bar:
                    pad_vel = 54
                for p in pad:
                    add("pad", start, seg, p, pad_vel)
                ep = voice(name, 66, prev_ep)
                prev_ep = ep
                if sec == "C" or last_bar:
                    for p in ep:
                        add("epiano", start, seg, p, 46)
                else:
                    if ln == 8:
                        hits = [(0, 3, 58), (3, 3, 50), (6, 2, 46)]
                    else:
                        hits = [(0, 3, 56), (3, 1, 48)]
                    for at, hl, v in hits:
                        for p in ep:
                            add("epiano", start + at * EIGHTH, hl * EIGHTH - 30, p, v)
                # bass
                r = bass_root(name)
                if last_bar:
                    add("bass", start, seg, r, 76)
                elif sec == "C":
                    add("bass", start, seg // 2 - 20, r, 76)
                    add("bass", start + seg // 2, seg // 2 - 20, r + 7 if ln == 8 else r, 66)
                elif label == "A1" and i < 4:
                    add("bass", start, 6 * EIGHTH - 20, r, 78)
                    add("bass", start + 6 * EIGHTH, 2 * EIGHTH - 20, r + 7, 64)
                elif ln == 8:
                    for at, off, hl, v in [(0, 0, 3, 86), (3, 0, 1, 64), (4, 7, 2, 76),
                                           (6, 12, 1, 68), (7, 7, 1, 62)]:
                        add("bass", start + at * EIGHTH, hl * EIGHTH - 20, r + off, v)
                else:
                    add("bass", start, 3 * EIGHTH - 20, r, 84)
                    add("bass", start + 3 * EIGHTH, EIGHTH - 20, r + 7, 64)
                # celesta: rippling arpeggios in the bridge and a last shimmer in the outro
                if sec == "C" or (sec == "O" and i < 2):
                    arp = [p + 12 for p in voice(name, 72, None)]
                    arp = arp[:4] + [arp[0] + 12]
                    order = [0, 1, 2, 3, 4, 3, 2, 1]
                    for k in range(ln):
                        add("celesta", start + k * EIGHTH, EIGHTH + 60, arp[order[k % 8]],
                            72 if k % 2 == 0 else 58)
                # flute counter-line in the third A: long soft notes on the chord's colour
                if label == "A3":
                    _, pcs = chord_pcs(name)
                    colour = pcs[1] if ln == 4 else pcs[3]
                    p = 77 + (colour - 77) % 12
                    add("flute", start, seg - 40, p, 56)
                pos += ln
            # drums
            drum_bar(add, t0, label, i, last_bar, b)
    end = TOTAL_BARS * BAR + 2 * PPQ
    return notes, end


KICK, STICK, HAT, OPEN_HAT, SHAKER, SPLASH, RIDE_BELL = 36, 37, 42, 46, 70, 55, 53
TOMS = (48, 47, 45, 43)


def drum_bar(add, t0, label, i, last_bar, bar):
    def hit(at, note, vel):
        add("drums", t0 + int(at * EIGHTH), EIGHTH // 2, note, vel)

    section_start = (i == 0 and label in ("A2", "B1", "A3", "B2", "A4"))
    fill = (i == 7 and label not in ("OUT",))
    if section_start:
        hit(0, SPLASH, 44)
    if last_bar:
        hit(0, KICK, 56)
        hit(0, RIDE_BELL, 40)
        return
    if label == "A1" and i < 4:
        for k in range(8):
            hit(k, HAT, 30 if k % 2 == 0 else 22)
        return
    if label == "C":
        for k in range(8):
            hit(k, SHAKER, 40 if k % 2 == 0 else 28)
        hit(0, KICK, 52)
        if i % 2 == 1:
            hit(4, KICK, 40)
        if fill:
            hit(6, STICK, 44)
            hit(7, STICK, 50)
        return
    if label == "OUT" and i == 2:
        for k in range(8):
            hit(k, HAT, 30 if k % 2 == 0 else 20)
        hit(0, KICK, 54)
        return
    for k in range(8):
        if fill and k >= 4:
            break
        hit(k, HAT, 42 if k % 2 == 0 else 28)
    hit(0, KICK, 70)
    hit(3, KICK, 46)
    hit(4, KICK, 60)
    hit(2, STICK, 56)
    if not fill:
        hit(6, STICK, 56)
        if i == 3:
            hit(7, OPEN_HAT, 34)
    else:
        for k, tom in enumerate(TOMS):
            hit(4 + k, tom, 46 + 3 * k)


def make_music():
    notes, end = compose()
    tracks = []
    us = lambda bpm: int(round(60000000 / bpm))
    meta = [(0, 0, b"\xff\x03" + vlq(len(b"Prismvale")) + b"Prismvale"),
            (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
            (0, 0, b"\xff\x51\x03" + struct.pack(">I", us(TEMPO_BPM))[1:]),
            # a gentle slowing down into the last chord
            ((TOTAL_BARS - 2) * BAR, 0, b"\xff\x51\x03" + struct.pack(">I", us(90))[1:]),
            ((TOTAL_BARS - 1) * BAR, 0, b"\xff\x51\x03" + struct.pack(">I", us(82))[1:])]
    tracks.append((meta, end))
    for part, (ch, prog, name, vol, pan, rev, cho) in PARTS.items():
        nb = name.encode("ascii")
        ev = [(0, 0, b"\xff\x03" + vlq(len(nb)) + nb)]
        for cc, v in ((7, vol), (10, pan), (11, 127), (91, rev), (93, cho)):
            ev.append((0, 0, bytes((0xB0 | ch, cc, v))))
        if ch != 9:
            ev.append((0, 0, bytes((0xC0 | ch, prog))))
        # a note that starts while the same pitch still sounds ends the earlier one
        last_end = {}
        fixed = []
        for start, ln, pitch, vel in sorted(notes[part]):
            prev = last_end.get(pitch)
            if prev is not None and prev[0] > start:
                idx = prev[1]
                s0, _, p0, v0 = fixed[idx]
                fixed[idx] = (s0, start - s0, p0, v0)
            fixed.append((start, ln, pitch, vel))
            last_end[pitch] = (start + ln, len(fixed) - 1)
        for start, ln, pitch, vel in fixed:
            if ln <= 0:
                continue
            ev.append((start, 2, bytes((0x90 | ch, pitch, vel))))
            ev.append((start + ln, 1, bytes((0x80 | ch, pitch, 64))))
        tracks.append((ev, end))
    return midi_bytes(tracks, PPQ)


def midi_length(data):
    """Seconds from the start of a Standard MIDI File to its last event (tempo map aware)."""
    fmt, ntrk, div = struct.unpack(">HHH", data[8:14])
    pos = 14
    tempos = []
    last_tick = 0
    first_note = None
    for _ in range(ntrk):
        assert data[pos:pos + 4] == b"MTrk"
        ln = struct.unpack(">I", data[pos + 4:pos + 8])[0]
        p, stop = pos + 8, pos + 8 + ln
        tick = 0
        status = 0
        while p < stop:
            d = 0
            while True:
                c = data[p]
                p += 1
                d = (d << 7) | (c & 0x7F)
                if c < 0x80:
                    break
            tick += d
            if data[p] & 0x80:
                status = data[p]
                p += 1
            if status == 0xFF:
                kind = data[p]
                n = 0
                p += 1
                while True:
                    c = data[p]
                    p += 1
                    n = (n << 7) | (c & 0x7F)
                    if c < 0x80:
                        break
                if kind == 0x51:
                    tempos.append((tick, int.from_bytes(data[p:p + 3], "big")))
                p += n
            elif status in (0xF0, 0xF7):
                n = data[p]
                p += 1 + n
            else:
                size = 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
                if (status & 0xF0) == 0x90 and data[p + 1] > 0:
                    first_note = tick if first_note is None else min(first_note, tick)
                p += size
            last_tick = max(last_tick, tick)
        pos = stop

    def seconds(t):
        s, prev_t, us = 0.0, 0, 500000
        for tt, tempo in sorted(tempos):
            if tt >= t:
                break
            s += (tt - prev_t) * us / 1e6 / div
            prev_t, us = tt, tempo
        return s + (t - prev_t) * us / 1e6 / div
    return seconds(last_tick), seconds(first_note or 0)
