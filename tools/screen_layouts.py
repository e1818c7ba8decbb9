#!/usr/bin/env python3
"""Writes the layouts of the startup scene, the consent popups, the first-run screens and the
tutorial from one description, with their words taken from docs/interface_words.json.

    python3 tools/screen_layouts.py           # writes assets/layouts/...
    python3 tools/screen_layouts.py --check   # fails when a written layout differs

The screens share one look: the interface pictures of assets/Data/Resources/Ui (sizes in
docs/assets.md), ink text on the light pictures, white on coral, coral titles.
"""
import json
import sys

from layout_nodes import image, node, text
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYOUTS = ROOT / "assets" / "layouts"
WORDS = json.loads((ROOT / "docs" / "interface_words.json").read_text(encoding="utf-8"))

LANGUAGES = ["English", "Portuguese", "French", "Spanish", "Italian", "Turkish", "Arabic",
             "Russia", "Chinese", "Flipino", "Polish"]

INK = "#3b2a26"
WHITE = "#fffaf3"
CORAL = "#c95a45"
CORAL_LIGHT = "#e9725a"
HINT = "#8a6f68"
DIM = "#1b1426a8"


# ---------------------------------------------------------------------------------- nodes

def button(on_click, sound="Tap"):
    return [{"type": "Button", "onClick": on_click}, {"type": "ClickSound", "sound": sound}]


def scale_in(duration=0.35, start=0.6):
    return {"type": "ScaleTween", "from": [start, start], "to": [1, 1], "duration": duration,
            "ease": "outBack", "playOnEnable": True}


def label(s, size, color, box, min_size=None):
    """A button's label, inside the picture's text area."""
    x, y, w, h = box
    return node("Label", (x, y), (w, h), [text(s, size, color, bold=True,
                                               min_size=min_size or max(24, size - 18))])


def main_button(name, pos, size, caption, on_click, sound="Tap", secondary=False, active=None,
                font=50):
    """Ui/Button (coral, white words) or Ui/ButtonSecondary (white, coral words), 520 x 150
    drawn at `size` (kept near its own proportions); the words stay clear of the rim."""
    w, h = size
    sprite = "Ui/ButtonSecondary" if secondary else "Ui/Button"
    colour = CORAL if secondary else WHITE
    pad_x = round(w * 0.07)
    return node(name, pos, size, [image(sprite)] + button(on_click, sound),
                [label(caption, font, colour, (pad_x, 0, w - 2 * pad_x, round(h * 0.93)))],
                active=active)


def localized(texts, keys, mirrored=None):
    """LocalizedTexts: texts[i] shows the word of keys[i] in the current language."""
    c = {"type": "LocalizedTexts", "texts": texts}
    if mirrored:
        c["mirrored"] = mirrored
    for lang in LANGUAGES:
        c["words_" + lang] = [word(k, lang) for k in keys]
    return c


def word(key, lang):
    return WORDS[key][lang]


def en(key):
    return word(key, "English")


# ----------------------------------------------------------------------- the consent window

def consent_window(name="Window"):
    """The consent window of both consent popups (Ui/Popup, 900 x 1100): title, body, the
    privacy page, the accept row (check and label) and OK, greyed until accepted."""
    return node(name, (90, 400), (900, 1100), [image("Ui/Popup"), scale_in()], [
        node("Title", (70, 122), (760, 112),
             [text(en("consent.title"), 60, CORAL, bold=True, min_size=40)]),
        node("Body", (70, 256), (760, 372),
             [text(en("consent.body"), 40, INK, min_size=28, spacing=1.2)]),
        main_button("PrivacyButton", (250, 640), (400, 116), en("consent.privacyButton"),
                    "OnPrivacyButtonClicked", secondary=True, font=40),
        node("AcceptRow", (140, 774), (620, 104), children=[
            node("AcceptButton", (0, 0), (620, 104), [{"type": "Button",
                                                        "onClick": "AcceptedButtonClicked"},
                                                       {"type": "ClickSound", "sound": "Tap"}],
                 [node("Box", (0, 7), (90, 90), [image("Ui/CheckEmpty")])]),
            node("AfterAccept", (0, 7), (90, 90), [image("Ui/Check")], active=False),
            node("Label", (112, 0), (508, 104),
                 [text(en("consent.acceptLabel"), 44, INK, align="left", bold=True,
                       min_size=28)]),
        ]),
        # Before acceptance OK is shown faded and does nothing.
        {**node("OkButton", (210, 898), (480, 138), [image("Ui/Button")],
                [label(en("consent.okButton"), 50, WHITE, (34, 0, 412, 128))]), "alpha": 0.4},
        main_button("AfterOk", (210, 898), (480, 138), en("consent.okButton"),
                    "OnOkButtonClicked", active=False),
    ])


def consent_words(prefix):
    return localized(
        [prefix + p for p in ("Title", "Body", "PrivacyButton/Label", "AcceptRow/Label",
                              "OkButton/Label", "AfterOk/Label")],
        ["consent.title", "consent.body", "consent.privacyButton", "consent.acceptLabel",
         "consent.okButton", "consent.okButton"],
        mirrored=[prefix + p for p in ("AcceptRow/AcceptButton/Box", "AcceptRow/AfterAccept",
                                       "AcceptRow/Label")])


def consent_fields(prefix):
    return {"AccetptButton": prefix + "AcceptRow/AcceptButton",
            "AfterAccetpt": prefix + "AcceptRow/AfterAccept",
            "OkButton": prefix + "OkButton", "AfterOk": prefix + "AfterOk"}


# ------------------------------------------------------------------------------ the screens

def logo(pos=(90, 250), size=(900, 400)):
    # Still: a screen that waits on the player draws no frames.
    return node("Logo", pos, size, [image("Ui/Logo")])


def loading_text():
    # Left-aligned where "Loading..." stands centred, so the word stays put as dots come.
    return node("LoadingText", (400, 1590), (520, 100),
                [text("Loading", 56, WHITE, align="left", bold=True)])


def startup_scene():
    # References in a scene's layout start at the scene object (the canvas).
    popup = node("GDPRPopup", components=[
        image(color=DIM),
        {"type": "GDRPRLoadingallbacks", **consent_fields("GDPRPopup/Window/")},
        consent_words("GDPRPopup/Window/"),
    ], children=[consent_window()], active=False)
    canvas = node("Canvas", size=(1080, 1920), components=[
        image("Ui/StartupBackground"),
        {"type": "LoadingStartup", "loadingText": "LoadingText", "GDPRPopup": "GDPRPopup"},
    ], children=[logo(), loading_text(), popup])
    canvas["tag"] = "Canvas"
    return {"objects": [
        {"name": "GameManager", "tag": "GameManager",
         "components": [{"type": "GameManager", "initialState": "LoadingPanel"}]},
        {"template": "SoundManager"},
        {"name": "AdsManager", "components": [{"type": "AdsManager"}]},
        canvas,
    ]}


def loading_panel():
    return node("LoadingPanel", components=[
        image("Ui/StartupBackground"),
        {"type": "LoadingPanel", "state": "LoadingPanel", "isPopup": False,
         "loadingText": "LoadingText"},
    ], children=[logo(), loading_text()])


def languages_panel():
    names = WORDS["languages.names"]["English"]
    buttons = []
    for i, (value, own) in enumerate(zip(LANGUAGES, names)):
        row, col = divmod(i, 2)
        x = 280 if i == 10 else (50 if col == 0 else 510)
        name_text = text(own, 46, INK, bold=True, min_size=30)
        comps = [name_text] + ([{"type": "ArabicText"}] if value == "Arabic" else [])
        buttons.append(node(
            "Language" + value, (x, 170 + row * 158), (420, 110),
            [image("Ui/LanguageOff")] + button("LanguageBtnCallBack:" + value),
            [node("Label", (28, 0), (304, 104), comps)]))
    return node("LanguagesPanel", components=[
        image("Ui/StartupBackground"),
        {"type": "LanguagesPanel", "state": "LanguagesPanel", "isPopup": False},
    ], children=[
        logo((240, 60), (600, 267)),
        node("Card", (50, 370), (980, 1150), [image(color="#fffaf3f0", radius=56),
                                              scale_in(0.35, 0.9)], [
            node("Title", (40, 36), (900, 110), [
                text(en("languages.title"), 56, CORAL, bold=True, min_size=36),
                {"type": "TextCycle", "every": 1.6, "fade": 0.15,
                 "words": [word("languages.title", l) for l in LANGUAGES]}]),
        ] + buttons),
    ])


def synopsis_panel():
    texts = {"text_" + k: word("synopsis.text", lang) for k, lang in [
        ("English", "English"), ("Portuguese", "Portuguese"), ("French", "French"),
        ("Spanish", "Spanish"), ("Italian", "Italian"), ("Turkish", "Turkish"),
        ("Arabic", "Arabic"), ("Russia", "Russia"), ("chinese", "Chinese"),
        ("flipino", "Flipino"), ("polish", "Polish")]}
    return node("SynopsisPanel", components=[
        image(color="#1b1426"),
        {"type": "SynopsisPanel", "state": "SynopsisPanel", "isPopup": False,
         "typingText": "Panel/TypingText", "typingTextArabic": "Panel/ArabicText",
         "textToType": en("synopsis.text"), **texts},
        localized(["SkipButton/Label"], ["synopsis.skip"]),
    ], children=[
        # The harbour at sunset drifts slowly behind the words.
        node("Picture", (0, 0), (2160, 1920), [image("Backgrounds/5"), {
            "type": "MoveTween", "from": [0, 0], "to": [-1080, 0], "duration": 40,
            "ease": "linear", "playOnEnable": True, "gameTime": True}]),
        logo((190, 90), (700, 311)),
        node("Panel", (60, 450), (960, 1230), [image(color="#1b1426d6", radius=48)], [
            node("TypingText", (60, 56), (840, 1118), [
                text("", 54, WHITE, align="left", min_size=30, spacing=1.3),
                {"type": "UITextTypeWriter", "speed": 0.016}]),
            node("ArabicText", (60, 56), (840, 1118), [
                {**text("", 54, WHITE, align="left", min_size=30, spacing=1.3),
                 "rtl": True}], active=False),
        ]),
        main_button("SkipButton", (660, 1736), (360, 104), en("synopsis.skip"), "SkipBtnCallBack",
                    secondary=True, font=40),
    ])


def name_field(path, pos, size, font=60):
    """A name field at `path` (from the layout's root): a white pill with a coral rim; the
    name, or the placeholder, from its left, with a caret while it has the focus."""
    w, h = size
    inner = (w - 12, h - 12)
    name = path.split("/")[-1]
    return node(name, pos, size, [image(color=CORAL_LIGHT, radius=h // 2 - 4), {
        "type": "InputField", "textComponent": path + "/Inner/Text",
        "placeholder": path + "/Inner/Placeholder",
        "characterLimit": 24, "focusOnEnable": True}], [
        node("Inner", (6, 6), inner, [image(color=WHITE, radius=h // 2 - 10)], [
            node("Placeholder", (44, 0), (inner[0] - 88, inner[1]),
                 [text("Kate", font, "#bba59e", align="left", min_size=30)]),
            node("Text", (44, 0), (inner[0] - 88, inner[1]),
                 [text("", font, INK, align="left", bold=True, min_size=30)]),
        ]),
    ])


def kate(name, pos, size, dress, face):
    """The heroine standing: her body in a dress and her face on it (the figure's geometry:
    face at 30 % to 70 % of the width, 4.4 % to 24.4 % of the height)."""
    w, h = size
    fw = round(w * 0.4)
    return node(name, pos, size, [image("Dresses/Kate/%d" % dress)], [
        node("Face", (round(w * 0.3), round(h * 80 / 1800)), (fw, fw),
             [image("Expressions/Kate/%d" % face)])])


def set_name_panel():
    return node("SetNamePanel", components=[
        image(color="#2b2140"),
        {"type": "SetNamePanel", "state": "SetNameScreen", "isPopup": False,
         "placeHolder": "Content/Card/Field/Inner/Placeholder",
         "name_Field": "Content/Card/Field"},
        localized(["Content/Card/Title", "Content/Card/Hint", "Content/Card/DoneButton/Label"],
                  ["setname.title", "setname.hint", "setname.done"]),
    ], children=[
        # The first child: its scale transition opens the screen and, reversed, closes it.
        node("Content", (0, 0), (1080, 1920), [
            {"type": "ScaleTween", "from": [0, 0], "to": [1, 1], "duration": 0.3,
             "ease": "outCubic", "playOnEnable": True}], [
            node("Picture", (-540, 0), (2160, 1920), [image("Backgrounds/1")]),
            kate("Kate", (135, 40), (810, 1620), 1, 2),
            node("Card", (90, 960), (900, 1100), [image("Ui/Popup")], [
                node("Title", (70, 122), (760, 112),
                     [text(en("setname.title"), 60, CORAL, bold=True, min_size=40)]),
                name_field("Content/Card/Field", (90, 300), (720, 150)),
                node("Hint", (80, 476), (740, 150),
                     [text(en("setname.hint"), 40, HINT, valign="top", min_size=28)]),
                main_button("DoneButton", (190, 640), (520, 150), en("setname.done"),
                            "SetNameInFiles", sound="Sparkle"),
            ]),
        ]),
    ])


# The heroine's face at each step of the tutorial (the faces of docs/assets.md).
TUTORIAL_FACES = [2, 1, 2, 7, 6, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2]


def dress_button(i, dress, x):
    return node("Dress%d" % (i + 1), (x, 836), (320, 520),
                [image(color=CORAL_LIGHT, radius=40)] +
                button("OnDressSelectedCAllback:%d" % i, sound="Sparkle"), [
        node("Inner", (6, 6), (308, 508), [image(color=WHITE, radius=34)], [
            kate("Figure", (64, 14), (180, 360), dress, 2),
            node("Label", (18, 384), (272, 112),
                 [text(word("tutorial", "English")[12 + i], 38, INK, bold=True, min_size=24)]),
        ]),
    ])


def tutorial_panel():
    lists = {}
    for key, lang in [("English", "English"), ("Portuguese", "Portuguese"),
                      ("French", "French"), ("Spanish", "Spanish"), ("Italian", "Italian"),
                      ("Turkish", "Turkish"), ("Arabic", "Arabic"), ("Russia", "Russia"),
                      ("Chinese", "Chinese"), ("Flippino", "Flipino"), ("Polish", "Polish")]:
        lists["text_" + key] = word("tutorial", lang)
    t = word("tutorial", "English")
    dialogue = node("Dialogue", (20, 1440), (1040, 440), [image("Ui/SpeechBox")], [
        node("TypingText", (86, 88), (868, 282), [
            text("", 46, INK, align="left", valign="top", min_size=32),
            {"type": "UITextTypeWriterTutorial", "speed": 0.03, "hand": "Hand"}]),
        node("ArabicText", (86, 88), (868, 282), [
            {**text("", 46, INK, align="left", valign="top", min_size=32), "rtl": True}],
             active=False),
        node("NamePlate", (36, -58), (440, 100), [image("Ui/NameBox")], [
            node("NameText", (30, 0), (380, 92), [text("Kate", 44, WHITE, bold=True,
                                                       min_size=26)])]),
    ])
    # Below the words, at the box's corner, so that it never covers the end of a line.
    hand = node("Hand", (904, 1766), (116, 116), [image("Ui/Hand"), {
        "type": "Animation", "playOnEnable": "Nudge",
        "states": {"Nudge": {"duration": 1.2, "loop": True, "keys": [
            {"t": 0, "offset": [0, 0]}, {"t": 0.6, "offset": [-12, -16]},
            {"t": 1.2, "offset": [0, 0]}]}}}], active=False)
    understand = node("UnderstandPopup", components=[
        image(color=DIM),
        localized(["UnderstandPopup/Window/Question"], ["tutorial.question"]),
    ], children=[node("Window", (90, 380), (900, 1100), [image("Ui/Popup"), scale_in()], [
        node("Question", (70, 122), (760, 112),
             [text(en("tutorial.question"), 60, CORAL, bold=True, min_size=38)]),
        node("Picture", (270, 282), (360, 360), [image("Ui/Icon")]),
        main_button("AcceptButton", (190, 700), (520, 150), t[9], "OnAcceptedButtonClicked",
                    sound="Sparkle"),
        main_button("RejectButton", (190, 880), (520, 150), t[10], "OnRejectedButtonClicked",
                    secondary=True),
    ])], active=False)
    return node("TutorialPanel", components=[
        image(color="#2b2140"),
        {"type": "TutorialPanel", "state": "TutorialPanels", "isPopup": False,
         "hand": "Hand", "Dialogue": "Dialogue", "Kate": "Kate", "KateFace": "Kate/Face",
         "KateDresses": ["Dresses/Kate/4", "Dresses/Kate/5", "Dresses/Kate/6"],
         "dressupActivity": "DressupActivity", "dressLooksGoodOrNot": "DressQuestion",
         "EnterNamePanel": "EnterNamePanel", "name_Field": "EnterNamePanel/Field",
         "UnderstandPopup": "UnderstandPopup",
         "buttonlooksGoodText": "DressQuestion/LooksGoodButton/Label",
         "buttonNotLooksGoodText": "DressQuestion/NotLooksGoodButton/Label",
         "buttonAcceptedText": "UnderstandPopup/Window/AcceptButton/Label",
         "buttonRejectedText": "UnderstandPopup/Window/RejectButton/Label",
         "buttonDress1Text": "DressupActivity/Dress1/Inner/Label",
         "buttonDress2Text": "DressupActivity/Dress2/Inner/Label",
         "buttonDress3Text": "DressupActivity/Dress3/Inner/Label",
         "buttonAccepted": "UnderstandPopup/Window/AcceptButton",
         "buttonRejected": "UnderstandPopup/Window/RejectButton",
         "buttonlooksGood": "DressQuestion/LooksGoodButton",
         "buttonNotLooksGood": "DressQuestion/NotLooksGoodButton",
         "typingText": "Dialogue/TypingText", "typingTextArabic": "Dialogue/ArabicText",
         "nameText": "Dialogue/NamePlate/NameText", "textToType": t[0],
         "faces": ["Expressions/Kate/%d" % f for f in TUTORIAL_FACES], **lists},
        localized(["SkipButton/Label", "EnterNamePanel/DoneButton/Label"],
                  ["synopsis.skip", "setname.done"],
                  # Read from the right, the first dress stands at the right.
                  mirrored=["DressupActivity/Dress1", "DressupActivity/Dress3"]),
    ], children=[
        node("Picture", (-540, 0), (2160, 1920), [image("Backgrounds/1")]),
        node("Veil", components=[image(color="#fff1ea59")]),
        node("HeroineCard", (190, 96), (700, 1300), [image("Ui/HeroineCard")]),
        kate("Kate", (236, 134), (608, 1216), 1, TUTORIAL_FACES[0]),
        main_button("SkipButton", (776, 34), (280, 81), en("synopsis.skip"), "OnSkipButtonClicked",
                    secondary=True, font=34),
        dialogue,
        hand,
        node("DressupActivity", children=[
            dress_button(0, 4, 40), dress_button(1, 5, 380), dress_button(2, 6, 720)],
             active=False),
        node("DressQuestion", children=[
            main_button("LooksGoodButton", (280, 1000), (520, 150), t[5],
                        "AfterDressSelectionOrNot:true", sound="Sparkle"),
            main_button("NotLooksGoodButton", (280, 1176), (520, 150), t[6],
                        "AfterDressSelectionOrNot:false", secondary=True),
        ], active=False),
        node("EnterNamePanel", (90, 880), (900, 450), [image(color=CORAL_LIGHT, radius=54)], [
            node("Inner", (6, 6), (888, 438), [image(color=WHITE, radius=50)]),
            name_field("EnterNamePanel/Field", (90, 56), (720, 150)),
            main_button("DoneButton", (190, 250), (520, 150), en("setname.done"), "OnDoneCLicked",
                        sound="Sparkle"),
        ], active=False),
        understand,
    ])


def gdrp_popup_callbacks():
    return node("GDRPPopupCallbacks", components=[
        image(color=DIM),
        {"type": "GDRPPopupCallbacks", "state": "GDPRPopup", "isPopup": True,
         **consent_fields("Window/")},
        consent_words("Window/"),
    ], children=[consent_window()])


def opt_out_popup():
    question = node("Question", (90, 400), (900, 1100), [image("Ui/Popup"), scale_in()], [
        node("Title", (70, 122), (760, 112),
             [text(en("consent.title"), 60, CORAL, bold=True, min_size=40)]),
        node("Shield", (340, 290), (220, 220), [image("Ui/Privacy")]),
        node("Text", (70, 560), (760, 260),
             [text(en("optout.question"), 46, INK, bold=True, min_size=30, spacing=1.2)]),
        main_button("YesButton", (60, 880), (380, 110), en("optout.yes"), "YesBtnCallBack",
                    font=44),
        main_button("NoButton", (460, 880), (380, 110), en("optout.no"), "NoBtnCallBack",
                    secondary=True, font=44),
    ])
    confirmed = node("Confirmed", (90, 400), (900, 1100), [image("Ui/Popup"), scale_in()], [
        node("Title", (70, 122), (760, 112),
             [text(en("consent.title"), 60, CORAL, bold=True, min_size=40)]),
        node("Check", (375, 290), (150, 150), [image("Ui/Check")]),
        node("Text", (70, 480), (760, 330),
             [text(en("optout.confirmed"), 44, INK, min_size=28, spacing=1.2)]),
        main_button("OkayButton", (190, 860), (520, 150), en("optout.okay"), "OnOkayBtnCallBack"),
    ], active=False)
    return node("OptOutPopup", components=[
        image(color=DIM),
        {"type": "OptOutPopup", "state": "OptOutPopup", "isPopup": True,
         "Popup": "Question", "WithDrawYesPopup": "Confirmed"},
        localized(["Question/Title", "Question/Text", "Question/YesButton/Label",
                   "Question/NoButton/Label", "Confirmed/Title", "Confirmed/Text",
                   "Confirmed/OkayButton/Label"],
                  ["consent.title", "optout.question", "optout.yes", "optout.no",
                   "consent.title", "optout.confirmed", "optout.okay"],
                  # Read from the right, the first answer stands at the right.
                  mirrored=["Question/YesButton", "Question/NoButton"]),
    ], children=[question, confirmed])


FILES = {
    "Scenes/Startup.json": startup_scene,
    "Screens/LoadingPanel.json": loading_panel,
    "Screens/LanguagesPanel.json": languages_panel,
    "Screens/SynopsisPanel.json": synopsis_panel,
    "Screens/SetNamePanel.json": set_name_panel,
    "Screens/TutorialPanel.json": tutorial_panel,
    "Screens/GDRPPopupCallbacks.json": gdrp_popup_callbacks,
    "Screens/OptOutPopup.json": opt_out_popup,
}


def render(doc):
    return json.dumps(doc, ensure_ascii=False, indent=2) + "\n"


def main(argv):
    check = "--check" in argv
    stale = []
    for rel, make in FILES.items():
        path = LAYOUTS / rel
        out = render(make())
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != out:
                stale.append(rel)
        else:
            path.write_text(out, encoding="utf-8")
    if stale:
        print("screen_layouts: out of date (run python3 tools/screen_layouts.py): " +
              ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
