# Level 12 (pizza): the rolling pin, the spoon spreading sauce, the pizza wheel and the rocking
# knife, the oven's hum and its ready chime, the box lid, and the wrong tap.


def sfx_level12_roll_loop(rng):
    # A wooden pin rolling over dough: a soft low rumble with a gentle swell each turn.
    n = ns(1.0)
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    bed = filtered(noise(total + warm, rng), "lowpass", lambda u: 380.0, warm=warm)
    grain = filtered(noise(total + warm, rng), "bandpass", lambda u: 900.0, q=1.2, warm=warm)
    raw = []
    for i in range(total):
        ph = (4.0 * (i % n) / n) % 1.0             # four turns a second
        am = 0.6 + 0.4 * math.sin(math.pi * ph) ** 2
        raw.append((0.8 * bed[i] + 0.2 * grain[i]) * am)
    return finish_loop(crossfade_loop(raw, n), -9.0)


def sfx_level12_paint_loop(rng):
    # A spoon spreading sauce: a wet, soft swish in slow strokes.
    n = ns(1.2)
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    strokes = 3
    src = noise(total + warm, rng)

    def fc(u):
        i = int(round(u * (total + warm - 1))) - warm
        ph = (strokes * (i % n) / n) % 1.0
        return 700.0 + 500.0 * math.sin(TWO_PI * ph)

    band = filtered(src, "bandpass", fc, q=1.1, step=16, warm=warm)
    raw = []
    for i in range(total):
        ph = (strokes * (i % n) / n) % 1.0
        raw.append(band[i] * (0.35 + 0.65 * math.sin(math.pi * ph) ** 2))
    return finish_loop(crossfade_loop(raw, n), -10.0)


def _level12_cut(rng, ping_hz, length):
    n = ns(length)
    warm = 1024
    rasp = filtered(noise(n + warm, rng), "bandpass", lambda u: 2400.0 + 1800.0 * u, q=1.5, warm=warm)
    env = swell_env(n, 0.35, 1.6)
    ping = osc(n, ping_hz, ((1.0, 1.0), (2.3, 0.3)), perc_env(n, 0.002, 0.05), partial_damp=6.0)
    x = [0.7 * r * e + 0.25 * p for r, e, p in zip(rasp, env, ping)]
    return finish(x, -6.0, 0.004, 0.03)


def sfx_level12_cut1(rng):
    # A pizza wheel rolling through crust.
    return _level12_cut(rng, 1900.0, 0.32)


def sfx_level12_cut2(rng):
    return _level12_cut(rng, 1650.0, 0.36)


def sfx_level12_oven_ding(rng):
    # The oven is hot: a small two-note chime.
    x = buf(0.8)
    add(x, bell(midi_hz(84), 0.6, 0.25, 0.8), 0.0)
    add(x, bell(midi_hz(91), 0.6, 0.3, 0.7), 0.12)
    return finish(x, -6.0, 0.002, 0.04)


def sfx_level12_oven_loop(rng):
    # The oven running: a warm low hum with a faint fan hiss.
    n = ns(1.0)
    xf = ns(0.08)
    warm = 2048
    total = n + xf
    tone = osc(n, 90.0, ((1.0, 1.0), (2.0, 0.3), (3.0, 0.12)))
    fan = crossfade_loop(filtered(noise(total + warm, rng), "bandpass", lambda u: 1400.0, q=0.8, warm=warm), n)
    x = [0.5 * t + 0.2 * a for t, a in zip(tone, fan)]
    return finish_loop(x, -12.0)


def sfx_level12_box_lid(rng):
    # A cardboard lid closing: a papery flap and a soft thud.
    x = buf(0.35)
    n = ns(0.12)
    flap = filtered(noise(n + 1024, rng), "bandpass", lambda u: 1200.0, q=0.9, warm=1024)
    add(x, [a * e for a, e in zip(flap, perc_env(n, 0.004, 0.03))], 0.0, 0.7)
    m = ns(0.2)
    add(x, osc(m, 130.0, ((1.0, 1.0), (2.1, 0.3)), perc_env(m, 0.002, 0.05)), 0.06, 0.9)
    return finish(x, -5.0, 0.002, 0.03)


def sfx_level12_wrong(rng):
    # Not there: a short low buzz falling a little.
    n = ns(0.25)
    x = osc(n, 220.0, ((1.0, 1.0), (2.0, 0.5), (3.0, 0.3)), perc_env(n, 0.004, 0.09), freq_end=170.0)
    return finish(x, -7.0, 0.003, 0.03)


EFFECTS += [
    ("level12_roll_loop.wav", sfx_level12_roll_loop, 12000),
    ("level12_paint_loop.wav", sfx_level12_paint_loop, 12001),
    ("level12_cut1.wav", sfx_level12_cut1, 12002),
    ("level12_cut2.wav", sfx_level12_cut2, 12003),
    ("level12_oven_ding.wav", sfx_level12_oven_ding, 12004),
    ("level12_oven_loop.wav", sfx_level12_oven_loop, 12005),
    ("level12_box_lid.wav", sfx_level12_box_lid, 12006),
    ("level12_wrong.wav", sfx_level12_wrong, 12007),
]
