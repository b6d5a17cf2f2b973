# Level 33, the fridge: its own effects (run by tools/gen_audio.py, whose helpers these use).


def sfx_ice_crack(rng):
    # A lump of ice knocked loose: a sharp crack with a glassy tinkle after it.
    x = buf(0.45)
    m = ns(0.05)
    add(x, filtered(noise(m + 512, rng), "highpass", lambda u: 2500.0, warm=512), 0.0, 0.6)
    n = ns(0.3)
    add(x, osc(n, 3100.0, ((1.0, 1.0), (2.4, 0.35)), perc_env(n, 0.001, 0.04)), 0.02, 0.35)
    add(x, osc(n, 2350.0, ((1.0, 1.0), (2.7, 0.25)), perc_env(n, 0.001, 0.05)), 0.07, 0.25)
    return finish(x, -6.0, 0.002, 0.03)


def sfx_shelf_tap(rng):
    # A glass shelf tapped loose: a bright clink with a short ring.
    x = buf(0.4)
    n = ns(0.35)
    add(x, osc(n, 1960.0, ((1.0, 1.0), (2.9, 0.3), (5.1, 0.1)), perc_env(n, 0.001, 0.07),
               partial_damp=5.0), 0.0, 0.7)
    add(x, osc(n, 1310.0, ((1.0, 1.0), (2.0, 0.2)), perc_env(n, 0.001, 0.05)), 0.01, 0.3)
    return finish(x, -6.0, 0.002, 0.03)


def sfx_fridge_door(rng):
    # A fridge door swung shut: a soft padded thump and the seal's little suck.
    x = buf(0.5)
    n = ns(0.35)
    add(x, osc(n, 95.0, ((1.0, 1.0), (2.1, 0.3)), perc_env(n, 0.004, 0.07)), 0.0, 0.9)
    warm = 1024
    m = ns(0.18)
    air = filtered(noise(m + warm, rng), "bandpass", lambda u: 700.0 + 400.0 * u, q=1.2, warm=warm)
    add(x, [a * e for a, e in zip(air, perc_env(m, 0.01, 0.05))], 0.05, 0.35)
    return finish(x, -5.0, 0.003, 0.04)


def sfx_wipe(rng):
    # A cloth or sponge drawn once over a smooth surface: a soft airy swish.
    return finish(swish(rng, 0.3, 700.0, 2600.0, 1200.0, 1.4, 0.35), -9.0)


EFFECTS += [
    ("ice_crack.wav", sfx_ice_crack, 33000),
    ("shelf_tap.wav", sfx_shelf_tap, 33001),
    ("fridge_door.wav", sfx_fridge_door, 33002),
    ("wipe.wav", sfx_wipe, 33003),
]
