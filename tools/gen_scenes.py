#!/usr/bin/env python3
"""Writes the game's scene and shared prefab templates (assets/scenes, assets/Prefabs).

The game scene has many UI objects laid out on the 1080 x 1920 reference canvas; writing them
from a few helpers keeps the layout consistent and easy to change. Run from the repository root:
    python3 tools/gen_scenes.py
Canvas units: origin at the lower-left, y up. Deterministic output.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levelart.lib import obj  # noqa: E402  (the one object builder of scenes and levels)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
INK = "#3B3F51"
WHITE = "#FFFFFF"
COMMON = "art/common/"


def rect(anchor_min=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100)):
    return {"type": "RectTransform", "anchorMin": list(anchor_min),
            "anchorMax": list(anchor_max or anchor_min), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))


def image(sprite=None, color=WHITE, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    c.update(extra)
    return c


def text(s, size=56, bold=True, color=INK, align=1):
    return {"type": "Text", "text": s, "fontSize": size, "bold": bold, "color": color, "alignment": align}


def label(id_, s, pos=(0, 0), size=(800, 120), font=56, bold=True, color=INK, anchor=(0.5, 0.5), active=True):
    return obj(id_, [rect(anchor, None, (0.5, 0.5), pos, size), text(s, font, bold, color)], active=active)


def bind(method, target="gameManager#GameManager"):
    return [{"target": target, "method": method}]


def button(id_, art, caption, method, pos, size=(420, 160), anchor=(0.5, 0.5), pivot=(0.5, 0.5),
           icon=None, font=54, active=True, target="gameManager#GameManager", children=()):
    kids = []
    if icon:
        kids.append(obj(id_ + "Icon", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0) if not caption else (-size[0] / 2 + 80, 0),
                                             (size[1] * 0.55, size[1] * 0.55)),
                                        image(COMMON + icon, raycast=False, preserveAspect=True)]))
    if caption:
        kids.append(obj(id_ + "Label", [rect((0, 0), (1, 1), (0.5, 0.5), (30 if icon else 0, 6), (0, 0)),
                                         text(caption, font, True, WHITE)]))
    kids.extend(children)
    return obj(id_, [rect(anchor, None, pivot, pos, size), image(COMMON + art),
                     {"type": "Button", "onClick": bind(method, target)}], kids, active=active)


def popup(id_, title, body_children, height=1000):
    """A pop-up: a dark backdrop that blocks the world, and its body (scaled in and out)."""
    body = obj(id_ + "PopUp", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 40), (900, height)),
                               image(COMMON + "panel.svg")],
               [label(id_ + "Title", title, (0, height / 2 - 130), (780, 120), 72)] + list(body_children))
    return obj(id_ + "Panel", [stretch(), image(color="#1E2030B0")], [body], active=False)


def canvas(id_, order, children, raycaster=True, active=True):
    comps = [rect((0, 0), (0, 0), (0, 0), (0, 0), (1080, 1920)), {"type": "Canvas", "sortingOrder": order}]
    if raycaster:
        comps.append({"type": "GraphicRaycaster"})
    return obj(id_, comps, children, active=active)


def audio_source(id_, output="sfx", clip=None, loop=False):
    c = {"type": "AudioSource", "output": output, "playOnAwake": False, "loop": loop}
    if clip:
        c["clip"] = clip
    return obj(id_, [c])


def game_scene():
    hud = canvas("hud", 10, [
        button("pauseBtn", "button_round.svg", None, "OpenPause", (50, -110), (150, 150), (0, 1), (0, 1),
               icon="icon_pause.svg", active=False),
        obj("timerBtn", [rect((0.5, 1), None, (0.5, 1), (0, -110), (330, 130)), image(COMMON + "button_orange.svg"),
                         {"type": "Button", "onClick": bind("OpenTimer")}], [
            obj("timerIcon", [rect((0, 0.5), None, (0.5, 0.5), (70, 4), (84, 84)),
                              image(COMMON + "icon_timer.svg", raycast=False, preserveAspect=True)]),
            obj("timerText", [rect((0, 0), (1, 1), (0.5, 0.5), (50, 6), (-110, 0)), text("02:00", 64, True, WHITE)]),
        ]),
        button("hintBtn", "button_round.svg", None, "OpenHint", (-50, -110), (150, 150), (1, 1), (1, 1),
               icon="icon_hint.svg", active=False,
               children=[obj("hintAd", [rect((1, 0), None, (0.5, 0.5), (-18, 18), (70, 70)),
                                        image(COMMON + "icon_ad.svg", raycast=False)])]),
        button("skipBtn", "button_round.svg", None, "OpenSkip", (-50, -280), (150, 150), (1, 1), (1, 1),
               icon="icon_skip.svg", active=False),
    ])
    hud["components"][2]["comment"] = "MainPanelGraphicRaycaster"

    close = lambda m: button(m + "X", "button_round.svg", None, m, (-30, -30), (120, 120), (1, 1), (0.5, 0.5),
                             icon="icon_close.svg")
    popups = canvas("popups", 20, [
        popup("skip", "Skip this level?", [
            label("skipMsg", "Watch a short video to skip ahead.", (0, 120), (760, 220), 48, False),
            button("skipWatch", "button_green.svg", "Skip", "Skip", (0, -150), icon="icon_ad.svg"),
            close("CloseSkip")]),
        popup("pause", "Paused", [
            button("pauseResume", "button_green.svg", "Resume", "ClosePause", (0, 60), icon="icon_next.svg"),
            button("pauseHome", "button_blue.svg", "Home", "HomeFromPause", (0, -160), icon="icon_home.svg"),
            close("ClosePause")]),
        popup("timer", "Need more time?", [
            label("timerMsg", "Watch a short video for 30 more seconds.", (0, 120), (760, 220), 48, False),
            button("timerWatch", "button_green.svg", "+30 s", "AddMoreTimer", (0, -150), icon="icon_ad.svg"),
            close("CloseTimer")]),
        popup("hint", "Need a hint?", [
            label("hintMsg", "Watch a short video to see what to do next.", (0, 120), (760, 220), 48, False),
            button("hintWatch", "button_green.svg", "Show me", "Hint", (0, -150), icon="icon_ad.svg"),
            close("CloseHint")]),
        popup("hintReward", "Hint", [
            obj("hintPicture", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -40), (700, 700)),
                                image(None, raycast=False, preserveAspect=True)]),
            close("CloseHintReward")], height=1100),
        popup("revive", "Time's up!", [
            label("reviveMsg", "Watch a short video for 60 more seconds.", (0, 150), (760, 220), 48, False),
            button("reviveWatch", "button_green.svg", None, "Revive", (0, -60), (520, 170),
                   children=[obj("reviveText", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 6), (0, 0)),
                                                text("Revive (5)", 56, True, WHITE)])]),
            button("reviveNo", "button_blue.svg", "No thanks", "DeclineRevive", (0, -270), (420, 140), font=46)]),
        popup("rateUs", "Enjoying Spruce?", [
            label("rateMsg", "Tell us how we are doing!", (0, 80), (760, 200), 50, False),
            close("CloseRateUs")]),
    ])

    stars = [obj("star%d" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (s, s)),
                                image(COMMON + "star_full.svg", raycast=False)], active=False)
             for i, (x, y, s) in enumerate([(-230, 300, 190), (0, 350, 230), (230, 300, 190)])]
    star_slots = [obj("starSlot%d" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (s, s)),
                                         image(COMMON + "star_empty.svg", raycast=False)])
                  for i, (x, y, s) in enumerate([(-230, 300, 190), (0, 350, 230), (230, 300, 190)])]
    titles = [label("title%d" % i, t, (0, 560), (800, 140), 88, active=False)
              for i, t in enumerate(["Done!", "Great!", "Perfect!"])]
    complete = obj("completePanel", [stretch(), image(color="#1E2030B0")], [
        obj("completeBody", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (900, 1300)), image(COMMON + "panel.svg")],
            star_slots + stars + titles + [
                obj("completeImg", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -40), (420, 420)),
                                    image(None, raycast=False, preserveAspect=True)]),
                button("nextBtn", "button_green.svg", "Next", "Next", (0, -370), (460, 160), icon="icon_next.svg"),
                button("restartBtn", "button_round.svg", None, "RestartFromComplete", (-230, -520), (140, 140),
                       icon="icon_restart.svg"),
                button("homeBtn", "button_round.svg", None, "HomeFromComplete", (230, -520), (140, 140),
                       icon="icon_home.svg"),
            ]),
    ], active=False)
    fail = obj("failPanel", [stretch(), image(color="#1E2030B0")], [
        obj("failBody", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (900, 1100)), image(COMMON + "panel.svg")], [
            label("failTitle", "Out of time", (0, 400), (800, 140), 80),
            obj("failImg", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 60), (380, 380)),
                            image(None, raycast=False, preserveAspect=True)]),
            button("failRestart", "button_green.svg", "Try again", "RestartFromFail", (0, -250), (460, 160),
                   icon="icon_restart.svg"),
            button("failHome", "button_round.svg", None, "HomeFromFail", (0, -440), (140, 140), icon="icon_home.svg"),
        ]),
    ], active=False)
    results = canvas("results", 30, [complete, fail])
    sfx = [audio_source("sfx%d" % i) for i in range(4)]
    clips = ["audio/tick.wav", "audio/fail.wav", "audio/panel.wav", "audio/pop.wav", "audio/complete.wav",
             "audio/heart.wav"]
    world = [
        obj("camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFF4E6"}],
            tag="MainCamera", position=[0, 0, -10]),
        obj("gameManager", [{
            "type": "GameManager", "mainCamera": "camera", "TimerTxt": "timerText",
            "CompletionHeart": "Prefabs/CompletionHeart", "shineParticle": "shine",
            "MainPanelGraphicRaycaster": "hud#GraphicRaycaster",
            "MainBtns": ["pauseBtn", "hintBtn", "skipBtn"], "TimerBtn": "timerBtn",
            "CompletePanel": "completePanel", "Complete_Img": "completeImg", "CompleteParticles": "confetti",
            "CompleteTitles": ["title0", "title1", "title2"], "Stars": ["star0", "star1", "star2"],
            "FailPanel": "failPanel", "Fail_Img": "failImg",
            "SkipPanel": "skipPanel", "SkipPopUp": "skipPopUp", "PausePanel": "pausePanel", "PausePopUp": "pausePopUp",
            "RateUsPanel": "rateUsPanel", "RateUsPopUp": "rateUsPopUp", "HintPanel": "hintPanel",
            "HintPopUp": "hintPopUp", "HintRewardPanel": "hintRewardPanel", "HintRewardPopUp": "hintRewardPopUp",
            "HintBtnAd": "hintAd", "HintPlaceholder": "hintPicture", "TimerPanel": "timerPanel",
            "TimerPopUp": "timerPopUp", "RevivePanel": "revivePanel", "RevivePopUp": "revivePopUp",
            "ReviveTimerTxt": "reviveText"}]),
        obj("audio", [{"type": "AudioController", "MainMixer": "audio/MainMixer", "UiClick": "audio/click.wav",
                       "UiClickSource": "uiClick", "SfxSources": ["sfx0", "sfx1", "sfx2", "sfx3"],
                       "AllClips": clips}],
            [audio_source("uiClick")] + sfx),
        obj("vibration", [{"type": "VibrationManager"}]),
        obj("cameraZoom", [{"type": "CameraZooming"}]),
        obj("firstTouch", [{"type": "EnableMainBtns"}]),
        obj("confetti", [{"type": "ParticleSystem", "sprite": COMMON + "confetti.svg", "sortingOrder": 500,
                          "sortingLayer": "Top", "looping": False, "playOnAwake": True, "duration": 1.0,
                          "burstCount": 80, "emissionRate": 0, "startLifetime": [1.6, 2.4],
                          "startSpeed": [4, 8], "startSize": [0.18, 0.3], "direction": 90, "spreadAngle": 70,
                          "gravity": 6, "startColor": "#FFCE54", "endColor": "#EC87C000", "maxParticles": 120}],
            active=False, position=[0, -2, 0]),
        obj("shine", [{"type": "ParticleSystem", "sprite": COMMON + "sparkle.svg", "sortingOrder": 400,
                       "sortingLayer": "Top", "looping": False, "playOnAwake": False, "duration": 0.5,
                       "burstCount": 14, "emissionRate": 0, "startLifetime": [0.5, 0.9], "startSpeed": [1, 2.5],
                       "startSize": [0.2, 0.4], "direction": 90, "spreadAngle": 360, "gravity": 0,
                       "startColor": "#FFFFFF", "endColor": "#FFCE5400", "maxParticles": 30}]),
        hud, popups, results,
    ]
    return {"objects": world}


def coffee_break():
    # Lives with the persistent objects so that a scene load cannot destroy it mid-break.
    return canvas("coffeeBreak", 900, [
        obj("coffeeBack", [stretch(), image(color="#FFF4E6F0")]),
        obj("coffeeSmoke", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 330), (330, 345)),
                            image(COMMON + "coffee_smoke_0.svg", raycast=False, preserveAspect=True)]),
        label("coffeeText", "Coffee break!", (0, 60), (900, 160), 90),
        label("coffeeSub", "Back in a moment", (0, -80), (900, 100), 50, False),
    ], active=False)


def offline_notice():
    return canvas("interNetPopUp", 950, [
        obj("offlineBack", [stretch(), image(color="#3B3F51D0")]),
        obj("offlinePanel", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (880, 720)), image(COMMON + "panel.svg")], [
            label("offlineTitle", "No internet", (0, 200), (800, 140), 80),
            label("offlineText", "Connect to the internet to go on playing.", (0, 60), (800, 100), 42, False),
            button("offlineRetry", "button_green.svg", "Try again", "CheckInterNet", (0, -170), (460, 160),
                   target="adsIds#AdsIds"),
        ]),
    ], active=False)


def persistent():
    save = {"type": "SaveSystem", "VipStarThreshold": 20, "totalExpectedLevels": 34,
            "DataFields": {"RewardedStars": 0, "levelToPlay": 0, "totalLevels": initial_slots(),
                           "isInGameplay": False, "isOldUser": False, "AllTags": [False] * 34}}
    return {"objects": [obj("persistent", [], [
        obj("saveSystem", [save]),
        obj("music", [{"type": "AudioSource", "output": "music", "loop": True, "playOnAwake": False},
                      {"type": "MusicSource", "source": "music#AudioSource"}]),
        obj("analytics", [{"type": "Analytics"}]),
        obj("adsManager", [{"type": "AdsManager", "InterstitialAdUnitId_Android": "spruce-interstitial",
                            "RewardedAdUnitId_Android": "spruce-rewarded", "BannerAdUnitId": "spruce-banner",
                            "MRecAdUnitId": "spruce-mrec", "bannerPosition": "BottomCenter"}]),
        obj("admob", [{"type": "AdmobIntilization", "isTestIdOn": False, "bannerID": "spruce-banner-2",
                       "interstitialID": "spruce-interstitial-2", "rewardID": "spruce-rewarded-2",
                       "adPosition": "Bottom"},
                      {"type": "AppOpen_Code", "APPopendelay": False, "AppOpenId": "spruce-app-open"},
                      {"type": "BigBanner", "adsPosition": "Center", "bannerID": "spruce-mrec-2"}]),
        obj("adCaller", [{"type": "AdCaller", "coffeeBreak": "coffeeBreak", "smoke": "coffeeSmoke#Image",
                          "smoke_sp": [COMMON + "coffee_smoke_%d.svg" % k for k in range(4)],
                          "changeInterval": 0.25}], [coffee_break()]),
        obj("adsIds", [{"type": "AdsIds", "InterNetPopUp": "interNetPopUp"}], [offline_notice()]),
        obj("remoteManager", [{"type": "RemoteManager"}]),
        obj("loading", [{"type": "LoadingManager", "animTime": 2.5}]),
    ])]}


VIP_SLOTS = {7, 15, 23, 31}


def initial_slots():
    slots = []
    for i in range(34):
        slots.append({"starsAchieved": 0, "isVIP": i in VIP_SLOTS, "hintGiven": False, "unlockedDirectly": False,
                      "levelStatus": 1 if i == 0 else 0})
    return slots


def heart():
    return {"objects": [obj("completionHeart", [{"type": "CompletionHeart", "HeartCompletion": "heartPicture"},
                                                {"type": "DestroyObj", "destroyDelay": 1.5}], [
        obj("heartPicture", [{"type": "SpriteRenderer", "sprite": COMMON + "heart.svg", "sortingLayer": "Top",
                              "sortingOrder": 300}], active=False, scale=0)])]}


def start_scene():
    # Until the splash screen exists the game starts straight into the level being played.
    return {"objects": [obj("persistent", prefab="Prefabs/Persistent"),
                        obj("camera", [{"type": "Camera", "backgroundColor": "#FFF4E6"}], tag="MainCamera",
                            position=[0, 0, -10]),
                        obj("start", [{"type": "LoadSceneOnStart", "scene": 2}])]}


def menu_scene():
    return {"objects": [obj("camera", [{"type": "Camera", "backgroundColor": "#E8F6FF"}], tag="MainCamera",
                            position=[0, 0, -10]),
                        obj("start", [{"type": "LoadSceneOnStart", "scene": 2}])]}


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    write("scenes/Game.json", game_scene())
    write("scenes/Splash.json", start_scene())
    write("scenes/Menu.json", menu_scene())
    write("Prefabs/Persistent.json", persistent())
    write("Prefabs/CompletionHeart.json", heart())
