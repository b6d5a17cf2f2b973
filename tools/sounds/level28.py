# Level 28 (air conditioner): a casing part unclipped and lifted off, and the cool air the unit
# blows once it is switched on.


def sfx_ac_part_off(rng):
    """A plastic clip letting go with a soft clack, then a short airy lift."""
    n = ns(0.32)
    clack = osc(n, 980.0, ((1.0, 1.0), (2.3, 0.3)), perc_env(n, 0.001, 0.018),
                freq_end=620.0, glide=0.02)
    knock = osc(n, 260.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.002, 0.05))
    x = [0.6 * a + 0.5 * b for a, b in zip(clack, knock)]
    lift = swish(rng, 0.26, 600.0, 1800.0, 1100.0, 1.2, 0.5)
    add(x, [v * 0.5 for v in lift], 0.05)
    return finish(x, -6.0, 0.002, 0.02)


def sfx_ac_wind_loop(rng):
    """Cool air streaming out of the unit: a soft band of noise that breathes slowly."""
    n = ns(2.0)
    xf = ns(0.12)
    warm = 2048
    total = n + xf
    air = filtered(noise(total + warm, rng), "bandpass", lambda u: 700.0, q=0.8, warm=warm)
    hiss = filtered(noise(total + warm, rng), "highpass", lambda u: 3000.0, warm=warm)
    raw = [0.8 * a + 0.12 * b for a, b in zip(air, hiss)]
    x = crossfade_loop(raw, n)
    out = []
    for i in range(n):
        breathe = 0.8 + 0.2 * math.sin(TWO_PI * 1.0 * i / n)   # one slow swell a loop
        out.append(x[i] * breathe)
    return finish_loop(out, -10.0)


EFFECTS += [
    ("ac_part_off.wav", sfx_ac_part_off, 28000),
    ("ac_wind_loop.wav", sfx_ac_wind_loop, 28001),
]
