# Level 31, hair: the brush through the hair, the towel rubbing, a pin or band dropped into the
# box, foam squished in and the dryer's puff of air.


def sfx_hair_brush(rng):
    # Bristles drawn through hair: a soft bright rasp that fades.
    x = swish(rng, 0.32, 2600.0, 5200.0, 3400.0, 1.4, 0.3)
    warm = 1024
    n = ns(0.32)
    grit = filtered(noise(n + warm, rng), "highpass", lambda u: 6000.0, warm=warm)
    for i in range(n):
        if (i // 180) % 3 == 0:
            x[i] += 0.25 * grit[i] * (1.0 - i / n)
    return finish(x, -9.0, 0.004, 0.03)


def sfx_towel_rub(rng):
    # Cloth rubbed on damp hair: a low muffled stroke.
    x = swish(rng, 0.36, 300.0, 900.0, 500.0, 0.9, 0.45)
    return finish(x, -8.0, 0.006, 0.04)


def sfx_pin_drop(rng):
    # A hair pin landing in a box: a light metallic tick with a short ring.
    x = buf(0.3)
    n = ns(0.25)
    add(x, osc(n, 3150.0, ((1.0, 1.0), (2.4, 0.3)), perc_env(n, 0.001, 0.04)), 0.0, 0.6)
    add(x, osc(n, 1180.0, ((1.0, 1.0), (2.0, 0.25)), perc_env(n, 0.002, 0.06)), 0.01, 0.45)
    return finish(x, -7.0, 0.002, 0.03)


def sfx_foam_squish(rng):
    # Foam worked into hair: a wet bubbly squelch.
    n = ns(0.34)
    warm = 1024
    wet = filtered(noise(n + warm, rng), "bandpass", lambda u: 700.0 + 900.0 * u, q=1.8, warm=warm)
    env = swell_env(n, 0.3, 2.0)
    x = [w * e for w, e in zip(wet, env)]
    for k in range(5):
        m = ns(0.04)
        f0 = 500.0 + 500.0 * rng.random()
        add(x, osc(m, f0, ((1.0, 1.0),), perc_env(m, 0.002, 0.012), freq_end=f0 * 1.8),
            0.03 + 0.055 * k, 0.3)
    return finish(x, -9.0, 0.004, 0.03)


def sfx_dryer_puff(rng):
    # A puff of warm air: a breathy swell.
    x = swish(rng, 0.4, 700.0, 1600.0, 1100.0, 0.7, 0.35)
    return finish(x, -10.0, 0.01, 0.05)


EFFECTS += [
    ("hair_brush.wav", sfx_hair_brush, 31000),
    ("towel_rub.wav", sfx_towel_rub, 31001),
    ("pin_drop.wav", sfx_pin_drop, 31002),
    ("foam_squish.wav", sfx_foam_squish, 31003),
    ("dryer_puff.wav", sfx_dryer_puff, 31004),
]
