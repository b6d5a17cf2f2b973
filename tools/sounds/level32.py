# Level 32, lipstick: its own effects (the helpers of gen_audio.py are in scope).


def sfx_gloop(rng):
    # Thick oil taken up on a spoon: a slow, round, falling blob.
    n = ns(0.32)
    x = osc(n, 420.0, ((1.0, 1.0), (2.0, 0.25)), perc_env(n, 0.012, 0.11), freq_end=190.0)
    m = ns(0.12)
    add(x, osc(m, 900.0, ((1.0, 1.0),), perc_env(m, 0.004, 0.03), freq_end=1300.0), 0.16, 0.35)
    return finish(x, -8.0, 0.004, 0.03)


def sfx_sizzle(rng):
    # The stove warming the beaker: a soft hiss swelling in and fading, a few tiny crackles.
    x = buf(1.4)
    n = ns(1.3)
    warm = 1024
    hiss = filtered(noise(n + warm, rng), "bandpass", lambda u: 3600.0 + 900.0 * u, q=0.9, warm=warm)
    env = swell_env(n, 0.35, 2.0)
    add(x, [h * e for h, e in zip(hiss, env)], 0.0, 0.45)
    for k in range(9):
        m = ns(0.02)
        f0 = 2500.0 + 2500.0 * rng.random()
        add(x, osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.001, 0.004)), 0.15 + 0.11 * k + 0.05 * rng.random(),
            0.18 + 0.12 * rng.random())
    return finish(x, -10.0, 0.02, 0.12)


def sfx_wipe(rng):
    # Cotton rubbed over the case: a short, soft, papery swish.
    x = swish(rng, 0.22, 1200.0, 3400.0, 2000.0, 1.4, 0.4)
    return finish([v * 0.7 for v in x], -11.0, 0.004, 0.03)


def sfx_brush_scrub(rng):
    # The washer's bristles going up and down inside the case: a quick bristly rasp.
    x = swish(rng, 0.3, 1600.0, 4200.0, 2600.0, 2.2, 0.5)
    n = ns(0.3)
    warm = 512
    grit = filtered(noise(n + warm, rng), "highpass", lambda u: 5000.0, warm=warm)
    e = swell_env(n, 0.5, 2.0)
    add(x, [g * v * 0.3 for g, v in zip(grit, e)])
    return finish(x, -9.0, 0.004, 0.03)


def sfx_knob(rng):
    # A stove knob or heater switch turned: a soft plastic click with a little spring.
    x = buf(0.18)
    m = ns(0.05)
    add(x, osc(m, 1800.0, ((1.0, 1.0), (2.3, 0.3)), perc_env(m, 0.001, 0.009)), 0.0, 0.6)
    n = ns(0.12)
    add(x, osc(n, 520.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.003, 0.035), freq_end=600.0), 0.03, 0.5)
    return finish(x, -7.0, 0.002, 0.02)


EFFECTS += [
    ("oil_gloop.wav", sfx_gloop, 32000),
    ("stove_sizzle.wav", sfx_sizzle, 32001),
    ("cotton_wipe.wav", sfx_wipe, 32002),
    ("bottle_brush.wav", sfx_brush_scrub, 32003),
    ("stove_knob.wav", sfx_knob, 32004),
]
