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
    side = size[1] * 0.55  # the icon's side
    margin, gap = 32, 12   # the icon from the button's left edge, the caption from the icon
    if icon:
        kids.append(obj(id_ + "Icon", [rect((0.5, 0.5), None, (0.5, 0.5),
                                             (0, 0) if not caption else (-size[0] / 2 + margin + side / 2, 0),
                                             (side, side)),
                                        image(COMMON + icon, raycast=False, preserveAspect=True)]))
    if caption:
        # With an icon the caption is centred in the room right of it.
        shift = (side + gap) / 2 if icon else 0
        kids.append(obj(id_ + "Label", [rect((0, 0), (1, 1), (0.5, 0.5), (round(shift, 2), 6), (0, 0)),
                                         text(caption, font, True, WHITE)]))
    kids.extend(children)
    return obj(id_, [rect(anchor, None, pivot, pos, size), image(COMMON + art),
                     {"type": "Button", "onClick": bind(method, target)}], kids, active=active)


# The medium rectangle (750 x 625 at the top centre) shows with most pop-ups and panels, and the
# banner runs along the bottom: those pop-ups sit between the two, at most 1040 high.
UNDER_MREC = -250


def popup(id_, title, body_children, height=1000, y=UNDER_MREC, extra=()):
    """A pop-up: a dark backdrop that blocks the world, and its body (scaled in and out)."""
    body = obj(id_ + "PopUp", [rect((0.5, 0.5), None, (0.5, 0.5), (0, y), (900, height)),
                               image(COMMON + "panel.svg")] + list(extra),
               [label(id_ + "Title", title, (0, height / 2 - 130), (780, 120), 72)] + list(body_children))
    return obj(id_ + "Panel", [stretch(), image(color="#1E2030B0")], [body], active=False)


SETTINGS_ART = "art/menu/"


def setting_label(id_, caption_, icon, y):
    """The left part of a settings row: its icon and its name."""
    return [obj(id_ + "Icon", [rect((0.5, 0.5), None, (0.5, 0.5), (-330, y), (96, 96)),
                               image(COMMON + icon, raycast=False, preserveAspect=True)]),
            obj(id_ + "Name", [rect((0.5, 0.5), None, (0, 0.5), (-260, y), (330, 100)),
                               text(caption_, 52, True, INK, 0)])]


def switch_row(id_, caption_, icon, method, y, target=None):
    """A settings row with an on/off switch: the switch is a button with an "on" and an "off"
    picture, exactly one of them shown."""
    target = target or "pausePopUp#PauseManager"
    sw = obj(id_ + "Switch", [rect((0.5, 0.5), None, (0.5, 0.5), (250, y), (220, 120)), image(color="#FFFFFF00"),
                              {"type": "Button", "onClick": [{"target": target, "method": method}]}], [
        obj(id_ + "On", [stretch(), image(SETTINGS_ART + "switch_on.svg", raycast=False)]),
        obj(id_ + "Off", [stretch(), image(SETTINGS_ART + "switch_off.svg", raycast=False)], active=False)])
    return obj(id_, [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))], setting_label(id_, caption_, icon, y) + [sw])


def links(id_, target, y):
    """The privacy-policy and terms links under a settings screen."""
    def link(name, caption_, method, x):
        return obj(id_ + name, [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (360, 130)), image(color="#FFFFFF00"),
                                {"type": "Button", "onClick": [{"target": target, "method": method}]}], [
            obj(id_ + name + "Text", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0)),
                                      text(caption_, 44, False, "#5D9CEC")])])
    return obj(id_ + "Links", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))],
               [link("Privacy", "Privacy policy", "PrivacyPolicy", -190), link("Terms", "Terms of use", "TermsAndCondition", 190)])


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


STAR_SPOTS = [(-215, 215, 160), (0, 250, 190), (215, 215, 160)]  # x, y, size on the complete panel


def confetti():
    def emitter(id_, pos, direction, spread, speed, colour, count, lifetime=(1.8, 2.6)):
        return obj(id_, [{"type": "ParticleSystem", "sprite": COMMON + "confetti.svg", "sortingOrder": 500,
                          "sortingLayer": "Top", "looping": False, "playOnAwake": True, "duration": 1.0,
                          "burstCount": count, "emissionRate": 0, "startLifetime": list(lifetime),
                          "startSpeed": list(speed), "startSize": [0.18, 0.3], "direction": direction,
                          "spreadAngle": spread, "gravity": 5, "startColor": colour,
                          "endColor": colour + "00", "maxParticles": count}], position=list(pos) + [10])
    tops = [emitter("confettiTop%d" % k, (x, 5.3), 270, 120, (1, 3), colour, 14, (2.2, 3.0))
            for k, (x, colour) in enumerate(((-2.1, "#4FC1E9"), (-0.7, "#48CFAD"), (0.7, "#AC92EC"), (2.1, "#8CC152")))]
    return obj("confetti", [], [
        emitter("confettiLeft", (-2.9, -5.2), 66, 40, (7, 13), "#FFCE54", 45),
        emitter("confettiRight", (2.9, -5.2), 114, 40, (7, 13), "#EC87C0", 45)] + tops, active=False)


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
            switch_row("pauseSound", "Sound", "icon_sound.svg", "SoundPressed", 250),
            switch_row("pauseMusic", "Music", "icon_music.svg", "MusicPressed", 115),
            switch_row("pauseVibration", "Vibration", "icon_vibration.svg", "VibrationPressed", -20),
            button("pauseResume", "button_green.svg", "Resume", "ClosePause", (-192, -190), (370, 150), font=44,
                   icon="icon_next.svg"),
            button("pauseHome", "button_blue.svg", "Home", "HomeFromPause", (192, -190), (370, 150), font=44,
                   icon="icon_home.svg"),
            links("pause", "pausePopUp#PauseManager", -360),
            close("ClosePause")], height=1040,
            extra=[{"type": "PauseManager", "soundBtn": "pauseSoundOn", "soundBtnOff": "pauseSoundOff",
                    "musicBtn": "pauseMusicOn", "musicBtnOff": "pauseMusicOff",
                    "vibrationBtn": "pauseVibrationOn", "vibrationBtnOff": "pauseVibrationOff"}]),
        popup("timer", "Need more time?", [
            label("timerMsg", "Watch a short video for 30 more seconds.", (0, 120), (760, 220), 48, False),
            button("timerWatch", "button_green.svg", "+30 s", "AddMoreTimer", (0, -150), icon="icon_ad.svg"),
            close("CloseTimer")]),
        popup("hint", "Need a hint?", [
            label("hintMsg", "Watch a short video to see what to do next.", (0, 120), (760, 220), 48, False),
            button("hintWatch", "button_green.svg", "Show me", "Hint", (0, -150), (460, 160), icon="icon_ad.svg"),
            close("CloseHint")]),
        popup("hintReward", "Hint", [
            obj("hintPicture", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -70), (660, 660)),
                                image(None, raycast=False, preserveAspect=True)]),
            close("CloseHintReward")], height=1040),
        popup("revive", "Time's up!", [
            label("reviveMsg", "Watch a short video for 60 more seconds.", (0, 150), (760, 220), 48, False),
            button("reviveWatch", "button_green.svg", None, "Revive", (0, -60), (520, 170),
                   children=[obj("reviveText", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 6), (0, 0)),
                                                text("Revive (5)", 56, True, WHITE)])]),
            button("reviveNo", "button_blue.svg", "No thanks", "DeclineRevive", (0, -270), (420, 140), font=46)]),
        popup("rateUs", "Enjoying Spruce?", [
            label("rateMsg", "Tell us how we are doing!", (0, 200), (760, 140), 50, False),
            obj("rateStars", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))], [
                obj("rateStar%d" % k, [rect((0.5, 0.5), None, (0.5, 0.5), ((k - 2) * 160, -20), (150, 150)),
                                       image(COMMON + "star_empty.svg"),
                                       {"type": "Button", "onClick": [
                                           {"target": "rateUsPopUp#RatingScript", "method": "OnStarClick", "arg": k},
                                           {"target": "rateUsPopUp#RatingScript", "method": "AnimateStar", "arg": k}]}])
                for k in range(5)]),
            label("rateTap", "Tap a star to rate", (0, -220), (760, 100), 44, False),
            obj("rateReview", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (10, 10)), {"type": "R_Manager"}],
                active=False),
            button("CloseRateUsX", "button_round.svg", None, "CloseRateUs", (-30, -30), (120, 120), (1, 1), (0.5, 0.5),
                   icon="icon_close.svg", target="rateUsPopUp#RatingScript")],
            extra=[{"type": "RatingScript", "stars": ["rateStar%d#Image" % k for k in range(5)],
                    "starsToOff": ["rateTap", "CloseRateUsX"], "filledStar": COMMON + "star_full.svg",
                    "unfilledStar": COMMON + "star_empty.svg", "RateUsManager": "rateReview"}], y=40),
    ])

    stars = [obj("star%d" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (s, s)),
                                image(COMMON + "star_full.svg", raycast=False)], active=False)
             for i, (x, y, s) in enumerate(STAR_SPOTS)]
    star_slots = [obj("starSlot%d" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (x, y), (s, s)),
                                         image(COMMON + "star_empty.svg", raycast=False)])
                  for i, (x, y, s) in enumerate(STAR_SPOTS)]
    # The title sits below the panel's highlight strip (its top 90 units).
    titles = [label("title%d" % i, t, (0, 395), (800, 130), 84, active=False)
              for i, t in enumerate(["Done!", "Great!", "Perfect!"])]
    complete = obj("completePanel", [stretch(), image(color="#1E2030B0")], [
        obj("completeBody", [rect((0.5, 0.5), None, (0.5, 0.5), (0, UNDER_MREC), (900, 1060)),
                             image(COMMON + "panel.svg")],
            star_slots + stars + titles + [
                obj("completeImg", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -15), (280, 280)),
                                    image(None, raycast=False, preserveAspect=True)]),
                button("nextBtn", "button_green.svg", "Next", "Next", (0, -250), (460, 150), icon="icon_next.svg"),
                button("restartBtn", "button_round.svg", None, "RestartFromComplete", (-300, -390), (140, 140),
                       icon="icon_restart.svg"),
                button("homeBtn", "button_round.svg", None, "HomeFromComplete", (300, -390), (140, 140),
                       icon="icon_home.svg"),
            ]),
    ], active=False)
    fail = obj("failPanel", [stretch(), image(color="#1E2030B0")], [
        obj("failBody", [rect((0.5, 0.5), None, (0.5, 0.5), (0, UNDER_MREC), (900, 1040)),
                         image(COMMON + "panel.svg")], [
            label("failTitle", "Out of time", (0, 385), (800, 130), 80),
            obj("failImg", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 90), (320, 320)),
                            image(None, raycast=False, preserveAspect=True)]),
            button("failRestart", "button_green.svg", "Try again", "RestartFromFail", (0, -190), (460, 160),
                   icon="icon_restart.svg", font=46),
            button("failHome", "button_round.svg", None, "HomeFromFail", (0, -380), (140, 140), icon="icon_home.svg"),
        ]),
    ], active=False)
    results = canvas("results", 30, [complete, fail])
    sfx = [audio_source("sfx%d" % i) for i in range(4)]
    clips = ["audio/tick.wav", "audio/fail.wav", "audio/panel.wav", "audio/pop.wav", "audio/complete.wav",
             "audio/heart.wav"]
    world = [
        # The win confetti: two cannons at the bottom corners and a fall from the top edge,
        # riding with the camera, so it spreads over the whole view.
        obj("camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#FFF4E6"}],
            [confetti()], tag="MainCamera", position=[0, 0, -10]),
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
        obj("toast", [{"type": "ToastManager"}]),
        loading_overlay(),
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


MENU = "art/menu/"
MENU_TARGET = "menu#MenuManager"
WIPE_COLORS = ["#4FC1E9", "#48CFAD", "#AC92EC", "#EC87C0", "#F6A623", "#8CC152"]


def picture(id_, art, pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5), active=True,
            children=(), **extra):
    """A UI picture that takes no presses."""
    return obj(id_, [rect(anchor, None, pivot, pos, size), image(art, raycast=False, **extra)], children,
               active=active)


def ui_button(id_, art, method, pos, size, arg=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5), children=(),
              target=MENU_TARGET, active=True):
    b = {"target": target, "method": method}
    if arg is not None:
        b["arg"] = arg
    return obj(id_, [rect(anchor, None, pivot, pos, size), image(art),
                     {"type": "Button", "onClick": [b]}], children, active=active)


def caption(id_, s, size=54, color=WHITE, offset=(0, 6)):
    return obj(id_, [rect((0, 0), (1, 1), (0.5, 0.5), offset, (0, 0)), text(s, size, True, color)])


def loading_bar(id_, pos, width=800):
    """A bar that fills from the left (a slider the player cannot drag)."""
    return obj(id_, [rect((0.5, 0.5), None, (0.5, 0.5), pos, (width, 70)), image(MENU + "bar_track.svg"),
                     {"type": "Slider", "interactable": False, "fillRect": id_ + "Fill#RectTransform"}], [
        obj(id_ + "Fill", [rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)),
                           image(MENU + "bar_fill.svg", raycast=False)])])


def volume_row(id_, icon, y):
    """A volume slider from -80 dB (silent) to 0 dB, with its icon. The slider takes presses on a
    band taller than its track, so a finger finds it."""
    method = "SetMusicVolume" if "Music" in id_ else "SetSfxVolume"
    return obj(id_, [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))], [
        obj(id_ + "Icon", [rect((0.5, 0.5), None, (0.5, 0.5), (-330, y), (96, 96)),
                           image(COMMON + icon, raycast=False, preserveAspect=True)]),
        obj(id_ + "Bar", [rect((0.5, 0.5), None, (0.5, 0.5), (60, y), (560, 140)), image(color="#FFFFFF00"),
                          {"type": "Slider", "minValue": -80, "maxValue": 0, "fillRect": id_ + "BarFill#RectTransform",
                           "handleRect": id_ + "BarKnob#RectTransform",
                           "onValueChanged": [{"target": "settingsPopUp#SettingsManager", "method": method}]}], [
            obj(id_ + "BarTrack", [rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (0, 60)),
                                   image(MENU + "bar_track.svg", raycast=False)], [
                obj(id_ + "BarFill", [rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)),
                                      image(MENU + "bar_fill.svg", raycast=False)])]),
            obj(id_ + "BarKnob", [rect((1, 0.5), None, (0.5, 0.5), (0, 0), (96, 96)),
                                  image(MENU + "slider_knob.svg", raycast=False)])])])


def loading_overlay():
    """The loading screen and the shape wipe: canvases over everything, alive for the whole run."""
    screen = canvas("loadingCanvas", 100, [
        # The background takes presses, so nothing underneath can be tapped while it is up.
        obj("loadingBack", [stretch(), image(MENU + "menu_bg.svg")]),
        # The middle of the screen is left to the medium rectangle.
        picture("loadingLogo", MENU + "logo.svg", (0, 640), (380, 380)),
        label("loadingTitle", "Spruce", (0, 380), (900, 140), 104),
        loading_bar("loadingBar", (0, -560)),
        label("loadingPercent", "0%", (0, -660), (400, 100), 60),
        label("loadingHint", "Loading...", (0, -460), (700, 90), 48, False),
    ], active=False)
    shapes = [obj("wipe" + k.capitalize(), [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (700, 700)),
                                             image(MENU + "wipe_%s.svg" % k, raycast=False)], active=False)
              for k in ("circle", "heart", "star", "square")]
    edges = [obj("wipeEdge%d" % i, [rect((0, 0), None, (0, 0), (0, 0), (0, 0)), image(raycast=False)])
             for i in range(4)]
    wipe = canvas("wipeCanvas", 101, [
        # Blocks presses for the whole wipe.
        obj("wipeBlock", [stretch(), image(color="#FFFFFF00")]),
    ] + shapes + edges, active=False)
    return obj("loading", [{
        "type": "LoadingManager", "animTime": 2.5, "Canvas_Loading": "loadingCanvas",
        "progressSlider": "loadingBar#Slider", "progressTxt": "loadingPercent#Text", "animTime2": 1.0,
        "Loading": "wipeCanvas", "Shapes": [s["id"] for s in shapes], "Bg": "wipeEdge0#Image",
        "BgEdges": ["wipeEdge%d#Image" % i for i in range(4)], "AllColors": WIPE_COLORS}], [screen, wipe])


def splash_scene():
    ui = canvas("splashCanvas", 0, [
        obj("splashBack", [stretch(), image(MENU + "menu_bg.svg", raycast=False)]),
        picture("splashLogo", MENU + "logo.svg", (0, 420), (560, 560)),
        label("splashTitle", "Spruce", (0, 60), (900, 170), 130),
        label("splashTagline", "Tidy up, clean up, cheer up!", (0, -60), (960, 90), 50, False),
        loading_bar("splashBar", (0, -600)),
        label("splashPercent", "0%", (0, -700), (400, 100), 60),
    ])
    return {"objects": [
        obj("persistent", prefab="Prefabs/Persistent"),
        obj("camera", [{"type": "Camera", "backgroundColor": "#E8F6FF"}], tag="MainCamera", position=[0, 0, -10]),
        ui,
        age_gate(),
        obj("splash", [{"type": "Splash", "duration": 3, "percTxt": "splashPercent#Text",
                        "loadingBar": "splashBar#Slider", "waitTemp": 0.01}]),
        # The remote values' providers and the consent flow start here, at launch.
        obj("firebase", [{"type": "FirebaseManager"}]),
        obj("remoteManagerGA", [{"type": "RemoteManagerGA"}]),
        obj("ump", [{"type": "UmpManager", "isTestMode": False}]),
        obj("ageConsent", [{"type": "AgeConsentManager", "ageConsentPanel": "ageGateCanvas",
                            "splashLoader": "splash#Splash", "umpManager": "ump#UmpManager"}]),
    ]}


def link(id_, s, method, pos):
    """An underlined text link: the whole label takes the press."""
    return obj(id_, [rect((0.5, 0.5), None, (0.5, 0.5), pos, (440, 90)), image(color="#FFFFFF00"),
                     {"type": "Button", "onClick": bind(method, AGE_TARGET)}], [
        caption(id_ + "Label", s, 40, "#2F80C8", (0, 0)),
        obj(id_ + "Line", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -26), (len(s) * 19, 4)),
                           image(color="#2F80C8", raycast=False)])])


AGE_TARGET = "ageConsent#AgeConsentManager"


def age_gate():
    """The first launch's age question, over the splash until it is answered."""
    return canvas("ageGateCanvas", 50, [
        obj("ageBack", [stretch(), image(color="#3B3F51B0")]),
        obj("agePanel", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 40), (920, 1260)), image(COMMON + "panel.svg")], [
            picture("ageLogo", MENU + "logo.svg", (0, 430), (260, 260)),
            label("ageTitle", "Welcome!", (0, 200), (800, 130), 84),
            label("ageText1", "This game is made for players", (0, 70), (840, 80), 46, False),
            label("ageText2", "13 years and older.", (0, 10), (840, 80), 46, False),
            label("ageText3", "Are you 13 or older?", (0, -70), (840, 80), 46),
            button("ageContinue", "button_green.svg", "Yes, continue", "AgeConsentContinue", (0, -200), (600, 150),
                   target=AGE_TARGET),
            button("ageDecline", "button_blue.svg", "No, I am younger", "AgeConsentDeclined", (0, -360), (600, 150),
                   font=48, target=AGE_TARGET),
            link("agePrivacy", "Privacy policy", "PrivacyPolicy", (-210, -490)),
            link("ageTerms", "Terms of use", "TermsAndCondition", (210, -490)),
        ]),
    ], active=False)


SLOTS = 34
COLUMNS = 3
CARD = 300          # thumbnail side
CELL_W, CELL_H = 350, 490
GRID_TOP = 70       # room above the first row for the badges
VIEW_TOP = 300      # the top bar's height
POPUP_Y = UNDER_MREC  # menu pop-ups' centre: under the medium rectangle that shows with them


def card_x(col):
    return 540 + (col - 1) * CELL_W


def level_card(i, vip):
    stars = [picture("card%dStar%d" % (i, k), COMMON + "star_empty.svg", (x, 36), (66, 66), (0.5, 0))
             for k, x in enumerate((-78, 0, 78))]
    lock_kids = []
    if vip:
        # The star gate: the lock and the stars it takes.
        lock_kids = [obj("card%dGate" % i, [rect((0.5, 0), None, (0.5, 1), (0, -8), (190, 80)),
                                            image(MENU + "label_pill_vip.svg", raycast=False)], [
            picture("card%dGateStar" % i, COMMON + "star_full.svg", (-44, 2), (56, 56)),
            obj("card%dGateText" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (26, 2), (100, 70)),
                                       text(str(20), 50, True, INK)])])]
    children = [
        obj("card%dFrame" % i, [stretch(), image(MENU + ("card_frame_vip.svg" if vip else "card_frame.svg"),
                                                 raycast=False)]),
        obj("card%dShade" % i, [stretch(), image(MENU + "card_shade.svg", raycast=False)]),
        obj("card%dLock" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (0, 20 if vip else 0), (130, 130)),
                               image(COMMON + "icon_lock.svg", raycast=False)], lock_kids),
        obj("card%dNext" % i, [rect((0.5, 0.5), None, (0.5, 0.5), (0, 0), (CARD + 30, CARD + 30)),
                               image(MENU + "card_glow.svg", raycast=False)], [
            picture("card%dPlay" % i, MENU + "play_badge.svg", (0, 44), (170, 82), (0.5, 0))], active=False),
        # The label and the stars under the thumbnail, shown on open and played cards.
        obj("card%dLabel" % i, [rect((0.5, 0), None, (0.5, 1), (0, -8), (CARD, 150))], [
            obj("card%dLabelPill" % i, [rect((0.5, 1), None, (0.5, 1), (0, 0), (230, 74)),
                                        image(MENU + ("label_pill_vip.svg" if vip else "label_pill.svg"),
                                              raycast=False)], [
                caption("card%dLabelText" % i, "Level %d" % (i + 1), 42, INK, (0, 4))])] + stars),
    ] + [
        picture("card%dTag" % i, MENU + "new_tag.svg", (-22, 22), (150, 72), (0, 1), (0, 1), active=False),
    ]
    if vip:
        # Astride the card's top edge, below the stars of the card above.
        children.append(picture("card%dVip" % i, MENU + "vip_badge.svg", (0, 22), (172, 72), (0.5, 1)))
    # The card's button: its image is the thumbnail (set by the menu from the level order).
    row, col = divmod(i, COLUMNS)
    return obj("card%d" % i, [
        rect((0, 1), None, (0.5, 1), (card_x(col), -(GRID_TOP + row * CELL_H)), (CARD, CARD)),
        image("Icons/Level%d.svg" % (i + 1)),
        {"type": "Button", "onClick": [{"target": MENU_TARGET, "method": "PlayLevel", "arg": i}]}], children)


def close_button(method):
    return ui_button(method + "X", COMMON + "button_round.svg", method, (-30, -30), (130, 130), 0, (1, 1),
                     children=[picture(method + "XIcon", COMMON + "icon_close.svg", size=(72, 72))])


def menu_scene():
    from_save = set(VIP_SLOTS)
    rows = (SLOTS + COLUMNS - 1) // COLUMNS
    content_h = GRID_TOP + rows * CELL_H + 160
    cards = [level_card(i, i in from_save) for i in range(SLOTS)]
    scroll = obj("levelScroll", [
        rect((0, 0), (1, 1), (0.5, 0), (0, 0), (0, -VIEW_TOP)),
        image(color="#FFFFFF00"),
        {"type": "ScrollRect", "content": "levelContent#RectTransform", "vertical": True, "inertia": True,
         "decelerationRate": 0.135,
         "onValueChanged": [{"target": MENU_TARGET, "method": "EnableScrollResetBtn"}]}], [
        obj("levelContent", [rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, content_h))], cards)])
    back = canvas("menuCanvas", 0, [obj("menuBack", [stretch(), image(MENU + "menu_bg.svg", raycast=False)]),
                                    scroll])

    top = canvas("menuTop", 5, [
        obj("topBar", [rect((0.5, 1), None, (0.5, 1), (0, 0), (1080, VIEW_TOP)), image(MENU + "topbar.svg")]),
        obj("starCounter", [rect((0, 1), None, (0, 0.5), (40, -170), (300, 120)), image(MENU + "star_pill.svg")], [
            picture("starCounterIcon", COMMON + "star_full.svg", (70, 2), (96, 96), (0, 0.5)),
            obj("starCounterText", [rect((0, 0), (1, 1), (0.5, 0.5), (40, 4), (-110, 0)), text("0", 60, True, INK)]),
            ui_button("moreStarsBtn", COMMON + "button_round.svg", "MoreCoinsState", (30, 0), (120, 120), 1,
                      (1, 0.5), children=[picture("moreStarsIcon", MENU + "icon_plus.svg", size=(64, 64))]),
        ]),
        label("menuTitle", "Levels", (90, -170), (300, 120), 72, anchor=(0.5, 1)),
        ui_button("settingsBtn", COMMON + "button_round.svg", "SettingsState", (-50, -170), (150, 150), 1,
                  (1, 1), (1, 0.5), children=[picture("settingsIcon", COMMON + "icon_settings.svg", size=(84, 84))]),
        # Above the banner along the bottom.
        ui_button("scrollResetBtn", COMMON + "button_round.svg", "ResetScrollView", (-50, 200), (150, 150), None,
                  (1, 0), (1, 0), children=[picture("scrollResetIcon", MENU + "icon_up.svg", size=(84, 84))],
                  active=False),
    ])

    # The pop-ups sit under the medium rectangle, which shows with them at the top centre.
    popups = canvas("menuPopups", 20, [
        popup("settings", "Settings", [
            volume_row("settingsMusic", "icon_music.svg", 150),
            volume_row("settingsSound", "icon_sound.svg", 10),
            obj("settingsVibration", [rect((0, 0), (1, 1), (0.5, 0.5), (0, 0), (0, 0))],
                setting_label("settingsVibration", "Vibration", "icon_vibration.svg", -130) + [
                ui_button("settingsVibrationSwitch", SETTINGS_ART + "switch_on.svg", "VibrationPressed", (250, -130),
                          (220, 120), target="settingsPopUp#SettingsManager")]),
            links("settings", "settingsPopUp#SettingsManager", -300),
            close_button("SettingsState")], height=900, y=POPUP_Y,
            extra=[{"type": "SettingsManager", "musicBar": "settingsMusicBar#Slider",
                    "soundBar": "settingsSoundBar#Slider", "vibrationBtn": "settingsVibrationSwitch#Button",
                    "vibrationOn": SETTINGS_ART + "switch_on.svg", "vibrationOff": SETTINGS_ART + "switch_off.svg"}]),
        popup("moreCoins", "More stars", [
            picture("moreCoinsStar", COMMON + "star_full.svg", (0, 140), (220, 220)),
            label("moreCoinsMsg", "Watch a short video for 5 stars.", (0, -50), (760, 120), 48, False),
            ui_button("moreCoinsWatch", COMMON + "button_green.svg", "AddMoreStars", (0, -240), (460, 160), children=[
                picture("moreCoinsAd", COMMON + "icon_ad.svg", (-150, 4), (84, 84)),
                caption("moreCoinsWatchText", "+5", 60, WHITE, (40, 6))]),
            close_button("MoreCoinsState")], height=900, y=POPUP_Y),
        popup("vip", "VIP levels", [
            picture("vipPicture", MENU + "vip_badge.svg", (0, 170), (330, 138)),
            label("vipMsg", "Collect 20 stars to open the VIP levels.", (0, 10), (760, 140), 48, False),
            obj("vipStars", [rect((0.5, 0.5), None, (0.5, 0.5), (0, -110), (300, 120)),
                             image(MENU + "star_pill.svg", raycast=False)], [
                picture("vipStarsIcon", COMMON + "star_full.svg", (70, 2), (96, 96), (0, 0.5)),
                obj("vipStarsText", [rect((0, 0), (1, 1), (0.5, 0.5), (40, 4), (-110, 0)), text("0", 60, True, INK)])]),
            ui_button("vipOk", COMMON + "button_blue.svg", "VipState", (0, -265), (420, 150), 0,
                      children=[caption("vipOkText", "OK", 56)]),
            close_button("VipState")], height=900, y=POPUP_Y),
        popup("unlock", "Locked level", [
            obj("unlockPicture", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 110), (270, 270)),
                                  image(None, raycast=False, preserveAspect=True)]),
            label("unlockText", "Unlock by passing level 1", (0, -85), (780, 100), 46, False),
            ui_button("unlockWatch", COMMON + "button_green.svg", "UnlockLevel", (0, -250), (460, 160), children=[
                picture("unlockAd", COMMON + "icon_ad.svg", (-150, 4), (84, 84)),
                caption("unlockWatchText", "Unlock", 56, WHITE, (40, 6))]),
            close_button("UnlockState")], height=900, y=POPUP_Y),
    ])

    burst = canvas("menuEffects", 30, [
        obj("starParticles", [rect((0.5, 0.5), None, (0.5, 0.5), (0, 200), (10, 10)),
                              {"type": "UiStarBurst", "lifetime": 1.4, "distance": [260, 520]},
                              {"type": "DisableAfterDelay", "disableDelay": 1.5}],
            [picture("starParticle%d" % k, COMMON + ("star_full.svg" if k % 3 else "sparkle.svg"), size=(80, 80))
             for k in range(14)], active=False),
    ], raycaster=False)

    items = []
    for i in range(SLOTS):
        items.append({"LevelParentBtn": "card%d" % i, "LockBlackLayer": "card%dShade" % i,
                      "Stars": ["card%dStar%d#Image" % (i, k) for k in range(3)], "LvlText": "card%dLabel" % i,
                      "Lock": "card%dLock" % i, "Unlock": "card%dNext" % i})
    sfx = [audio_source("menuSfx%d" % k) for k in range(2)]
    menu = obj("menu", [{
        "type": "MenuManager", "BG_Music": "audio/music/calm2.json", "levelScroll": "levelScroll#ScrollRect",
        "scrollResetBtn": "scrollResetBtn", "AllItems": items,
        "AllTags": ["card%dTag#Image" % i for i in range(SLOTS)], "STAR_PARTICLES": "starParticles",
        "StarOff": COMMON + "star_empty.svg", "StarOn": COMMON + "star_full.svg",
        "StarTxts": ["starCounterText#Text", "vipStarsText#Text"],
        "SettingsPanel": "settingsPanel", "SettingsPopUp": "settingsPopUp",
        "MoreCoinsPanel": "moreCoinsPanel", "MoreCoinsPopUp": "moreCoinsPopUp",
        "VipPanel": "vipPanel", "VipPopUp": "vipPopUp", "UnlockPanel": "unlockPanel", "UnlockPopUp": "unlockPopUp",
        "UnlockByText": "unlockText#Text", "LevelIcon_Img": "unlockPicture#Image", "waitTemp": 0.5}])
    audio = obj("menuAudio", [{"type": "AudioController", "MainMixer": "audio/MainMixer", "UiClick": "audio/click.wav",
                               "UiClickSource": "menuClick", "SfxSources": ["menuSfx0", "menuSfx1"],
                               "AllClips": ["audio/click.wav", "audio/pop.wav", "audio/sparkle.wav"]}],
                [audio_source("menuClick")] + sfx)
    return {"objects": [
        obj("camera", [{"type": "Camera", "backgroundColor": "#E8F6FF"}], tag="MainCamera", position=[0, 0, -10]),
        back, top, popups, burst, menu, audio]}


def write(path, data, compact=False):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        if compact:  # one top-level object a line
            f.write('{"objects": [\n')
            f.write(",\n".join(json.dumps(o, separators=(",", ":")) for o in data["objects"]))
            f.write("\n]}\n")
        else:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    write("scenes/Game.json", game_scene())
    write("scenes/Splash.json", splash_scene())
    write("scenes/Menu.json", menu_scene(), compact=True)
    write("Prefabs/Persistent.json", persistent())
    write("Prefabs/CompletionHeart.json", heart())
