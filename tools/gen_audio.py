#!/usr/bin/env python3
"""Make Spruce's sound effects and music scores.

    python3 tools/gen_audio.py                       # writes assets/audio/*.wav and music/*.json
    python3 tools/gen_audio.py --render-music DIR    # also renders each score to DIR/<name>.wav

Standard library only, and deterministic: every random choice comes from a
random.Random with a fixed seed, so running it twice gives byte-identical files.

Effects: mono, 16-bit, 22050 Hz WAV. Peaks sit at -3 dBFS or lower; one-shot
effects fade in and out over a few milliseconds so they start and end without
a click; the *_loop.wav files instead wrap onto themselves without a seam.

Music is not stored as audio. Each tune is a small JSON score that the game
synthesises at load with the four instruments described in
assets/audio/music/instruments.json (written by this script from INSTRUMENTS
below). The score format:

    {
      "format": 1,
      "name": "calm1",
      "bpm": 76,                      # beats per minute
      "loop_beats": 32,               # the tune repeats every loop_beats beats
      "gain": 0.3,                    # master gain applied to the sum of tracks
      "tracks": [
        {"instrument": "pad",         # "pluck", "pad", "bell" or "bass"
         "gain": 0.5,                 # track gain
         "notes": [[start_beat, length_beats, midi_note, velocity], ...]}
      ]
    }

start_beat and length_beats may be fractional; midi_note 69 is A4 = 440 Hz;
velocity is 0-127 and scales the note's amplitude by velocity / 127. A note is
held for length_beats and then released; whatever sounds past loop_beats (a
release tail) is added back at the start of the loop, so the loop joins without
a gap. The exact synthesis recipe is in assets/audio/music/README.md and in
render_score() below.
"""

import argparse
import json
import math
import os
import random
import struct
import sys
import wave

SR = 22050
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
AUDIO_DIR = os.path.join(ROOT, "assets", "audio")
MUSIC_DIR = os.path.join(AUDIO_DIR, "music")
PEAK_LIMIT_DB = -3.0
TWO_PI = 2.0 * math.pi


# ---------------------------------------------------------------- helpers


def db_to_amp(db):
    return 10.0 ** (db / 20.0)


def amp_to_db(a):
    return -120.0 if a <= 0 else 20.0 * math.log10(a)


def ns(sec):
    return int(round(sec * SR))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def buf(sec):
    return [0.0] * ns(sec)


def add(dst, src, at_sec=0.0, gain=1.0):
    """Adds src into dst starting at at_sec, growing dst if needed."""
    o = ns(at_sec)
    need = o + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[o + i] += v * gain


def perc_env(n, attack, tau):
    """Fast linear attack, then exponential decay with time constant tau."""
    a = max(1, ns(attack))
    out = []
    for i in range(n):
        if i < a:
            out.append(i / a)
        else:
            out.append(math.exp(-(i - a) / (tau * SR)))
    return out


def swell_env(n, peak_at=0.4, power=2.0):
    """A smooth rise to 1 at peak_at (fraction of n) and a smooth fall to 0."""
    out = []
    p = max(1, int(n * peak_at))
    for i in range(n):
        if i < p:
            x = i / p
        else:
            x = 1.0 - (i - p) / max(1, n - p)
        out.append(math.sin(0.5 * math.pi * max(0.0, x)) ** power)
    return out


def osc(n, freq, partials=((1.0, 1.0),), env=None, freq_end=None, glide=None,
        vibrato=(0.0, 0.0), partial_damp=0.0):
    """Additive sine oscillator.

    freq may glide to freq_end (exponentially over `glide` seconds, or over the
    whole sound). partials are (ratio, amplitude); partial_damp makes higher
    partials die faster: partial k is multiplied by exp(-t * partial_damp * (ratio - 1)).
    """
    out = [0.0] * n
    phase = 0.0
    gl = n if glide is None else max(1, ns(glide))
    vrate, vdepth = vibrato
    nyq = 0.45 * SR
    for i in range(n):
        t = i / SR
        f = freq
        if freq_end is not None:
            x = min(1.0, i / gl)
            f = freq * (freq_end / freq) ** x
        if vdepth:
            f *= 1.0 + vdepth * math.sin(TWO_PI * vrate * t)
        s = 0.0
        for ratio, amp in partials:
            if f * ratio >= nyq:
                continue
            a = amp
            if partial_damp:
                a *= math.exp(-t * partial_damp * (ratio - 1.0))
            s += a * math.sin(phase * ratio)
        out[i] = s * (env[i] if env is not None else 1.0)
        phase += TWO_PI * f / SR
        if phase > TWO_PI * 1000.0:
            phase -= TWO_PI * 1000.0
    fo = min(n, ns(0.004))          # every voice ends at exactly zero
    for i in range(fo):
        out[n - 1 - i] *= i / fo
    return out


def noise(n, rng):
    return [rng.random() * 2.0 - 1.0 for _ in range(n)]


class Biquad:
    """RBJ cookbook biquad; coefficients can be changed while running."""

    def __init__(self):
        self.b0 = self.b1 = self.b2 = self.a1 = self.a2 = 0.0
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def _set(self, b0, b1, b2, a0, a1, a2):
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = a1 / a0, a2 / a0

    def bandpass(self, fc, q):
        w = TWO_PI * min(fc, 0.45 * SR) / SR
        al = math.sin(w) / (2.0 * q)
        self._set(al, 0.0, -al, 1.0 + al, -2.0 * math.cos(w), 1.0 - al)

    def lowpass(self, fc, q=0.707):
        w = TWO_PI * min(fc, 0.45 * SR) / SR
        al = math.sin(w) / (2.0 * q)
        c = math.cos(w)
        self._set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al)

    def highpass(self, fc, q=0.707):
        w = TWO_PI * min(fc, 0.45 * SR) / SR
        al = math.sin(w) / (2.0 * q)
        c = math.cos(w)
        self._set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al)

    def run(self, x):
        y = (self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2
             - self.a1 * self.y1 - self.a2 * self.y2)
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def filtered(src, kind, fc_fn, q=0.707, step=32, warm=0):
    """Runs src through a biquad whose cutoff is fc_fn(fraction) (0..1 over src).

    warm: number of leading samples used only to settle the filter and dropped."""
    f = Biquad()
    out = []
    n = len(src)
    for i, x in enumerate(src):
        if i % step == 0:
            fc = fc_fn(i / max(1, n - 1))
            getattr(f, kind)(fc, q)
        out.append(f.run(x))
    return out[warm:]


def bell(note_hz, dur, tau, amp=1.0, attack=0.002):
    n = ns(dur)
    env = perc_env(n, attack, tau)
    return [v * amp for v in osc(n, note_hz, ((1.0, 1.0), (2.0, 0.32), (3.0, 0.1), (4.2, 0.06)),
                                 env, partial_damp=2.5)]


def pluck(note_hz, dur, tau, amp=1.0, attack=0.004):
    n = ns(dur)
    env = perc_env(n, attack, tau)
    return [v * amp for v in osc(n, note_hz, ((1.0, 1.0), (2.0, 0.45), (3.0, 0.2), (4.0, 0.08)),
                                 env, partial_damp=6.0)]


def finish(x, peak_db, fade_in=0.004, fade_out=0.008):
    """Removes DC, fades both ends and scales to peak_db."""
    if not x:
        return x
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    fi, fo = ns(fade_in), ns(fade_out)
    for i in range(min(fi, len(x))):
        x[i] *= math.sin(0.5 * math.pi * i / fi) ** 2
    for i in range(min(fo, len(x))):
        x[len(x) - 1 - i] *= math.sin(0.5 * math.pi * i / fo) ** 2
    peak = max(abs(v) for v in x) or 1.0
    g = db_to_amp(peak_db) / peak
    return [v * g for v in x]


def finish_loop(x, peak_db):
    """Scales a loop to peak_db; no fades, the ends already join."""
    mean = sum(x) / len(x)
    x = [v - mean for v in x]
    peak = max(abs(v) for v in x) or 1.0
    g = db_to_amp(peak_db) / peak
    return [v * g for v in x]


def crossfade_loop(raw, n):
    """Turns raw (n + overlap samples of a continuous texture) into an n-sample loop.

    The head of the loop is an equal-power blend of the texture's head and the
    overlap past n, so sample n-1 runs straight on into sample 0."""
    xf = len(raw) - n
    out = raw[:n]
    for i in range(xf):
        w = 0.5 * math.pi * i / xf
        out[i] = raw[i] * math.sin(w) + raw[n + i] * math.cos(w)
    return out


def to_pcm16(x):
    ints = []
    for v in x:
        s = int(round(v * 32767.0))
        ints.append(max(-32768, min(32767, s)))
    return struct.pack("<%dh" % len(ints), *ints)


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(to_pcm16(x))


# ---------------------------------------------------------------- effects


def sfx_tick(rng):
    n = ns(0.07)
    body = osc(n, 1480.0, ((1.0, 1.0), (2.7, 0.25)), perc_env(n, 0.001, 0.012), partial_damp=20.0)
    low = osc(n, 740.0, ((1.0, 1.0),), perc_env(n, 0.001, 0.02))
    return finish([a + 0.45 * b for a, b in zip(body, low)], -6.0, 0.002, 0.01)


def sfx_place(rng):
    n = ns(0.26)
    thump = osc(n, 720.0, ((1.0, 1.0), (2.0, 0.15)), perc_env(n, 0.002, 0.045),
                freq_end=400.0, glide=0.06)
    plink = osc(n, midi_hz(91), ((1.0, 1.0), (2.0, 0.18)), perc_env(n, 0.002, 0.07),
                partial_damp=10.0)
    return finish([a + 0.35 * b for a, b in zip(thump, plink)], -4.0, 0.003)


def sfx_pop(rng):
    n = ns(0.15)
    env = perc_env(n, 0.003, 0.035)
    x = osc(n, 340.0, ((1.0, 1.0), (2.0, 0.12)), env, freq_end=1150.0, glide=0.07)
    return finish(x, -4.0, 0.003)


def sfx_heart(rng):
    x = buf(0.6)
    add(x, bell(midi_hz(83), 0.6, 0.22, 0.8))          # B5
    add(x, bell(midi_hz(88), 0.53, 0.25, 1.0), 0.07)   # E6
    return finish(x, -5.0, 0.003, 0.02)


def sfx_complete(rng):
    partials = ((1.0, 1.0), (2.0, 0.5), (3.0, 0.33), (4.0, 0.18), (5.0, 0.1))
    x = buf(1.15)
    for k, (m, at, hold) in enumerate(((72, 0.0, 0.14), (76, 0.12, 0.14), (79, 0.24, 0.55))):
        dur = hold + 0.35
        n = ns(dur)
        env = []
        for i in range(n):
            t = i / SR
            if t < 0.012:
                e = t / 0.012
            elif t < hold:
                e = 0.6 + 0.4 * math.exp(-(t - 0.012) / 0.08)
            else:
                e = (0.6 + 0.4 * math.exp(-(hold - 0.012) / 0.08)) * math.exp(-(t - hold) / 0.09)
            env.append(e)
        vib = (5.5, 0.004) if k == 2 else (0.0, 0.0)
        add(x, osc(n, midi_hz(m), partials, env, vibrato=vib, partial_damp=1.5), at)
    add(x, bell(midi_hz(96), 0.8, 0.25, 0.25), 0.24)   # a little shimmer on the last note
    return finish(x, -3.5, 0.003, 0.03)


def sfx_fail(rng):
    partials = ((1.0, 1.0), (2.0, 0.3), (3.0, 0.11), (5.0, 0.04))
    x = buf(0.9)
    n1 = ns(0.34)
    env1 = [e * (1.0 if i < ns(0.26) else math.exp(-(i - ns(0.26)) / (0.03 * SR)))
            for i, e in enumerate(perc_env(n1, 0.015, 0.5))]
    add(x, osc(n1, midi_hz(62), partials, env1), 0.0)            # D4
    n2 = ns(0.58)
    env2 = perc_env(n2, 0.015, 0.22)
    add(x, osc(n2, midi_hz(57), partials, env2, freq_end=midi_hz(56), glide=0.5), 0.3)  # A3 sagging
    return finish(x, -4.5, 0.004, 0.03)


def sfx_click(rng):
    n = ns(0.05)
    x = osc(n, 1250.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.001, 0.009),
            freq_end=900.0, glide=0.03)
    return finish(x, -6.0, 0.002, 0.008)


def swish(rng, dur, f_lo, f_peak, f_end, q, peak_at):
    warm = 2048
    n = ns(dur)
    src = noise(n + warm, rng)
    total = n + warm

    def fc(u):
        i = u * (total - 1) - warm
        x = max(0.0, i / n)
        if x < peak_at:
            return f_lo * (f_peak / f_lo) ** (x / peak_at)
        return f_peak * (f_end / f_peak) ** ((x - peak_at) / (1.0 - peak_at))

    band = filtered(src, "bandpass", fc, q=q, step=16, warm=warm)
    env = swell_env(n, peak_at, 2.0)
    return [b * e for b, e in zip(band, env)]


def sfx_whoosh(rng):
    x = swish(rng, 0.42, 500.0, 2200.0, 900.0, 1.1, 0.42)
    return finish(x, -6.0)


def sfx_panel(rng):
    x = swish(rng, 0.3, 400.0, 1500.0, 1100.0, 1.3, 0.55)
    x = [v * 0.55 for v in x]
    n = ns(0.3)
    bloop = osc(n, 330.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.01, 0.09),
                freq_end=660.0, glide=0.09)
    add(x, bloop, 0.05, 0.7)
    return finish(x, -6.0, 0.004, 0.02)


def sfx_scrub_loop(rng):
    n = ns(1.0)            # 22050 samples: 6 strokes of exactly 3675 samples
    strokes = 6
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    src = noise(total + warm, rng)
    lift = [0.8 + 0.2 * rng.random() for _ in range(strokes)]

    def fc(u):
        i = int(round(u * (total + warm - 1))) - warm
        ph = (strokes * (i % n) / n) % 1.0
        return 1900.0 + 700.0 * math.sin(TWO_PI * ph)

    band = filtered(src, "bandpass", fc, q=1.6, step=16, warm=warm)
    hiss = filtered(noise(total + warm, rng), "highpass", lambda u: 4200.0, warm=warm)
    raw = []
    for i in range(total):
        k = i % n
        pos = strokes * k / n
        ph = pos % 1.0
        am = (0.3 + 0.7 * math.sin(math.pi * ph) ** 2) * lift[int(pos) % strokes]
        raw.append((band[i] + 0.25 * hiss[i]) * am)
    return finish_loop(crossfade_loop(raw, n), -8.0)


def sfx_water_loop(rng):
    n = ns(1.5)
    xf = ns(0.1)
    warm = 2048
    total = n + xf
    bed = filtered(noise(total + warm, rng), "lowpass", lambda u: 420.0, warm=warm)
    swirl = filtered(noise(total + warm, rng), "bandpass", lambda u: 900.0, q=2.0, warm=warm)
    raw = [0.6 * a + 0.25 * b for a, b in zip(bed, swirl)]
    x = crossfade_loop(raw, n)
    bubbles = 24
    for k in range(bubbles):        # one bubble per slot, jittered, so none bunch up
        start = int((k + 0.8 * rng.random()) / bubbles * n)
        f0 = 380.0 * (1100.0 / 380.0) ** rng.random()
        dur = 0.035 + 0.05 * rng.random()
        amp = 0.35 + 0.5 * rng.random()
        m = ns(dur)
        env = perc_env(m, 0.002, dur / 3.0)
        b = osc(m, f0, ((1.0, 1.0),), env, freq_end=f0 * 1.9)
        for j, v in enumerate(b):
            x[(start + j) % n] += v * amp
    return finish_loop(x, -8.0)


def sfx_hum_loop(rng):
    """A held gadget's soft electric hum: a low tone with a gently wavering airy shimmer."""
    n = ns(1.0)            # 110 Hz and its partials make whole cycles in one second
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    tone = osc(n, 110.0, ((1.0, 1.0), (2.0, 0.45), (3.0, 0.2), (5.0, 0.06)))
    air = filtered(noise(total + warm, rng), "bandpass", lambda u: 2600.0, q=2.5, warm=warm)
    shimmer = crossfade_loop(air, n)
    x = []
    for i in range(n):
        wave_ = 0.75 + 0.25 * math.sin(TWO_PI * 4.0 * i / n)   # four slow swells a second
        x.append(0.55 * tone[i] + 0.18 * shimmer[i] * wave_)
    return finish_loop(x, -10.0)


def sfx_pour(rng):
    dur = 0.6
    n = ns(dur)
    warm = 2048
    stream = filtered(noise(n + warm, rng), "bandpass",
                      lambda u: 600.0 * (1400.0 / 600.0) ** u, q=3.0, warm=warm)
    env = []
    for i in range(n):
        t = i / SR
        e = min(1.0, t / 0.06) * min(1.0, (dur - t) / 0.15)
        env.append(e)
    x = [s * e * 0.7 for s, e in zip(stream, env)]
    for k in range(10):
        at = 0.03 + k * 0.05 + 0.015 * rng.random()
        f0 = 300.0 * (720.0 / 300.0) ** (k / 9.0)
        m = ns(0.06)
        b = osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.002, 0.018), freq_end=f0 * 1.6)
        add(x, b, at, 0.22 + 0.1 * rng.random())
    return finish(x, -5.0, 0.005, 0.02)


def sfx_spray(rng):
    dur = 0.35
    n = ns(dur)
    warm = 2048
    hp = filtered(noise(n + warm, rng), "highpass", lambda u: 2500.0, warm=warm)
    lp = filtered([0.0] * warm + hp, "lowpass", lambda u: 7500.0, warm=warm)
    env = []
    for i in range(n):
        t = i / SR
        env.append(min(1.0, t / 0.015) * (0.55 + 0.45 * math.exp(-t / 0.08))
                   * min(1.0, (dur - t) / 0.12))
    return finish([a * e for a, e in zip(lp, env)], -8.0, 0.004, 0.02)


def sfx_cut(rng):
    n = ns(0.16)
    warm = 1024
    burst = filtered(noise(n + warm, rng), "highpass", lambda u: 3000.0, warm=warm)
    benv = perc_env(n, 0.001, 0.008)
    ping = osc(n, 2250.0, ((1.0, 1.0), (1.48, 0.5), (2.27, 0.25)), perc_env(n, 0.001, 0.03),
               partial_damp=8.0)
    chk = osc(n, 600.0, ((1.0, 1.0),), perc_env(n, 0.001, 0.01))
    x = [0.6 * b * e + 0.35 * p + 0.4 * c for b, e, p, c in zip(burst, benv, ping, chk)]
    return finish(x, -5.0, 0.002, 0.02)


def sfx_sparkle(rng):
    x = buf(0.6)
    for k, m in enumerate((84, 88, 91, 96, 100)):     # C6 E6 G6 C7 E7
        at = 0.055 * k
        add(x, bell(midi_hz(m), 0.6 - at, 0.16, 1.0 - 0.1 * k), at)
    return finish(x, -6.0, 0.003, 0.03)


def sfx_tool_select(rng):
    x = buf(0.3)
    add(x, pluck(midi_hz(79), 0.3, 0.09, 0.8))          # G5
    add(x, pluck(midi_hz(84), 0.23, 0.1, 1.0), 0.07)    # C6
    return finish(x, -5.0, 0.003, 0.02)


def sfx_twist(rng):
    # A lid turning on its thread: four soft ratchet clicks.
    x = buf(0.32)
    for k in range(4):
        n = ns(0.03)
        c = osc(n, 1900.0 + 160.0 * k, ((1.0, 1.0), (2.3, 0.3)), perc_env(n, 0.001, 0.006),
                partial_damp=30.0)
        add(x, c, 0.07 * k + 0.01 * rng.random(), 0.8 - 0.1 * k)
    return finish(x, -8.0, 0.002, 0.02)


def scattered_loop(rng, dur, count, hit):
    """A loop of `count` short hits, one in each equal slice of `dur` seconds at a random point
    of it (so the loop never bunches or gaps), each wrapping past the end; hit(rng) gives
    (samples, gain)."""
    n = ns(dur)
    x = [0.0] * n
    for k in range(count):
        start = int((k + 0.7 * rng.random()) / count * n)
        c, amp = hit(rng)
        for j, v in enumerate(c):
            x[(start + j) % n] += v * amp
    return x


def sfx_candy_loop(rng):
    # Hard candies tumbling into a bowl: bright little knocks.
    def knock(rng):
        f0 = 1300.0 * (2.4 ** rng.random())
        m = ns(0.05)
        c = osc(m, f0, ((1.0, 1.0), (2.76, 0.35)), perc_env(m, 0.001, 0.012), partial_damp=12.0)
        return c, 0.4 + 0.6 * rng.random()
    return finish_loop(scattered_loop(rng, 1.2, 30, knock), -9.0)


def sfx_bin_drop(rng):
    """Rubbish dropping into a plastic bin: a soft hollow thud with a short rattle."""
    n = ns(0.3)
    thud = osc(n, 190.0, ((1.0, 1.0), (1.9, 0.35), (3.1, 0.12)), perc_env(n, 0.002, 0.06),
               freq_end=120.0, glide=0.08)
    warm = 1024
    rattle = filtered(noise(n + warm, rng), "bandpass", lambda u: 1800.0, q=2.0, warm=warm)
    renv = perc_env(n, 0.001, 0.025)
    x = [a + 0.35 * b * e for a, b, e in zip(thud, rattle, renv)]
    return finish(x, -5.0, 0.002, 0.02)


def sfx_key_pull(rng):
    """A keycap popped off its switch: a bright plastic snap rising in pitch."""
    n = ns(0.12)
    snap = osc(n, 900.0, ((1.0, 1.0), (2.4, 0.3)), perc_env(n, 0.001, 0.018),
               freq_end=1700.0, glide=0.04)
    warm = 512
    tick = filtered(noise(n + warm, rng), "highpass", lambda u: 3500.0, warm=warm)
    tenv = perc_env(n, 0.0005, 0.006)
    return finish([a + 0.4 * b * e for a, b, e in zip(snap, tick, tenv)], -7.0, 0.001, 0.01)


def sfx_key_click(rng):
    """A keycap pressed back onto its switch: a short low click and a tiny knock."""
    n = ns(0.08)
    knock = osc(n, 520.0, ((1.0, 1.0), (2.7, 0.25)), perc_env(n, 0.001, 0.012),
                freq_end=380.0, glide=0.02)
    warm = 512
    tick = filtered(noise(n + warm, rng), "bandpass", lambda u: 2600.0, q=1.5, warm=warm)
    tenv = perc_env(n, 0.0005, 0.005)
    return finish([a + 0.5 * b * e for a, b, e in zip(knock, tick, tenv)], -8.0, 0.001, 0.01)


EFFECTS = [
    ("tick.wav", sfx_tick, 101),
    ("place.wav", sfx_place, 102),
    ("pop.wav", sfx_pop, 103),
    ("heart.wav", sfx_heart, 104),
    ("complete.wav", sfx_complete, 105),
    ("fail.wav", sfx_fail, 106),
    ("click.wav", sfx_click, 107),
    ("whoosh.wav", sfx_whoosh, 108),
    ("panel.wav", sfx_panel, 109),
    ("scrub_loop.wav", sfx_scrub_loop, 110),
    ("water_loop.wav", sfx_water_loop, 111),
    ("pour.wav", sfx_pour, 112),
    ("spray.wav", sfx_spray, 113),
    ("cut.wav", sfx_cut, 114),
    ("sparkle.wav", sfx_sparkle, 115),
    ("tool_select.wav", sfx_tool_select, 116),
    ("twist.wav", sfx_twist, 117),
    ("candy_loop.wav", sfx_candy_loop, 118),
    ("hum_loop.wav", sfx_hum_loop, 119),
    ("bin_drop.wav", sfx_bin_drop, 120),
    ("key_pull.wav", sfx_key_pull, 121),
    ("key_click.wav", sfx_key_click, 122),
]


def sfx_flush(rng):
    """A toilet flush: a gurgling rush of water that swells and drains away with a last glug."""
    dur = 1.6
    n = ns(dur)
    warm = 2048
    rush = swish(rng, dur, 300.0, 1200.0, 250.0, 0.9, 0.3)
    bed = filtered(noise(n + warm, rng), "lowpass", lambda u: 500.0, warm=warm)
    env = swell_env(n, 0.25, 1.5)
    x = [0.55 * a + 0.5 * b * e for a, b, e in zip(rush, bed, env)]
    for k in range(18):                      # gurgles spread over the drain
        start = (0.15 + 1.3 * (k + rng.random()) / 18) * dur / 1.6
        f0 = 240.0 * (700.0 / 240.0) ** rng.random()
        m = ns(0.05 + 0.04 * rng.random())
        b = osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.003, 0.02), freq_end=f0 * 1.7)
        add(x, b, start, 0.25 + 0.25 * rng.random())
    m = ns(0.12)
    add(x, osc(m, 180.0, ((1.0, 1.0), (2.0, 0.3)), perc_env(m, 0.005, 0.04), freq_end=320.0), dur - 0.2, 0.5)
    return finish(x, -6.0, 0.01, 0.05)


def sfx_splat(rng):
    """A clump of mud knocked off: a soft wet thud with a short squelch."""
    n = ns(0.22)
    thud = osc(n, 140.0, ((1.0, 1.0), (2.0, 0.3)), perc_env(n, 0.003, 0.05), freq_end=70.0, glide=0.08)
    squelch = swish(rng, 0.16, 700.0, 1800.0, 500.0, 1.6, 0.3)
    x = [0.8 * v for v in thud]
    add(x, squelch, 0.01, 0.55)
    return finish(x, -6.0, 0.002, 0.02)


def sfx_dryer_loop(rng):
    """A hair dryer's steady blow: airy rushing noise over a soft motor whine."""
    n = ns(1.0)            # 220 Hz and its partials make whole cycles in one second
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    air = filtered(noise(total + warm, rng), "bandpass", lambda u: 1400.0, q=0.8, warm=warm)
    blow = crossfade_loop(air, n)
    whine = osc(n, 220.0, ((1.0, 1.0), (2.0, 0.35), (4.0, 0.1)))
    x = [0.6 * b + 0.12 * w for b, w in zip(blow, whine)]
    return finish_loop(x, -10.0)


EFFECTS += [
    ("flush.wav", sfx_flush, 131),
    ("splat.wav", sfx_splat, 132),
    ("dryer_loop.wav", sfx_dryer_loop, 133),
]


# Level 30, dish washing.


def sfx_dish_clink(rng):
    # A plate set down on a plate: a bright ceramic tap with a short ring.
    x = buf(0.35)
    n = ns(0.3)
    add(x, osc(n, 2480.0, ((1.0, 1.0), (2.71, 0.4), (4.1, 0.15)), perc_env(n, 0.001, 0.05),
               partial_damp=6.0), 0.0, 0.7)
    add(x, osc(n, 1760.0, ((1.0, 1.0), (2.3, 0.3)), perc_env(n, 0.001, 0.035)), 0.012, 0.35)
    m = ns(0.02)
    add(x, filtered(noise(m + 512, rng), "highpass", lambda u: 3500.0, warm=512), 0.0, 0.25)
    return finish(x, -6.0, 0.002, 0.03)


def sfx_tap_turn(rng):
    # A tap lever: a soft squeak rising, then a gush of water starting.
    x = buf(0.5)
    n = ns(0.14)
    add(x, osc(n, 900.0, ((1.0, 1.0), (2.0, 0.3)), perc_env(n, 0.01, 0.08), freq_end=1300.0), 0.0, 0.5)
    warm = 1024
    m = ns(0.38)
    gush = filtered(noise(m + warm, rng), "bandpass", lambda u: 900.0 + 500.0 * u, q=1.5, warm=warm)
    env = [min(1.0, (i / SR) / 0.08) * min(1.0, (0.38 - i / SR) / 0.2) for i in range(m)]
    add(x, [g * e for g, e in zip(gush, env)], 0.1, 0.6)
    return finish(x, -6.0, 0.003, 0.03)


def sfx_squeeze(rng):
    # A soft plastic bottle pressed: a short rubbery squish.
    n = ns(0.3)
    x = osc(n, 260.0, ((1.0, 1.0), (2.0, 0.5), (3.0, 0.2)), perc_env(n, 0.02, 0.09), freq_end=180.0)
    warm = 1024
    air = filtered(noise(n + warm, rng), "bandpass", lambda u: 1800.0 - 800.0 * u, q=2.0, warm=warm)
    e = perc_env(n, 0.015, 0.1)
    return finish([0.6 * a + 0.4 * b * c for a, b, c in zip(x, air, e)], -7.0, 0.003, 0.03)


def sfx_drip(rng):
    # One drop of soap: a round rising plop.
    n = ns(0.16)
    x = osc(n, 700.0, ((1.0, 1.0), (2.0, 0.15)), perc_env(n, 0.002, 0.035), freq_end=1500.0)
    return finish(x, -8.0, 0.002, 0.02)


def sfx_cabinet_door(rng):
    # A wooden door swinging to: a low knock and a small latch click.
    x = buf(0.4)
    n = ns(0.3)
    add(x, osc(n, 150.0, ((1.0, 1.0), (2.4, 0.35), (3.9, 0.12)), perc_env(n, 0.002, 0.06)), 0.0, 0.9)
    m = ns(0.04)
    add(x, osc(m, 2100.0, ((1.0, 1.0),), perc_env(m, 0.001, 0.008)), 0.07, 0.3)
    return finish(x, -5.0, 0.002, 0.03)


def sfx_bubbles_loop(rng):
    # Foam on a sponge: small soft bubbles popping.
    def pop(rng):
        f0 = 500.0 * (2.6 ** rng.random())
        m = ns(0.05)
        c = osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.002, 0.012), freq_end=f0 * 1.7)
        return c, 0.35 + 0.65 * rng.random()
    return finish_loop(scattered_loop(rng, 1.2, 26, pop), -12.0)


EFFECTS += [
    ("dish_clink.wav", sfx_dish_clink, 3001),
    ("tap_turn.wav", sfx_tap_turn, 3002),
    ("squeeze.wav", sfx_squeeze, 3003),
    ("drip.wav", sfx_drip, 3004),
    ("cabinet_door.wav", sfx_cabinet_door, 3005),
    ("bubbles_loop.wav", sfx_bubbles_loop, 3006),
]


# ---------------------------------------------------------------- music

# Each instrument: a list of sine partials [frequency ratio, amplitude, damping
# per second] and an ADSR envelope (seconds; sustain is a level 0..1) plus an
# instrument gain. See render_note() for the exact formula.
INSTRUMENTS = {
    "pluck": {
        "partials": [[1.0, 1.0, 0.0], [2.0, 0.45, 4.0], [3.0, 0.2, 8.0], [4.0, 0.08, 12.0]],
        "attack": 0.005, "decay": 0.9, "sustain": 0.0, "release": 0.12, "gain": 0.6,
    },
    "pad": {
        "partials": [[1.0, 1.0, 0.0], [1.004, 0.6, 0.0], [2.0, 0.25, 0.0], [3.0, 0.08, 0.0]],
        "attack": 0.6, "decay": 0.8, "sustain": 0.7, "release": 1.2, "gain": 0.35,
    },
    "bell": {
        "partials": [[1.0, 1.0, 0.0], [2.0, 0.32, 1.5], [3.0, 0.1, 3.0], [4.2, 0.06, 4.0]],
        "attack": 0.003, "decay": 2.2, "sustain": 0.0, "release": 0.4, "gain": 0.5,
    },
    "bass": {
        "partials": [[1.0, 1.0, 0.0], [2.0, 0.35, 1.0], [3.0, 0.1, 2.0]],
        "attack": 0.02, "decay": 0.5, "sustain": 0.55, "release": 0.25, "gain": 0.7,
    },
}


def adsr_level(t, held, a, d, s, r):
    """Envelope level t seconds after note-on for a note held `held` seconds."""

    def on_level(u):
        if u < a:
            return u / a
        if u < a + d:
            x = 1.0 - (u - a) / d
            return s + (1.0 - s) * x * x
        return s

    if t < held:
        return on_level(t)
    if r <= 0.0 or t >= held + r:
        return 0.0
    x = 1.0 - (t - held) / r
    return on_level(held) * x * x


def render_note(out, inst, start_sec, held_sec, midi, velocity, gain):
    """Adds one note into the loop buffer `out`, wrapping past its end."""
    n = len(out)
    first = int(math.floor(start_sec * SR + 0.5))
    f = midi_hz(midi)
    a, d, s, r = inst["attack"], inst["decay"], inst["sustain"], inst["release"]
    parts = [(ratio * f, amp, damp) for ratio, amp, damp in inst["partials"] if ratio * f < 0.45 * SR]
    g = gain * inst["gain"] * velocity / 127.0
    count = int(math.ceil((held_sec + r) * SR))
    for j in range(count):
        t = j / SR
        e = adsr_level(t, held_sec, a, d, s, r)
        if e == 0.0:
            continue
        v = 0.0
        for pf, amp, damp in parts:
            v += amp * math.exp(-damp * t) * math.sin(TWO_PI * pf * t)
        out[(first + j) % n] += v * e * g


class ScoreError(Exception):
    pass


def check_score(score):
    """Raises ScoreError naming what is wrong with a loaded score."""
    if not isinstance(score, dict):
        raise ScoreError("top level is not an object")
    for key in ("bpm", "loop_beats"):
        v = score.get(key)
        if not isinstance(v, (int, float)) or isinstance(v, bool) or v <= 0:
            raise ScoreError('"%s" must be a positive number' % key)
    def check_gain(obj, where):
        g = obj.get("gain", 1.0)
        if not isinstance(g, (int, float)) or isinstance(g, bool) or g < 0:
            raise ScoreError('%s"gain" must be a number of 0 or more' % where)

    check_gain(score, "")
    tracks = score.get("tracks")
    if not isinstance(tracks, list):
        raise ScoreError('"tracks" must be a list')
    for ti, tr in enumerate(tracks):
        if not isinstance(tr, dict) or tr.get("instrument") not in INSTRUMENTS:
            raise ScoreError("track %d: instrument must be one of %s" % (ti, ", ".join(sorted(INSTRUMENTS))))
        check_gain(tr, "track %d: " % ti)
        notes = tr.get("notes")
        if not isinstance(notes, list):
            raise ScoreError('track %d: "notes" must be a list' % ti)
        for ni, note in enumerate(notes):
            ok = (isinstance(note, list) and len(note) == 4
                  and all(isinstance(v, (int, float)) and not isinstance(v, bool) for v in note))
            if not ok:
                raise ScoreError("track %d note %d: expected [start_beat, length_beats, midi_note, velocity]"
                                 % (ti, ni))
            start, length, midi, vel = note
            if start < 0 or start >= score["loop_beats"] or length <= 0 or not 0 <= midi <= 127 \
                    or not 0 <= vel <= 127:
                raise ScoreError("track %d note %d: value out of range: %s" % (ti, ni, note))


def render_score(score):
    """Renders one pass of the loop (exactly loop_beats long, tails wrapped)."""
    check_score(score)
    spb = 60.0 / score["bpm"]
    n = int(round(score["loop_beats"] * spb * SR))
    out = [0.0] * n
    master = float(score.get("gain", 1.0))
    for tr in score["tracks"]:
        inst = INSTRUMENTS[tr["instrument"]]
        tg = float(tr.get("gain", 1.0)) * master
        for start, length, midi, vel in tr["notes"]:
            render_note(out, inst, start * spb, length * spb, midi, vel, tg)
    return out


def render_music(out_dir):
    out_abs = os.path.realpath(out_dir)
    assets_abs = os.path.realpath(os.path.join(ROOT, "assets"))
    if out_abs == assets_abs or out_abs.startswith(assets_abs + os.sep):
        print("gen_audio: refusing to render music into %s: rendered music stays out of assets/" % out_dir,
              file=sys.stderr)
        return 1
    os.makedirs(out_abs, exist_ok=True)
    failures = 0
    for name in sorted(os.listdir(MUSIC_DIR)):
        if not name.endswith(".json") or name == "instruments.json":
            continue
        path = os.path.join(MUSIC_DIR, name)
        try:
            with open(path, encoding="utf-8") as fh:
                score = json.load(fh)
            loop = render_score(score)
        except (OSError, ValueError, ScoreError) as e:
            print("gen_audio: %s: %s; skipped" % (path, e), file=sys.stderr)
            failures += 1
            continue
        peak = max(abs(v) for v in loop) if loop else 0.0
        if peak > db_to_amp(PEAK_LIMIT_DB):
            print("gen_audio: %s: peak %.2f dBFS is above %.1f dBFS" % (name, amp_to_db(peak), PEAK_LIMIT_DB),
                  file=sys.stderr)
        dst = os.path.join(out_abs, name[:-5] + ".wav")
        write_wav(dst, [max(-1.0, min(1.0, v)) for v in loop + loop])   # two passes: the join is audible
        print("%s  %.1f s loop, peak %.2f dBFS" % (dst, len(loop) / SR, amp_to_db(peak)))
    return 1 if failures else 0


# ---------------------------------------------------------------- scores


def _bars(chords, beats_per_bar):
    """Yields (bar start beat, chord) pairs."""
    for i, ch in enumerate(chords):
        yield i * beats_per_bar, ch


def score_calm1():
    # C major, 76 bpm, 8 bars of 4: a plucked arpeggio under a slow bell tune.
    chords = [  # (bass root, pad voicing, arpeggio tones)
        (48, (60, 64, 67), (60, 64, 67, 72)),   # C
        (45, (57, 60, 64), (57, 60, 64, 69)),   # Am
        (41, (57, 60, 65), (57, 60, 65, 69)),   # F
        (43, (59, 62, 67), (55, 59, 62, 67)),   # G
        (48, (60, 64, 67), (60, 64, 67, 72)),   # C
        (40, (59, 64, 67), (59, 64, 67, 71)),   # Em
        (41, (57, 60, 65), (57, 60, 65, 69)),   # F
        (43, (59, 62, 67), (55, 59, 62, 67)),   # G
    ]
    pad, bass, arp = [], [], []
    pattern = (0, 1, 2, 3, 2, 1, 2, 1)
    for bar, (root, voicing, tones) in _bars(chords, 4):
        for m in voicing:
            pad.append([bar, 4, m, 64])
        bass.append([bar, 2, root, 84])
        bass.append([bar + 2, 2, root + 7, 70])
        for k, idx in enumerate(pattern):
            arp.append([bar + 0.5 * k, 0.5, tones[idx], 70 if k % 2 == 0 else 54])
    tune = [  # (beat, length, note)
        (0, 1.5, 76), (1.5, 0.5, 74), (2, 2, 72),
        (4, 2, 76), (6, 2, 79),
        (8, 1.5, 81), (9.5, 0.5, 79), (10, 2, 77),
        (12, 3, 74),
        (16, 1, 76), (17, 1, 79), (18, 2, 84),
        (20, 2, 83), (22, 2, 79),
        (24, 1.5, 81), (25.5, 0.5, 84), (26, 2, 81),
        (28, 2, 79), (30, 2, 74),
    ]
    bellt = [[b, l, m, 88] for b, l, m in tune]
    return {
        "format": 1, "name": "calm1", "bpm": 76, "loop_beats": 32, "gain": 0.5,
        "tracks": [
            {"instrument": "pad", "gain": 0.5, "notes": pad},
            {"instrument": "bass", "gain": 0.6, "notes": bass},
            {"instrument": "pluck", "gain": 0.45, "notes": arp},
            {"instrument": "bell", "gain": 0.7, "notes": bellt},
        ],
    }


def score_calm2():
    # F major, 70 bpm, 8 bars of 4: slow bell arpeggios over a pad, a few plucked answers.
    chords = [
        (41, (57, 60, 65), (72, 77, 81, 77)),   # F
        (40, (55, 60, 64), (72, 76, 79, 76)),   # C/E
        (38, (57, 62, 65), (74, 77, 81, 77)),   # Dm
        (46, (58, 62, 65), (74, 77, 82, 77)),   # Bb
        (41, (57, 60, 65), (72, 77, 81, 84)),   # F
        (48, (55, 60, 64), (72, 76, 79, 84)),   # C
        (46, (58, 62, 65), (70, 74, 77, 82)),   # Bb
        (48, (55, 60, 64), (67, 72, 76, 79)),   # C
    ]
    pad, bass, arp = [], [], []
    for bar, (root, voicing, tones) in _bars(chords, 4):
        for m in voicing:
            pad.append([bar, 4, m, 70])
        bass.append([bar, 3.5, root, 80])
        for k, m in enumerate(tones):
            arp.append([bar + k, 1, m, 66 if k == 0 else 52])
    answers = [(3, 0.5, 84), (3.5, 1, 81), (11, 0.5, 86), (11.5, 1, 84),
               (19, 0.5, 84), (19.5, 1, 88), (27, 0.5, 86), (27.5, 1, 84), (29.5, 2, 79)]
    plk = [[b, l, m, 72] for b, l, m in answers]
    return {
        "format": 1, "name": "calm2", "bpm": 70, "loop_beats": 32, "gain": 0.6,
        "tracks": [
            {"instrument": "pad", "gain": 0.55, "notes": pad},
            {"instrument": "bass", "gain": 0.55, "notes": bass},
            {"instrument": "bell", "gain": 0.5, "notes": arp},
            {"instrument": "pluck", "gain": 0.5, "notes": plk},
        ],
    }


def score_calm3():
    # D major lilt in three, 84 bpm, 12 bars of 3 (36 beats).
    chords = [
        (50, (62, 66, 69)),   # D
        (47, (62, 66, 71)),   # Bm
        (43, (62, 67, 71)),   # G
        (45, (61, 64, 69)),   # A
        (50, (62, 66, 69)),   # D
        (42, (61, 66, 69)),   # F#m
        (43, (62, 67, 71)),   # G
        (45, (61, 64, 69)),   # A
        (47, (62, 66, 71)),   # Bm
        (43, (62, 67, 71)),   # G
        (40, (62, 67, 71)),   # Em
        (45, (61, 64, 67)),   # A7
    ]
    pad, bass, comp = [], [], []
    for bar, (root, voicing) in _bars(chords, 3):
        for m in voicing:
            pad.append([bar, 3, m - 12, 52])
            comp.append([bar + 1, 0.75, m, 50])
            comp.append([bar + 2, 0.75, m, 44])
        bass.append([bar, 2.5, root - 12 if root > 45 else root, 84])
    tune = [
        (0, 2, 78), (2, 1, 76),
        (3, 2, 74), (5, 1, 78),
        (6, 3, 79),
        (9, 2, 76), (11, 1, 73),
        (12, 2, 78), (14, 1, 81),
        (15, 2, 81), (17, 1, 78),
        (18, 2, 79), (20, 1, 83),
        (21, 3, 81),
        (24, 2, 83), (26, 1, 81),
        (27, 2, 79), (29, 1, 76),
        (30, 2, 78), (32, 1, 74),
        (33, 3, 73),
    ]
    bellt = [[b, l, m, 86] for b, l, m in tune]
    return {
        "format": 1, "name": "calm3", "bpm": 84, "loop_beats": 36, "gain": 0.55,
        "tracks": [
            {"instrument": "pad", "gain": 0.5, "notes": pad},
            {"instrument": "bass", "gain": 0.6, "notes": bass},
            {"instrument": "pluck", "gain": 0.35, "notes": comp},
            {"instrument": "bell", "gain": 0.7, "notes": bellt},
        ],
    }


SCORES = [score_calm1, score_calm2, score_calm3]


def _num(v):
    if isinstance(v, float) and v.is_integer():
        v = int(v)
    return json.dumps(v)


def score_json(score):
    """Compact, stable JSON: one note per line."""
    lines = ["{"]
    for key in ("format", "name", "bpm", "loop_beats", "gain"):
        lines.append('  "%s": %s,' % (key, json.dumps(score[key])))
    lines.append('  "tracks": [')
    for ti, tr in enumerate(score["tracks"]):
        lines.append('    {"instrument": %s, "gain": %s, "notes": [' % (json.dumps(tr["instrument"]),
                                                                       _num(tr["gain"])))
        for ni, note in enumerate(tr["notes"]):
            sep = "," if ni + 1 < len(tr["notes"]) else ""
            lines.append("      [%s]%s" % (", ".join(_num(v) for v in note), sep))
        lines.append("    ]}" + ("," if ti + 1 < len(score["tracks"]) else ""))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def instruments_json():
    lines = ["{"]
    names = sorted(INSTRUMENTS)
    for k, name in enumerate(names):
        inst = INSTRUMENTS[name]
        lines.append('  "%s": {' % name)
        lines.append('    "partials": [%s],' % ", ".join(
            "[%s]" % ", ".join(_num(v) for v in p) for p in inst["partials"]))
        lines.append('    "attack": %s, "decay": %s, "sustain": %s, "release": %s, "gain": %s' % tuple(
            _num(inst[x]) for x in ("attack", "decay", "sustain", "release", "gain")))
        lines.append("  }" + ("," if k + 1 < len(names) else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- level 29 (vegetables)


def sfx_peel(rng):
    # A peeler drawn along a vegetable: a short, soft, rising scrape.
    x = swish(rng, 0.22, 1800.0, 4200.0, 3000.0, 2.5, 0.35)
    return finish(x, -9.0, 0.004, 0.03)


def sfx_chop(rng):
    # A knife meeting the board through a vegetable: a wooden knock with a crisp edge.
    n = ns(0.11)
    warm = 1024
    crisp = filtered(noise(n + warm, rng), "bandpass", lambda u: 2600.0, q=1.4, warm=warm)
    cenv = perc_env(n, 0.001, 0.012)
    knock = osc(n, 190.0, ((1.0, 1.0), (2.1, 0.35), (3.3, 0.12)), perc_env(n, 0.001, 0.03),
                freq_end=150.0, glide=0.04)
    x = [0.45 * c * e + 0.7 * k for c, e, k in zip(crisp, cenv, knock)]
    return finish(x, -6.0, 0.001, 0.02)


def sfx_sharpen(rng):
    # Steel drawn over the sharpener: a bright metallic swish with a ringing tail.
    x = swish(rng, 0.26, 2500.0, 6500.0, 5000.0, 4.0, 0.4)
    add(x, bell(3150.0, 0.26, 0.07, 0.35), 0.08)
    return finish(x, -8.0, 0.003, 0.03)


EFFECTS += [
    ("peel.wav", sfx_peel, 2901),
    ("chop.wav", sfx_chop, 2902),
    ("sharpen.wav", sfx_sharpen, 2903),
]


# ---------------------------------------------------------------- level 25 (phone screen)


def sfx_sheet_peel(rng):
    """A protective film peeled off a screen: a rising airy swish over a fine sticky crackle."""
    x = swish(rng, 0.5, 900.0, 3200.0, 1800.0, 1.6, 0.6)
    x = [v * 0.6 for v in x]
    n = len(x)
    for k in range(40):
        start = int((k + rng.random()) / 40.0 * n * 0.85)
        m = ns(0.008)
        c = [(rng.random() * 2.0 - 1.0) * (1.0 - j / float(m)) for j in range(m)]
        amp = 0.25 + 0.35 * rng.random()
        for j, v in enumerate(c):
            if start + j < n:
                x[start + j] += v * amp
    return finish(x, -8.0, 0.004, 0.03)


EFFECTS.append(("sheet_peel.wav", sfx_sheet_peel, 251))


# ---------------------------------------------------------------- main


def write_effects():
    os.makedirs(AUDIO_DIR, exist_ok=True)
    limit = db_to_amp(PEAK_LIMIT_DB)
    ok = True
    for name, fn, seed in EFFECTS:
        x = fn(random.Random(seed))
        peak = max(abs(v) for v in x)
        if peak > limit:
            print("gen_audio: %s peaks at %.2f dBFS, above %.1f" % (name, amp_to_db(peak), PEAK_LIMIT_DB),
                  file=sys.stderr)
            ok = False
        write_wav(os.path.join(AUDIO_DIR, name), x)
        print("%-16s %5.3f s  peak %6.2f dBFS" % (name, len(x) / SR, amp_to_db(peak)))
    return ok


def write_scores():
    os.makedirs(MUSIC_DIR, exist_ok=True)
    with open(os.path.join(MUSIC_DIR, "instruments.json"), "w", encoding="utf-8", newline="\n") as fh:
        fh.write(instruments_json())
    for make in SCORES:
        score = make()
        check_score(score)
        with open(os.path.join(MUSIC_DIR, score["name"] + ".json"), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(score_json(score))
        secs = score["loop_beats"] * 60.0 / score["bpm"]
        print("music/%s.json  %d beats at %d bpm = %.1f s" % (score["name"], score["loop_beats"], score["bpm"], secs))


def main(argv):
    ap = argparse.ArgumentParser(description="Make Spruce's sound effects and music scores.")
    ap.add_argument("--render-music", metavar="OUT_DIR",
                    help="also render each music score to OUT_DIR/<name>.wav (two passes of the loop)")
    args = ap.parse_args(argv)
    ok = write_effects()
    write_scores()
    rc = 0 if ok else 1
    if args.render_music:
        rc = max(rc, render_music(args.render_music))
    return rc


# ---------------------------------------------------------------- the kitchen levels (7 and 9)


def sfx_blender_loop(rng):
    """A blender whirring: a buzzy motor tone with a churning, fluttering rush over it."""
    n = ns(1.0)            # 90 Hz and its partials make whole cycles in one second
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    motor = osc(n, 90.0, ((1.0, 1.0), (2.0, 0.6), (3.0, 0.35), (4.0, 0.2), (6.0, 0.08)))
    rush = filtered(noise(total + warm, rng), "bandpass", lambda u: 1500.0, q=1.4, warm=warm)
    churn = crossfade_loop(rush, n)
    x = []
    for i in range(n):
        flutter = 0.7 + 0.3 * math.sin(TWO_PI * 12.0 * i / n)   # twelve churns a second
        x.append(0.45 * motor[i] + 0.3 * churn[i] * flutter)
    return finish_loop(x, -10.0)


def sfx_pour_loop(rng):
    """Juice pouring steadily: a soft gurgling stream that loops without a seam."""
    n = ns(1.2)
    xf = ns(0.1)
    warm = 2048
    total = n + xf
    stream = filtered(noise(total + warm, rng), "bandpass", lambda u: 800.0, q=2.2, warm=warm)
    bed = filtered(noise(total + warm, rng), "lowpass", lambda u: 350.0, warm=warm)
    x = crossfade_loop([0.45 * a + 0.35 * b for a, b in zip(stream, bed)], n)
    gurgles = 14
    for k in range(gurgles):
        start = int((k + 0.7 * rng.random()) / gurgles * n)
        f0 = 260.0 * (620.0 / 260.0) ** rng.random()
        m = ns(0.05)
        g = osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.002, 0.016), freq_end=f0 * 1.5)
        for j, v in enumerate(g):
            x[(start + j) % n] += v * (0.25 + 0.2 * rng.random())
    return finish_loop(x, -9.0)


EFFECTS += [
    ("blender_loop.wav", sfx_blender_loop, 171),
    ("pour_loop.wav", sfx_pour_loop, 172),
]


# ---------------------------------------------------------------- one file of sounds per level
# tools/sounds/levelNN.py holds a level's own effects: functions like the ones above (this file's
# helpers are in scope) and an `EFFECTS += [...]` line, seeds NN000 and up.


def _load_level_sounds():
    here = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sounds")
    if not os.path.isdir(here):
        return
    for name in sorted(os.listdir(here)):
        if name.startswith("level") and name.endswith(".py"):
            path = os.path.join(here, name)
            with open(path, encoding="utf-8") as fh:
                exec(compile(fh.read(), path, "exec"), globals())


_load_level_sounds()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
