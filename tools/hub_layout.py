#!/usr/bin/env python3
"""Writes the chapter hub's layout, assets/layouts/Screens/LevelSelectionPanel.json, from the
interface words (docs/interface_words.json): 15 chapter cards in a scrolling list, each with
its title in all eleven languages (one object per language, the hub shows the current one),
the header and bottom bar controls, and the five popups.

    python3 tools/hub_layout.py            (run from anywhere; rewrites the layout)

The layout is what the game reads; this script only saves writing 15 cards by hand. Change
the words in docs/interface_words.json, or the places here, and run it again.
"""
import json
import os

from layout_nodes import image, node, text

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS = json.load(open(os.path.join(REPO, 'docs', 'interface_words.json'), encoding='utf-8'))
OUT = os.path.join(REPO, 'assets', 'layouts', 'Screens', 'LevelSelectionPanel.json')

LANGUAGES = ['English', 'Portuguese', 'French', 'Spanish', 'Italian', 'Turkish', 'Arabic',
             'Russia', 'Chinese', 'Flipino', 'Polish']
CHAPTERS = 15

# Colours of the interface pictures (tools/art/palette.py and docs/assets.md).
INK = '#3b2a26'
WHITE = '#fffaf3'
CORAL_DARK = '#c95a45'
PEACH = '#ffd9cf'
DIM = '#1f2c47b3'

# The list: cards of 1000 x 460 every 480 px, in a viewport from y 350 to 1690.
LIST_TOP, LIST_HEIGHT = 350, 1340
CARD_STEP, CARD_TOP = 480, 10


def w(key, lang):
    return WORDS[key][lang]


def button(call):
    return {'type': 'Button', 'onClick': call}


def label(s, pos, size, font, color, bold=True, min_size=None):
    return node('Label', pos, size, [text(s, font, color, bold=bold, min_size=min_size)])


def pill(name, pos, size, sprite, call, word, color):
    """A Button picture with its label (the label's text comes from the hub's word lists): one
    line on the face (its middle at 69 of the picture's 150), a long word made smaller, never
    wrapped. The box is taller than an Arabic line at the label's size (1.7 times the size; a
    Latin line is 1.4 times it), so Arabic words keep that size too."""
    middle = round(69 * size[1] / 150)
    return node(name, pos, size, [image(sprite), button(call)],
                [label(word, (30, middle - 43), (size[0] - 60, 86), 40, color, min_size=24)])


def popup(name, window_pos, window_size, picture, children, extra_components=()):
    """A popup: a dim full-screen blocker (a Button with no binding takes the presses meant for
    what is under it), and its window, the first child, opening with a scale transition."""
    window = node('Window', window_pos, window_size,
                  [{'type': 'ScaleTween', 'from': [0.6, 0.6], 'to': [1, 1], 'duration': 0.25,
                    'ease': 'outBack', 'playOnEnable': True}],
                  [node('Picture', (0, 0), window_size, [image(picture)])] + children)
    return node(name, (0, 0), (1080, 1920),
                [image(color=DIM), {'type': 'Button'}] + list(extra_components), [window],
                active=False)


# --- the chapter cards -----------------------------------------------------------------------

def title_set(k, lang):
    """Chapter k's label and title in one language; Arabic prepared right to left."""
    arabic = lang == 'Arabic'
    align = 'left'  # the start side: the right edge in right-to-left mode
    chapter = w('hub.chapterLabel', lang).replace('{n}', str(k))
    title = w('chapters.title%d' % k, lang)
    return node(lang, (0, 0), (1000, 460), children=[
        # As tall as an Arabic line at 34 (1.7 times the size), so the Arabic label keeps it.
        node('Label', (60, 254), (720, 62),
             [text(chapter, 34, PEACH, align, 'middle', bold=True, min_size=24, arabic=arabic)]),
        node('Title', (60, 308), (740, 112),
             [text(title, 54, WHITE, align, 'middle', bold=True, min_size=32, arabic=arabic,
                   spacing=1.05)]),
    ])


def card(k):
    children = [node('Picture', (20, 20), (960, 420), [image('Ui/Chapter%d' % k)])]
    if k >= 2:
        children.append(node('Lock', (20, 20), (960, 420), [image(color='#1f2c4799')],
                             [node('Icon', (425, 120), (110, 130), [image('Ui/Lock')])]))
    children.append(node('Frame', (0, 0), (1000, 460), [image('Ui/ChapterFrame')]))
    children.append(node('Titles', (0, 0), (1000, 460),
                         children=[title_set(k, lang) for lang in LANGUAGES]))
    for name, sprite, call, word, active in (
            ('PlayButton', 'Ui/Play', 'LevelSelectionBtnCallBack:%d' % k, 'Play', True),
            ('RestartButton', 'Ui/Restart', 'RefreshBtnCallBack:%d' % k, 'Restart', False)):
        children.append(node(name, (816, 210), (120, 120), [image(sprite), button(call)],
                             [label(word, (-40, 112), (200, 64), 30, WHITE, min_size=18)],
                             active=active))
    return node('Chapter%d' % k, (40, CARD_TOP + (k - 1) * CARD_STEP), (1000, 460),
                children=children)


# --- the popups ------------------------------------------------------------------------------

def restart_popup():
    return popup('RestartPopup', (90, 580), (900, 760), 'Ui/PopupSmall', [
        node('Icon', (390, 120), (120, 120), [image('Ui/Restart')]),
        node('Question', (80, 260), (740, 240),
             [text(w('hub.restartQuestion', 'English'), 46, INK, min_size=30)]),
        pill('NoButton', (60, 560), (360, 104), 'Ui/ButtonSecondary',
             'RefreshNoBtnUnlockALLCallBack', 'No', CORAL_DARK),
        pill('YesButton', (480, 560), (360, 104), 'Ui/Button', 'RefreshYesBtnCallBack', 'Yes',
             WHITE),
    ])


def rate_us_popup():
    stars = []
    for i in range(5):
        stars.append(node('Star%d' % (i + 1), (93 + i * 146, 530), (130, 130),
                          [image('Ui/StarEmpty'), button('RateUsStarBtnCallBack:%d' % (i + 1))]))
    return popup('RateUsPopup', (90, 400), (900, 1100), 'Ui/Popup', [
        node('Title', (120, 128), (660, 110),
             [text(w('rateus.title', 'English'), 54, CORAL_DARK, bold=True, min_size=30)]),
        node('Body', (80, 262), (740, 240), [text(w('rateus.body', 'English'), 40, INK, min_size=28)]),
        node('Stars', (0, 0), (900, 1100), children=stars),
        pill('RateButton', (190, 714), (520, 150), 'Ui/Button', 'RateUsYesBtnCallBack',
             'Rate now', WHITE),
        pill('NotNowButton', (230, 876), (440, 127), 'Ui/ButtonSecondary', 'RateUsNoBtnCallBack',
             'Not now', CORAL_DARK),
        node('CloseButton', (764, 74), (100, 100),
             [image('Ui/Close'), button('RateUsCrossBtnCallBack')]),
    ])


def exit_popup():
    return popup('ExitPopup', (90, 580), (900, 760), 'Ui/PopupSmall', [
        node('Question', (80, 180), (740, 320),
             [text(w('exit.question', 'English'), 48, INK, min_size=30)]),
        pill('LeaveButton', (60, 560), (360, 104), 'Ui/ButtonSecondary', 'ExitYesBtnCallBack',
             'Leave', CORAL_DARK),
        pill('StayButton', (480, 560), (360, 104), 'Ui/Button', 'ExitNoBtnCallBack', 'Stay',
             WHITE),
    ])


def language_popup():
    names = WORDS['languages.names']['English']
    buttons = []
    for i, lang in enumerate(LANGUAGES):
        row, col = divmod(i, 2)
        x = 46 + col * 412 if i < 10 else 252
        buttons.append(node(lang, (x, 310 + row * 116), (396, 104),
                            [image('Ui/LanguageOff'), button('SetLanguage:%s' % lang)],
                            [node('Label', (24, 0), (300, 98),
                                  [text(names[i], 38, INK, bold=True, min_size=26,
                                        arabic=lang == 'Arabic')])]))
    return popup('LanguagePopup', (90, 330), (900, 1260), 'Ui/Popup', [
        node('Title', (80, 140), (740, 120),
             [text(w('language.title', 'English'), 58, CORAL_DARK, bold=True, min_size=36)]),
        node('Languages', (0, 0), (900, 1260), children=buttons),
        pill('DoneButton', (230, 1042), (440, 127), 'Ui/Button', 'LocalizationDoneBtnCallBack',
             'Done', WHITE),
    ])


def whats_new_popup():
    icons = ['Ui/Icon', 'Ui/Star', 'Ui/Language']
    texts = []
    for i in range(3):
        texts.append(node('Line%d' % (i + 1), (210, 300 + i * 170), (620, 150),
                          [text(WORDS['whatsnew']['English'][i + 1], 42, INK, 'left', min_size=28)],
                          [node('Icon', (-130, 25), (100, 100), [image(icons[i])])]))
    arabic = WORDS['whatsnew']['Arabic']
    arabic_lines = [node('Title', (80, 128), (740, 110),
                         [text(arabic[0], 54, CORAL_DARK, bold=True, min_size=34, arabic=True)])]
    for i in range(3):
        arabic_lines.append(node('Line%d' % (i + 1), (70, 300 + i * 170), (620, 150),
                                 [text(arabic[i + 1], 42, INK, 'left', min_size=28, arabic=True)],
                                 [node('Icon', (650, 25), (100, 100), [image(icons[i])])]))
    component = {'type': 'LocalizeWhatsNewPopup',
                 'WhatsNewTitleText': 'WhatsNewPopup/Window/Title',
                 'Title1Text': 'WhatsNewPopup/Window/Line1',
                 'Title2Text': 'WhatsNewPopup/Window/Line2',
                 'Title3Text': 'WhatsNewPopup/Window/Line3',
                 'chapters_Arabic': 'WhatsNewPopup/Window/Arabic'}
    for lang in LANGUAGES:
        if lang != 'Arabic':
            component['chapters_' + lang] = WORDS['whatsnew'][lang]
    return popup('WhatsNewPopup', (90, 400), (900, 1100), 'Ui/Popup', [
        node('Title', (80, 128), (740, 110),
             [text(WORDS['whatsnew']['English'][0], 54, CORAL_DARK, bold=True, min_size=34)]),
    ] + texts + [
        node('Arabic', (0, 0), (900, 1100), children=arabic_lines, active=False),
        pill('OkButton', (230, 860), (440, 127), 'Ui/Button', 'OnUpdateLevelPopupClicked', 'OK',
             WHITE),
    ], extra_components=[component])


# --- the screen ------------------------------------------------------------------------------

def hub_words(lang):
    """The word lists' entries, in the order the screen's header comment gives."""
    keys = ['hub.play', 'hub.restart', 'hub.restartQuestion', 'hub.yes', 'hub.no',
            'rateus.title', 'rateus.body', 'rateus.yes', 'rateus.no', 'exit.question',
            'exit.yes', 'exit.no', 'language.title', 'language.done', 'consent.okButton']
    return [w(k, lang) for k in keys]


def word_texts():
    cards = 'ChapterList/Content/Chapter%d/'
    return [
        [cards % k + 'PlayButton/Label' for k in range(1, CHAPTERS + 1)],
        [cards % k + 'RestartButton/Label' for k in range(1, CHAPTERS + 1)],
        ['RestartPopup/Window/Question'],
        ['RestartPopup/Window/YesButton/Label'],
        ['RestartPopup/Window/NoButton/Label'],
        ['RateUsPopup/Window/Title'],
        ['RateUsPopup/Window/Body'],
        ['RateUsPopup/Window/RateButton/Label'],
        ['RateUsPopup/Window/NotNowButton/Label'],
        ['ExitPopup/Window/Question'],
        ['ExitPopup/Window/LeaveButton/Label'],
        ['ExitPopup/Window/StayButton/Label'],
        ['LanguagePopup/Window/Title'],
        ['LanguagePopup/Window/DoneButton/Label'],
        ['WhatsNewPopup/Window/OkButton/Label'],
    ]


def panel():
    cards = 'ChapterList/Content/Chapter%d/'
    c = {
        'type': 'LevelSelectionPanel',
        'state': 'LevelSelection',
        'isPopup': False,
        'playBtns': [cards % k + 'PlayButton' for k in range(1, CHAPTERS + 1)],
        'refreshBtns': [cards % k + 'RestartButton' for k in range(1, CHAPTERS + 1)],
        'lockImages': [cards % k + 'Lock' for k in range(2, CHAPTERS + 1)],
        'chapterList': 'ChapterList',
        'NewLevelUpdatePopup': 'WhatsNewPopup',
        'refreshUnlockAllPanel': 'RestartPopup',
        'rateUsPanel': 'RateUsPopup',
        'exitPanel': 'ExitPopup',
        'localizationPanel': 'LanguagePopup',
        'soundBtnImage': 'BottomBar/SoundButton',
        'soundOnSprite': 'Ui/SoundOn',
        'soundOffSprite': 'Ui/SoundOff',
        'gemsText': 'Header/GemCounter/Count',
        'QuorrelSprite': 'BottomBar/CrossPromo',
        'QuorrelSprites': ['Ui/CrossPromo%d' % i for i in range(1, 5)],
        'rateUsStars': ['RateUsPopup/Window/Stars/Star%d' % i for i in range(1, 6)],
        'starOnSprite': 'Ui/Star',
        'starOffSprite': 'Ui/StarEmpty',
        'localizationBtn_Image': 'Header/LanguageButton',
        'localizationBtn_Text': 'Header/LanguageButton/Name',
        'localization_Images': ['LanguagePopup/Window/Languages/' + l for l in LANGUAGES],
        'localization_Texts': ['LanguagePopup/Window/Languages/%s/Label' % l for l in LANGUAGES],
        'localization_Enable_Sprites': ['Ui/LanguageOn'] * len(LANGUAGES),
        'localization_Disable_Sprites': ['Ui/LanguageOff'] * len(LANGUAGES),
        'languageTextOn': WHITE,
        'languageTextOff': INK,
        'languageNames': WORDS['languages.names']['English'],
        'wordTexts': word_texts(),
        'storePageUrl': 'https://play.google.com/store/apps/details?id=com.fifteenchapters.story',
        'supportMailUrl': 'mailto:support@fifteenchapters.app?subject=Fifteen%20Chapters',
        'promotedAppUrl':
            'https://play.google.com/store/apps/details?id=com.fifteenchapters.puzzleharbor',
    }
    for lang in LANGUAGES:
        c['chapters_' + lang] = [cards % k + 'Titles/' + lang for k in range(1, CHAPTERS + 1)]
    for lang in LANGUAGES:
        c['words_' + lang] = hub_words(lang)
    return c


def layout():
    content_height = CARD_TOP + CHAPTERS * CARD_STEP + 10
    header = node('Header', (0, 0), (1080, LIST_TOP), children=[
        node('Logo', (270, 92), (540, 240), [image('Ui/Logo')]),
        node('GemCounter', (30, 40), (260, 100), [image('Ui/GemPanel')], [
            node('Gem', (8, 8), (80, 80), [image('Ui/Gem')]),
            node('Count', (100, 0), (140, 100), [text('15', 44, WHITE, bold=True, min_size=28)]),
        ]),
        node('LanguageButton', (776, 46), (280, 74),
             [image('Ui/LanguageOn'), button('LocalizationBtnCallBack')], [
                 node('Globe', (-36, -10), (94, 94), [image('Ui/Language')]),
                 node('Name', (62, 0), (170, 70),
                      [text('English', 30, WHITE, bold=True, min_size=20)]),
             ]),
    ])
    chapter_list = node('ChapterList', (0, LIST_TOP), (1080, LIST_HEIGHT), [
        {'type': 'RectMask'},
        {'type': 'ScrollView', 'content': 'ChapterList/Content', 'track': 'ChapterList/Track',
         'handle': 'ChapterList/Track/Thumb'},
    ], [
        node('Content', (0, 0), (1080, content_height),
             children=[card(k) for k in range(1, CHAPTERS + 1)]),
        node('Track', (1056, 24), (10, LIST_HEIGHT - 48), [image(color='#c95a4526', radius=5)],
             [node('Thumb', (0, 0), (10, 180), [image(color='#c95a45b3', radius=5)])]),
    ])
    bar_items = [
        ('SoundButton', 'Ui/SoundOn', 'SoundBtnCallBack'),
        ('RenameButton', 'Ui/Rename', 'SetNameBtnCallBack'),
        ('TutorialButton', 'Ui/Tutorial', 'OnTutorialClciked'),
        ('PrivacyButton', 'Ui/Privacy', 'OptOutBtnCallBack'),
    ]
    bar = [node(name, (44 + i * 208, 38), (120, 120), [image(sprite), button(call)])
           for i, (name, sprite, call) in enumerate(bar_items)]
    bar.append(node('CrossPromo', (852, 16), (168, 168),
                    [image('Ui/CrossPromo1'), button('onQuorrelClicked')]))
    bottom = node('BottomBar', (20, 1706), (1040, 200),
                  [image(color='#fffaf3e0', radius=60)], bar)
    return node('LevelSelectionPanel', components=[panel()], children=[
        node('Background', components=[image('Ui/HubBackground')]),
        header,
        chapter_list,
        node('BarShadow', (28, 1716), (1040, 200), [image(color='#c95a4529', radius=60)]),
        bottom,
        restart_popup(),
        rate_us_popup(),
        exit_popup(),
        language_popup(),
        whats_new_popup(),
    ])


def dump(value, indent=0):
    """JSON with two-space indents, a list of numbers or of short texts on one line."""
    pad, inner = '  ' * indent, '  ' * (indent + 1)
    if isinstance(value, dict):
        items = ['%s%s: %s' % (inner, json.dumps(k, ensure_ascii=False), dump(v, indent + 1))
                 for k, v in value.items()]
        return '{\n' + ',\n'.join(items) + '\n' + pad + '}'
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False)
        if all(not isinstance(v, (dict, list)) for v in value) and len(flat) + len(pad) < 96:
            return flat
        return '[\n' + ',\n'.join(inner + dump(v, indent + 1) for v in value) + '\n' + pad + ']'
    return json.dumps(value, ensure_ascii=False)


def main():
    with open(OUT, 'w', encoding='utf-8', newline='\n') as f:
        f.write(dump(layout()) + '\n')
    print(OUT)


if __name__ == '__main__':
    main()
