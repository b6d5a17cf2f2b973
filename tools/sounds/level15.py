# Level 15 (make-up kit): the compact snapping open, the tweezers' pinch, a piece clinking into
# its glass jar and the grinder crushing the pieces to powder.


def sfx_compact_open(rng):
    """A compact's clasp: a small bright click and a soft hinge swish."""
    x = buf(0.35)
    m = ns(0.05)
    add(x, osc(m, 2400.0, ((1.0, 1.0), (2.3, 0.3)), perc_env(m, 0.001, 0.008)), 0.0, 0.5)
    n = ns(0.3)
    warm = 1024
    air = filtered(noise(n + warm, rng), "bandpass", lambda u: 900.0 * (2600.0 / 900.0) ** u, q=1.5, warm=warm)
    env = swell_env(n, 0.35)
    add(x, [a * e * 0.35 for a, e in zip(air, env)], 0.03)
    return finish(x, -6.0, 0.002, 0.02)


def sfx_tweezers_pinch(rng):
    """Two steel tips meeting: a tiny high tick."""
    n = ns(0.08)
    x = osc(n, 3100.0, ((1.0, 1.0), (1.9, 0.35)), perc_env(n, 0.0008, 0.01), partial_damp=15.0)
    return finish(x, -9.0, 0.001, 0.01)


def sfx_jar_clink(rng):
    """A piece dropping into a glass jar: a glassy plink with a short ring."""
    x = buf(0.5)
    add(x, bell(midi_hz(93), 0.45, 0.12, 0.7))
    add(x, bell(midi_hz(100), 0.3, 0.06, 0.35), 0.02)
    return finish(x, -7.0, 0.002, 0.03)


def sfx_grind(rng):
    """The grinder at work for the 1.6 s of a jar: a buzzing motor and a gritty crunch."""
    dur = 1.6
    n = ns(dur)
    warm = 2048
    motor = osc(n, 150.0, ((1.0, 1.0), (2.0, 0.5), (3.0, 0.3), (4.0, 0.15)))
    grit = filtered(noise(n + warm, rng), "bandpass", lambda u: 1800.0, q=1.2, warm=warm)
    x = []
    for i in range(n):
        t = i / SR
        e = min(1.0, t / 0.08) * min(1.0, (dur - t) / 0.2)
        crunch = 0.6 + 0.4 * math.sin(TWO_PI * 9.0 * t) ** 2
        x.append(e * (0.45 * motor[i] + 0.35 * grit[i] * crunch))
    return finish(x, -8.0, 0.005, 0.03)


EFFECTS += [
    ("compact_open.wav", sfx_compact_open, 15000),
    ("tweezers_pinch.wav", sfx_tweezers_pinch, 15001),
    ("jar_clink.wav", sfx_jar_clink, 15002),
    ("grind.wav", sfx_grind, 15003),
]
