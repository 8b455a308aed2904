#!/usr/bin/env python3
"""Makes the score keeper's start and end sounds, golf.wav and golf2.wav (16-bit PCM, mono, 22050 Hz).

Usage: make-sounds.py [OUTPUT_FOLDER]   (default: the folder of this script)

golf.wav  (start): a club striking the ball, the ball's swish away, then a soft rising two-note chime.
golf2.wav (end):   the ball rolling up and rattling into the cup, then a soft falling two-note chime.

Everything is synthesised from damped sine waves and filtered noise, with a fixed-seed noise
generator, so that the same files come out on every run.
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
PEAK = 0.62          # loudest sample as a share of full scale: pleasant, never harsh


class Noise:
    """A small linear congruential generator giving white noise in [-1, 1), the same on every run."""

    def __init__(self, seed):
        self.state = seed

    def sample(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x40000000 - 1.0


def silence(seconds):
    """A buffer of silence of the given length."""
    return [0.0] * int(seconds * RATE)


def mix(buf, start, samples, gain=1.0):
    """Adds samples into buf from the time start (seconds), growing nothing past buf's end."""
    first = int(start * RATE)
    for i, v in enumerate(samples):
        if first + i >= len(buf):
            break
        buf[first + i] += v * gain


def partials(freqs, seconds, attack=0.002):
    """Damped sine partials given as (frequency, amplitude, decay time constant), with a soft attack."""
    out = []
    for n in range(int(seconds * RATE)):
        t = n / RATE
        v = sum(a * math.exp(-t / d) * math.sin(2 * math.pi * f * t) for f, a, d in freqs)
        out.append(v * min(1.0, t / attack))
    return out


def band_noise(noise, seconds, envelope, lo_cut, hi_cut):
    """White noise through a one-pole high-pass and a one-pole low-pass, shaped by envelope(t)."""
    a_lo = math.exp(-2 * math.pi * lo_cut / RATE)
    out, low, prev_in, high = [], 0.0, 0.0, 0.0
    for n in range(int(seconds * RATE)):
        t = n / RATE
        x = noise.sample()
        high = a_lo * (high + x - prev_in)
        prev_in = x
        cut = hi_cut(t) if callable(hi_cut) else hi_cut
        a_hi = math.exp(-2 * math.pi * cut / RATE)
        low = (1 - a_hi) * high + a_hi * low
        out.append(low * envelope(t))
    return out


def chime(freq, seconds=0.7):
    """A soft bell note: a sine with weak upper partials and a gentle decay."""
    return partials([(freq, 1.0, 0.28), (freq * 2.0, 0.18, 0.12), (freq * 3.01, 0.06, 0.07)],
                    seconds, attack=0.006)


def club_strike(noise):
    """The crisp 'tock' of a club face meeting the ball, with a short click of air."""
    tock = partials([(190, 0.55, 0.018), (1750, 0.5, 0.012), (3050, 0.32, 0.008),
                     (5200, 0.18, 0.005)], 0.12, attack=0.0005)
    click = band_noise(noise, 0.02, lambda t: math.exp(-t / 0.003), 900, 6000)
    return [a + 0.8 * b for a, b in zip(tock, click + [0.0] * len(tock))]


def swish(noise):
    """The ball leaving: a swish of air that rises, falls and fades, its pitch dropping."""
    env = lambda t: math.sin(math.pi * min(t / 0.42, 1.0)) ** 2 * 0.35
    return band_noise(noise, 0.42, env, 500, lambda t: 4200 - 6000 * t)


def cup_hit(strength):
    """One knock of the ball against the plastic cup."""
    return partials([(240, 0.5 * strength, 0.02), (930, 0.55 * strength, 0.018),
                     (2260, 0.3 * strength, 0.01), (4100, 0.12 * strength, 0.006)], 0.1, attack=0.0008)


def roll(noise):
    """The ball rolling over the green towards the hole: a low, soft rumble."""
    env = lambda t: 0.22 * min(1.0, t / 0.05) * max(0.0, 1 - t / 0.3)
    return band_noise(noise, 0.3, env, 60, 700)


def finish(buf):
    """Fades the last 60 ms, scales the loudest sample to PEAK and returns 16-bit samples."""
    fade = int(0.06 * RATE)
    for i in range(fade):
        buf[-1 - i] *= i / fade
    top = max(abs(v) for v in buf) or 1.0
    return [int(round(v / top * PEAK * 32767)) for v in buf]


def start_sound():
    """golf.wav: strike, swish, then E5 and B5 rising."""
    noise = Noise(1995)
    buf = silence(1.1)
    mix(buf, 0.01, club_strike(noise))
    mix(buf, 0.03, swish(noise))
    mix(buf, 0.36, chime(659.26), 0.34)
    mix(buf, 0.56, chime(987.77), 0.30)
    return finish(buf)


def end_sound():
    """golf2.wav: roll, four knocks into the cup, then B5 and E5 falling."""
    noise = Noise(2001)
    buf = silence(1.15)
    mix(buf, 0.0, roll(noise))
    for when, strength in ((0.27, 1.0), (0.36, 0.55), (0.415, 0.3), (0.45, 0.15)):
        mix(buf, when, cup_hit(strength))
    mix(buf, 0.52, chime(987.77), 0.30)
    mix(buf, 0.70, chime(659.26), 0.34)
    return finish(buf)


def write_wav(path, samples):
    """Writes mono 16-bit PCM at RATE."""
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(samples), *samples))


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(out, exist_ok=True)
    write_wav(os.path.join(out, "golf.wav"), start_sound())
    write_wav(os.path.join(out, "golf2.wav"), end_sound())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
