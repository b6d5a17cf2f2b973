# Level 34, pizza slices: the baking machine's grill sliding open and shut, its motor starting,
# the bake's hum and sizzle (a loop), and a slice set down on its plate.


def sfx_grill_slide(rng):
    """A metal grill sliding in its rails: a rattling, falling scrape with a soft stop."""
    n = ns(0.9)
    warm = 2048
    scrape = filtered(noise(n + warm, rng), "bandpass", lambda u: 2400.0 - 1200.0 * u, q=3.0, warm=warm)
    env = swell_env(n, 0.25, 1.5)
    x = [0.5 * s * e for s, e in zip(scrape, env)]
    # The bars ticking past the rail.
    for k in range(14):
        at = 0.04 + k * 0.055
        m = ns(0.03)
        tick = osc(m, 1900.0 + 120.0 * rng.random(), ((1.0, 1.0), (2.6, 0.3)), perc_env(m, 0.001, 0.006),
                   partial_damp=25.0)
        add(x, tick, at, 0.28 * env[min(n - 1, ns(at))])
    stop = osc(ns(0.18), 180.0, ((1.0, 1.0), (2.0, 0.3)), perc_env(ns(0.18), 0.002, 0.05))
    add(x, stop, 0.78, 0.5)
    return finish(x, -6.0, 0.004, 0.02)


def sfx_machine_start(rng):
    """The machine's motor waking: a short rising whirr and two soft beeps."""
    n = ns(0.7)
    whirr = osc(n, 70.0, ((1.0, 1.0), (2.0, 0.5), (3.0, 0.25)), swell_env(n, 0.4, 1.2), freq_end=140.0,
                glide=0.5)
    x = [0.5 * v for v in whirr]
    for k, note in enumerate((79, 84)):
        b = bell(midi_hz(note), 0.25, 0.07, 0.35)
        add(x, b, 0.12 + k * 0.16)
    return finish(x, -5.0, 0.004, 0.02)


def sfx_machine_loop(rng):
    """The bake: a warm electric hum with a soft crackling sizzle; it loops without a seam."""
    n = ns(1.0)            # 100 Hz and its partials make whole cycles in one second
    xf = ns(0.08)
    warm = 2048
    hum = osc(n, 100.0, ((1.0, 1.0), (2.0, 0.4), (3.0, 0.15)))
    hiss = filtered(noise(n + xf + warm, rng), "highpass", lambda u: 3500.0, warm=warm)
    sizzle = crossfade_loop(hiss, n)
    x = [0.5 * a + 0.12 * b for a, b in zip(hum, sizzle)]
    for k in range(18):
        start = int((k + 0.8 * rng.random()) / 18 * n)
        m = ns(0.012)
        pop = [v * (0.6 + 0.4 * rng.random()) for v in noise(m, rng)]
        for j, v in enumerate(pop):
            x[(start + j) % n] += 0.25 * v * (1.0 - j / m)
    return finish_loop(x, -10.0)


def sfx_slice_plate(rng):
    """A slice set down on a plate: a soft pat and a little porcelain plink."""
    n = ns(0.3)
    pat = osc(n, 300.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.002, 0.03), freq_end=180.0, glide=0.05)
    plink = osc(n, midi_hz(96), ((1.0, 1.0), (2.76, 0.2)), perc_env(n, 0.002, 0.08), partial_damp=8.0)
    return finish([a + 0.3 * b for a, b in zip(pat, plink)], -4.0, 0.003)


EFFECTS += [
    ("grill_slide.wav", sfx_grill_slide, 34000),
    ("machine_start.wav", sfx_machine_start, 34001),
    ("machine_loop.wav", sfx_machine_loop, 34002),
    ("slice_plate.wav", sfx_slice_plate, 34003),
]
