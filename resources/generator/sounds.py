"""Sound effects, mono 16-bit 44100 Hz and all shorter than 0.3 s: One1.wav to One4.wav and
Default.wav, synthesised from decaying tones and filtered noise."""

import math
import random

from .formats import RATE, wav_bytes


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def add_tone(buf, start, freq, amp, tau, length=None, attack=0.002, sweep=None):
    """Add a decaying sine. sweep = (start factor, time constant) bends the pitch down
    onto freq at the onset."""
    i0 = int(start * RATE)
    n = len(buf) - i0 if length is None else min(len(buf) - i0, int(length * RATE))
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq
        if sweep:
            f = freq * (1.0 + (sweep[0] - 1.0) * math.exp(-t / sweep[1]))
        phase += 2 * math.pi * f / RATE
        env = math.exp(-t / tau) * min(1.0, t / attack if attack > 0 else 1.0)
        buf[i0 + i] += amp * env * math.sin(phase)


def add_noise(buf, start, amp, tau, cutoff, seed):
    """A short burst of low-passed noise (a knock or a tick)."""
    rnd = random.Random(seed)
    i0 = int(start * RATE)
    k = 1.0 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    for i in range(len(buf) - i0):
        t = i / RATE
        env = math.exp(-t / tau)
        if env < 1e-4:
            break
        y += k * (rnd.uniform(-1, 1) - y)
        buf[i0 + i] += amp * env * y


def finish(buf, peak, fade_in=0.002, fade_out=0.02):
    """Normalise to a peak level and fade both ends so the sound starts and stops at zero."""
    m = max(abs(v) for v in buf) or 1.0
    n = len(buf)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    out = []
    for i, v in enumerate(buf):
        g = peak / m
        if i < fi:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
        if i >= n - fo:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / fo)
        out.append(v * g)
    return out


def bell(buf, start, freq, amp, tau):
    """A small glassy bell: a fundamental with a few inharmonic partials."""
    add_tone(buf, start, freq, amp, tau, attack=0.0015)
    add_tone(buf, start, freq * 2.0, amp * 0.32, tau * 0.55, attack=0.0015)
    add_tone(buf, start, freq * 2.76, amp * 0.14, tau * 0.35, attack=0.001)
    add_tone(buf, start, freq * 5.4, amp * 0.05, tau * 0.2, attack=0.001)


def sound_pop():
    """One1.wav: a group of tiles vanishes - a soft pop that opens into a bright chime."""
    b = silence(0.24)
    add_tone(b, 0.0, 520, 0.55, 0.018, sweep=(2.2, 0.01), attack=0.001)
    bell(b, 0.012, 1568.0, 0.32, 0.075)   # G6
    bell(b, 0.045, 2349.3, 0.2, 0.06)     # D7
    return finish(b, 0.5)


def sound_knock():
    """One2.wav: the same event with the block cursor - a hollow wooden knock."""
    b = silence(0.22)
    f = 392.0   # G4, tuned like a marimba bar: partials near 1 : 4 : 10
    add_tone(b, 0.0, f, 0.6, 0.07, attack=0.001, sweep=(1.08, 0.006))
    add_tone(b, 0.0, f * 3.93, 0.22, 0.018, attack=0.0008)
    add_tone(b, 0.0, f * 9.2, 0.06, 0.006, attack=0.0005)
    add_tone(b, 0.028, f * 1.5, 0.18, 0.05, attack=0.002)
    add_noise(b, 0.0, 0.35, 0.004, 1800, 11)
    return finish(b, 0.5)


def sound_tick():
    """One3.wav: the selector moves one column - a tiny soft tick (kept very short,
    because the game waits for it before taking the next key)."""
    b = silence(0.045)
    add_tone(b, 0.0, 1760.0, 0.5, 0.007, attack=0.0006)
    add_tone(b, 0.0, 2640.0, 0.2, 0.004, attack=0.0005)
    add_noise(b, 0.0, 0.25, 0.0015, 4000, 3)
    return finish(b, 0.3, fade_in=0.0008, fade_out=0.008)


def sound_sparkle():
    """One4.wav: a line of three leaves the Playline - a short rising sparkle."""
    b = silence(0.28)
    notes = [1046.5, 1318.5, 1568.0, 2093.0]   # C6 E6 G6 C7
    for i, f in enumerate(notes):
        bell(b, 0.004 + i * 0.042, f, 0.26 + 0.03 * i, 0.05 + 0.02 * i)
    rnd = random.Random(44)
    for i in range(9):
        t = 0.03 + i * 0.024 + rnd.uniform(0, 0.01)
        add_tone(b, t, rnd.uniform(3800, 6200), 0.045, 0.012, attack=0.001)
    return finish(b, 0.48)


def sound_default():
    """Default.wav: the program's own alert, played when a sound file is missing."""
    b = silence(0.26)
    for start, f, a in [(0.0, 880.0, 0.5), (0.085, 659.3, 0.45)]:
        add_tone(b, start, f, a, 0.07, attack=0.004)
        add_tone(b, start, f * 2, a * 0.18, 0.04, attack=0.004)
        add_tone(b, start, f * 3, a * 0.06, 0.025, attack=0.004)
    return finish(b, 0.45, fade_in=0.003)


def make_sounds():
    return {
        "One1.wav": wav_bytes(sound_pop()),
        "One2.wav": wav_bytes(sound_knock()),
        "One3.wav": wav_bytes(sound_tick()),
        "One4.wav": wav_bytes(sound_sparkle()),
        "Default.wav": wav_bytes(sound_default()),
    }
