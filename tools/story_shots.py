#!/usr/bin/env python3
"""Screenshots of every state of the gameplay screen, driven on the fixture chapters
(tests/fixtures/story) through the drive mode: narration, speech on the left and right,
thought, the phone, the clock card, choices of two and three, the break overlay, both wrap-ups,
the cross-promotion panel, the pause window, the chapter complete screen (also after chapter
15), the end screen, and Arabic lines, choices and pause window.

    python3 tools/story_shots.py [OUT_DIR]     (default /tmp/story-shots; needs build/chapters)
"""
import os
import shutil
import subprocess
import sys
import tempfile

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = sys.argv[1] if len(sys.argv) > 1 else '/tmp/story-shots'
os.makedirs(OUT, exist_ok=True)

def run(cmds, extra=()):
    data = tempfile.mkdtemp(prefix='fc-shots-')
    with open(os.path.join(data, 'remote.json'), 'w') as f:
        f.write('{"AdDelay": 0}')
    p = subprocess.run([REPO + '/build/chapters', 'drive', '--data-dir', data, '--assets',
                        REPO + '/tests/fixtures/story', '--remote-config', os.path.join(data, 'remote.json'), *extra],
                       input='\n'.join(cmds) + '\n', capture_output=True, text=True)
    shutil.rmtree(data, ignore_errors=True)
    if p.returncode != 0 or 'drive: line' in p.stderr:
        print(p.stderr)
    return p

def shot(name): return f'shot {OUT}/{name}.png'
T = ['tap 540 300', 'advance 3.2']  # on the stage, off every button

c = ['advance 0.5', 'call DialogueParser StartChapter:1', 'advance 2.5', shot('01-narration')]
c += T + [shot('02-speech-left')]
c += T + [shot('03-speech-right')]
c += T + [shot('04-thought')]
c += T * 4  # 4, 5-8, 9(jump error), 10
c += T + [shot('05-phone')]  # 11
c += T  # 12
c += ['tap 540 300', 'advance 0.6', shot('06-clock')]
c += ['advance 3']  # 14 auto
c += T * 6  # 15..20
c += ['tap 540 300', 'advance 1', shot('07-choice-2')]  # 21
c += ['click Canvas/GamePlayPanel/Choices/Answer1', 'advance 3'] + T * 3  # 22, 23, 24->27, 28
c += ['tap 540 300', 'advance 1', shot('08-break-overlay')]  # 29 -> break
c += ['advance 3.5'] + T  # 30 auto, 31
c += ['tap 540 300', 'advance 1', shot('09-choice-3')]  # 32
c += ['click Canvas/GamePlayPanel/Choices/Answer3', 'advance 0.7', shot('10-wrapup-left')]  # 35
c += ['advance 5'] + ['click Canvas/GamePlayPanel/HUD/PauseButton', 'advance 0.5', shot('11-pause-window'),
      'click Canvas/GamePlayPanel/PauseWindow/Window/ResumeButton', 'advance 0.5']
c += T + ['advance 1', shot('12-chapter-complete')]
run(c)

# Wrap-up right, the cross-promotion panel (third counted break), a choice of long answers.
c = ['advance 0.5', 'call DialogueParser StartChapter:2', 'advance 2.5'] + T
c += ['tap 540 300', 'advance 0.7', shot('13-wrapup-right'), 'advance 6.5']
c += ['tap 540 300', 'advance 6.5', 'tap 540 300', 'advance 3.4', shot('14-crosspromo'), 'click Canvas/GamePlayPanel/CrossPromo/CloseButton', 'advance 3.5']
c += T + ['tap 540 300', 'advance 1', shot('15-choice-3-long')]
run(c)

# The last chapter's end and the end screen.
c = ['advance 0.5', 'call DialogueParser StartChapter:15', 'advance 3.5', shot('16-long-narration'), 'tap 540 300', 'advance 1.5', shot('17-chapter-complete-15'),
     'call LevelCompletePanel OnGameEndClicked', 'advance 4', shot('18-end-screen')]
run(c)

# Arabic.
c = ['set-text CurrentLanguage Arabic', 'advance 0.5', 'call DialogueParser StartChapter:1', 'advance 1', shot('19-arabic-narration'),
     'tap 540 300', 'advance 1', shot('20-arabic-line'), 'tap 540 300', 'advance 1', 'tap 540 300', 'advance 1', shot('21-arabic-choice'),
     'click Canvas/GamePlayPanel/HUD/PauseButton', 'advance 0.5', shot('22-arabic-pause')]
run(c)
print('\n'.join(os.path.join(OUT, f) for f in sorted(os.listdir(OUT))))
