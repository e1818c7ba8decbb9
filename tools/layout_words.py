#!/usr/bin/env python3
"""Copies the interface words (docs/interface_words.json) into the word lists and texts of the
story's screens: the gameplay screen (clock word, break overlay, pause window, cross-promotion
panel), the chapter complete screen and the game end screen. The chapter hub's layout is
written whole by tools/hub_layout.py from the same file.

    python3 tools/layout_words.py          (rewrites the three layouts in place)

tests/screens/words_test.cpp checks that the layouts carry exactly these words.
"""
import json
import os

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORDS = json.load(open(os.path.join(REPO, 'docs', 'interface_words.json'), encoding='utf-8'))
SCREENS = os.path.join(REPO, 'assets', 'layouts', 'Screens')
LANGUAGES = ['English', 'Portuguese', 'French', 'Spanish', 'Italian', 'Turkish', 'Arabic',
             'Russia', 'Chinese', 'Flipino', 'Polish']


def w(key, lang='English'):
    return WORDS[key][lang]


def clock_order(lang):
    """Where the clock card's word goes: before the time label, after it with a space, or
    joined to it without one (Chinese)."""
    if WORDS['gameplay.later'][lang]['before']:
        return 'before'
    return 'joined' if lang == 'Chinese' else 'after'


def gameplay_words(lang):
    return [WORDS['gameplay.later'][lang]['text'], clock_order(lang), w('break.text', lang),
            w('pause.title', lang), w('pause.resume', lang), w('pause.home', lang),
            w('crosspromo.title', lang), w('crosspromo.play', lang)]


def complete_words(lang):
    return [w('complete.title', lang), w('complete.gems', lang), w('complete.home', lang),
            w('complete.theEnd', lang)]


def child(node, path):
    for name in path.split('/'):
        node = next(c for c in node.get('children', []) if c.get('name') == name)
    return node


def component(node, kind):
    return next(c for c in node['components'] if c['type'] == kind)


def set_text(root, path, value):
    component(child(root, path), 'Text')['text'] = value


def gameplay(root):
    panel = component(root, 'GamePlayPanel')
    for lang in LANGUAGES:
        panel['words_' + lang] = gameplay_words(lang)
    set_text(root, 'BreakOverlay/BreakText', w('break.text'))
    set_text(root, 'PauseWindow/Window/Title', w('pause.title'))
    set_text(root, 'PauseWindow/Window/ResumeButton/Label', w('pause.resume'))
    set_text(root, 'PauseWindow/Window/HomeButton/Label', w('pause.home'))
    set_text(root, 'CrossPromo/Title', w('crosspromo.title'))
    set_text(root, 'CrossPromo/PlayButton/Label', w('crosspromo.play'))


def complete(root):
    panel = component(root, 'LevelCompletePanel')
    for lang in LANGUAGES:
        panel['words_' + lang] = complete_words(lang)
    set_text(root, 'Card/HomeButton/Label', w('complete.home'))
    set_text(root, 'Card/EndButton/Label', w('complete.theEnd'))


def end(root):
    panel = component(root, 'EndPanel')
    panel['textToType'] = w('end.text')
    for lang in LANGUAGES:
        panel['text_' + lang] = w('end.text', lang)
        panel['comingUpNext_' + lang] = w('end.comingUpNext', lang)
    set_text(root, 'ComingUpNext', w('end.comingUpNext'))


def main():
    for name, fill in (('GamePlayPanel', gameplay), ('LevelCompletePanel', complete),
                       ('EndPanel', end)):
        path = os.path.join(SCREENS, name + '.json')
        root = json.load(open(path, encoding='utf-8'))
        fill(root)
        with open(path, 'w', encoding='utf-8', newline='\n') as f:
            f.write(json.dumps(root, ensure_ascii=False, indent=2) + '\n')
        print(path)


if __name__ == '__main__':
    main()
