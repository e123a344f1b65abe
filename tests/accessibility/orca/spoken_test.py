#!/usr/bin/python3
"""What a blind user hears: drives pvcalc by keys under the Orca screen reader and checks, after
each step, that Orca said the texts the step must make it say.

Then a window of bare Qt line edits (plain_line_edits) is heard the same way, as Qt alone makes
Orca say it and with the toolkit's accessible line edit: the control that tells Qt's and Orca's
part in what is heard from the program's.

Run by with_orca.sh, which provides the display and the file of Orca's speech ($ORCA_SPEECH):
    with_orca.sh spoken_test.py PROGRAM PLAIN_LINE_EDITS
"""

import os
import subprocess
import sys
import time
import unicodedata

SPEECH = os.environ["ORCA_SPEECH"]
STEP_TIMEOUT = 10  # seconds for Orca to say what a step expects
QUIET = 0.6  # seconds without new speech before the next step begins


def key(*names):
    return [["key", *names]]


def typed(text):
    return [["type", "--delay", "60", text]]


def alt(letter):
    # Key down, letter, key up, with pauses: sent at once, Orca's key handling lets the letter
    # arrive after Alt's release, or the menu close again.
    return [["keydown", "alt", "sleep", "0.2", "key", letter, "sleep", "0.2", "keyup", "alt",
             "sleep", "0.4"]]


def enter_each(*texts):
    keys = []
    for text in texts:
        if text:
            keys += typed(text)
        keys += key("Return")
    return keys


SHIFT_TAB = key("shift+Tab")

# Orca's "review current object" key in its desktop layout (Orca + keypad 5): in flat review,
# says the object under the review cursor with its role and description.
REVIEW_OBJECT = [["keydown", "Insert", "key", "KP_Begin", "keyup", "Insert"]]


def clipboard(*lines):
    # The clipboard's owner stays until the test's display ends.
    def copy():
        subprocess.run(["xclip", "-selection", "clipboard"], check=True,
                       input="\n".join(lines).encode())
    return [copy]

# Orca's "where am I" key in its desktop layout.
WHERE_AM_I = key("KP_Enter")

NOTE = "无法计算：根号下为负数，请检查尺寸"
# As Orca reads the formula with its numbers: a superscript two as words.
FORMULA = ("W = 3.14 × ((219 ÷ 10) superscript 2 − (200 ÷ 10) superscript 2) ÷ 4 × 1000 ÷ 10"
           " × 7.9 ÷ 1000 = 49.3701415 kg")

# The record window's lines after the clock time ("10:31  "), as Orca says them.
CYLINDER_LINE = "圆桶重量  D 219  d 200  L 1000  碳钢  = 49.3701415 kg"
SHEET_LINE = "总重  12.5 + 30  = 42.5 公斤"
JACKET_LINE = "夹套换热面积  Dn 1000  δ 10  L 1000  S 1.2  = 4.4028 M2"

# Keys pressed one press at a time, each after Orca fell quiet, up to `times` times, until all the
# step's texts were said: Orca cuts short what it is saying at the next key.
class Repeat(list):
    def __init__(self, keys, times):
        super().__init__(keys)
        self.times = times


# A text that Orca must say at least `times` times within the step.
class Times(str):
    def __new__(cls, text, times):
        made = super().__new__(cls, text)
        made.times = times
        return made


# What Orca must say last in the step, once it has fallen quiet: the words a user is left with,
# such as a field's text on arrival (and its unit, the field's description, after it). Utterances
# are joined by " | "; Orca's own full stop at the end of each does not count.
class Last(str):
    pass


# What is said at once is allowed this long; else STEP_TIMEOUT. A result, a failure's note or
# the sum is heard in 0.1 s here, whatever the cores.
AT_ONCE = 3
RESULT = 0.5
# A window opening is said once Orca has read the new window. The total-weight sheet, with its
# 200 controls, is heard in about a second here; it took 8 s while its cells' unseen texts were
# told, and 2 to 4 s while Orca was told of each control's showing and looked through 200 of the
# window's own children for dialogs.
WINDOW_OPENS = 2

# (what the user does, the keys, the texts Orca must say, seconds allowed or None)
STEPS = [
    ("the program starts", [], ["计算程序 frame"], 30),
    ("圆桶重量 from the menu on the welcome screen: the calculation told", alt("w") + key("y"),
     ["圆桶重量Y", "notification 圆桶重量，3 个尺寸"], None),
    ("Tab to the first field: caption and unit", key("Tab") + key("Tab"),
     ["圆柱体外径（D） text", "mm"], None),
    ("219 and Enter: the next field, with its unit", enter_each("219"),
     ["圆柱体内径（d） text", "mm"], None),
    ("200, Enter, 1000, Enter: on Compute", enter_each("200", "1000"),
     ["计算结果 push button"], None),
    ("Enter on 计算结果: the result with its unit, at once", key("Return"),
     ["49.3701415 kg"], RESULT),
    ("where am I on 计算结果: the result again", WHERE_AM_I,
     ["计算结果 push button 49.3701415 kg"], None),
    ("Ctrl+Shift+C: the copy told", key("ctrl+shift+c"), ["notification 已复制整个计算"],
     AT_ONCE),
    ("flat review of mode 1, upwards: captions, values and units",
     Repeat(key("KP_Home"), 10),
     ["圆柱体外径（D） 219", "圆柱体内径（d） 200", "圆柱体长度（L） 1000", Times("mm", 3)], None),
    # The result's description is the formula it was worked out by, which ends with the result.
    ("Tab on to the result field: the whole result, and last the formula ending with it",
     Repeat(key("Tab"), 8), ["结果 kg text", "49.3701415 selected", Last(FORMULA)], None),
    ("where am I on the result field: the formula again", WHERE_AM_I, [FORMULA], None),
    ("Shift+Tab back to D holding 219: its whole number, last", Repeat(SHIFT_TAB, 12),
     ["圆柱体外径（D） text", Last("219 selected | mm")], None),
    ("Ctrl+V of three lines into D: where the values went, told",
     clipboard("219", "200", "1000") + key("ctrl+v"),
     ["notification 已粘贴 3 个数值：圆柱体外径（D）到圆柱体长度（L）"], AT_ONCE),
    ("Enter, Enter, Enter: through d and L back on 计算结果", enter_each("", "", ""),
     ["计算结果 push button"], None),
    ("总重 from the menu on 计算结果: the sheet opens", alt("w") + key("z"),
     ["Form2 frame", "求 和 push button"], WINDOW_OPENS),
    ("Shift+Tab to 退 出", SHIFT_TAB, ["退 出 push button"], None),
    ("Space on 退 出: back on 计算结果, the mode and the result told", key("space"),
     ["计算程序 frame", "计算结果 push button",
      Last("notification 圆桶重量，3 个尺寸，结果 49.3701415 kg")], None),
    # Over filled fields, each emptied field told would crowd the calculation out: Orca drops a
    # notification while more than 50 updates wait.
    ("耳座安装尺寸 from the menu on 计算结果, fields filled: the calculation told, last",
     alt("y") + key("r") + key("Return"), [Last("notification 耳座安装尺寸，7 个尺寸")], None),
    ("Tab to 归 零", key("Tab"), ["归 零 push button"], None),
    ("Space on 归 零: the emptying told", key("space"), ["notification 已清空尺寸和结果"],
     AT_ONCE),
    ("Shift+Tab back on 计算结果", SHIFT_TAB, ["计算结果 push button"], None),
    ("Tab to the first field of mode 3", key("Tab") * 3, ["Dn text", "mm"], None),
    ("dimensions with a negative root, Enter to Compute",
     enter_each("0", "0", "0", "100000", "", "", ""), ["计算结果 push button"], None),
    ("Enter on 计算结果: the failure's note, at once", key("Return"), [NOTE], RESULT),
    ("where am I on 计算结果: the note again", WHERE_AM_I,
     ["计算结果 push button " + NOTE], None),
    ("flat review, line by line upwards: the note, each caption and each row's unit",
     Repeat(key("KP_Home"), 15),
     [NOTE, "Dn", "δn", "δ3", "b2", "δ2", "l2", "S1", Times("mm", 7)], None),
    ("flat review, up from Dn: the diagram by its name", key("KP_Home"), [Last("耳座示意图")],
     None),
    ("review of the diagram: its letters in words", REVIEW_OBJECT,
     ["耳座示意图", "b2 为两块筋板之间的距离", "δ2 为筋板厚度", "l2 减 S1"], None),
    ("总重 from the menu: the sheet opens as a window, at once", alt("w") + key("z"),
     ["Form2 frame", "总重计算表", "求 和 push button"], WINDOW_OPENS),
    ("Tab to the first cell: its number", key("Tab"), ["1 text"], None),
    ("12.5 and Tab: the second cell", typed("12.5") + key("Tab"), ["2 text"], None),
    ("30 and Enter: back to the first cell, its number and text", enter_each("30"),
     ["1 text", "12.5"], None),
    ("Enter to 求 和", key("Return"), ["求 和 push button"], None),
    ("求 和: the sum with its unit, at once", key("space"), ["42.5 公斤"], RESULT),
    ("where am I on 求 和: the sum again", WHERE_AM_I, ["求 和 push button 42.5 公斤"], None),
    ("Ctrl+Shift+C on the sheet: the copy told", key("ctrl+shift+c"),
     ["notification 已复制整个计算"], AT_ONCE),
    ("Tab onto cell 1 holding 12.5: its whole number, last", key("Tab"),
     ["1 text", Last("12.5 selected")], None),
    ("20 over it: the sum told old", typed("20"), ["notification 结果已过时"], AT_ONCE),
    ("Tab onto cell 2 holding 30", key("Tab"), ["2 text", Last("30 selected")], None),
    ("10 over it, Tab to the empty cell 3, 2 into it", typed("10") + key("Tab") + typed("2"),
     ["3 text"], None),
    ("Shift+Tab onto cell 2 holding 10", SHIFT_TAB, ["2 text", Last("10 selected")], None),
    ("Shift+Tab onto cell 1 holding 20", SHIFT_TAB, ["1 text", Last("20 selected")], None),
    # Orca reads an empty cell by its name: the number beside it is read beside a value only.
    ("flat review of cell 1's line: each cell's number once", key("KP_Up"),
     [Last("1 20 11 21 31 41")], None),
    ("flat review of the line above, cell 2's", key("KP_Home"), [Last("2 10 12 22 32 42")],
     None),
    ("Tab, Tab onto cell 3 holding 2", key("Tab") * 2, ["3 text", Last("2 selected")], None),
    ("Tab, Tab onto cell 5", key("Tab") * 2, ["5 text"], None),
    ("Ctrl+V of three lines into cell 5: where the values went, told",
     clipboard("5", "4", "3") + key("ctrl+v"),
     ["notification 已粘贴 3 个数值：第 5 格到第 3 格"], AT_ONCE),
    ("Shift+Tab on to the sheet's 归 零", Repeat(SHIFT_TAB, 8), ["归 零 push button"], None),
    ("Space on the sheet's 归 零: the emptying told", key("space"),
     ["notification 已清空所有格"], AT_ONCE),
    ("closing the sheet: back in the main window, the mode told last", alt("F4"),
     ["计算程序 frame", Last("notification 耳座安装尺寸，7 个尺寸")], None),
    ("盘管换热面积 from the menu: the calculation told", alt("m") + key("p"),
     ["notification 盘管换热面积，3 个尺寸"], None),
    ("Shift+Tab to 圈数 N: a count, no unit", SHIFT_TAB, [Last("圈数 N text")], None),
    ("换热管换热面积 from the menu: the calculation told", alt("m") + key("h"),
     ["notification 换热管换热面积，3 个尺寸"], None),
    ("Tab to 计算结果, Shift+Tab back to 换热管根数: a count, no unit", key("Tab") + SHIFT_TAB,
     [Last("换热管根数 text")], None),
    ("夹套换热面积 from the menu: the calculation told", alt("m") + key("j"),
     ["notification 夹套换热面积，4 个尺寸"], None),
    ("Tab to 内封头表面积S: in square metres", key("Tab"),
     [Last("内封头表面积S text | 平方米")], None),
    ("Shift+Tab to the first field, dimensions and Enter to Compute",
     SHIFT_TAB * 3 + enter_each("1000", "10", "1000", "1.2"), ["计算结果 push button"], None),
    ("Enter on 计算结果: the area with its unit as a word, at once", key("Return"),
     ["平方米"], RESULT),
    # The record holds the three calculations with a result: 圆桶重量, the sheet's sum and
    # 夹套换热面积. Each line is heard whole, from its clock time to the result's unit.
    ("Ctrl+H: the record window opens on the newest line, read whole", key("ctrl+h"),
     ["计算记录 frame", "List with 3 items", JACKET_LINE], WINDOW_OPENS),
    ("Home: the first line, read whole", key("Home"), [CYLINDER_LINE], None),
    ("Down: the sheet's line, read whole", key("Down"), [SHEET_LINE], None),
    ("Up: back on the first line", key("Up"), [CYLINDER_LINE], None),
    ("Enter: 圆桶重量 brought back into the main window, computed again", key("Return"),
     ["计算程序 frame", "计算结果 push button", "49.3701415 kg"], WINDOW_OPENS),
    ("the About box opens: read as a message box", alt("h") + key("l"),
     ["关于我的应用程序 dialog", "计算程序 版本 1.3.10", "本程序可以进行压力容器设计时的辅助计算",
      "请使用者提出宝贵意见", "确定 push button"], None),
    ("Tab from 确定: the picture by its name", key("Tab"), ["肖像", "画像"], None),
]

# The control: bare line edits holding 20, 10 and 2, arrived at by the window's opening, Tab and
# Shift+Tab, heard with Qt's own select-all (the caret at the end) and with the caret at the
# start. Qt alone makes Orca stop one character short, whichever end the caret is at; with the
# toolkit's accessible line edit the whole text is said. Should Qt alone be heard whole one day,
# Qt or Orca has been mended and the toolkit's accessible line edit may go.
PLAIN_TEXTS = ["20", "10", "2"]


def plain_steps(heard):
    def selected(text):
        return Last(f"{heard[text]} selected".strip())

    return [
        ("the window opens on 甲 holding 20", [], ["plain", "甲 text", Last(heard["20"])], 30),
        ("Tab onto 乙 holding 10", key("Tab"), ["乙 text", selected("10")], None),
        ("Tab onto 丙 holding 2", key("Tab"), ["丙 text", selected("2")], None),
        ("Shift+Tab onto 乙 holding 10", SHIFT_TAB, ["乙 text", selected("10")], None),
    ]


CUT = {"20": "2", "10": "1", "2": ""}
WHOLE = {text: text for text in PLAIN_TEXTS}
PLAIN_RUNS = [
    ("Qt's line edit, caret at the end: cut short", [], CUT),
    ("Qt's line edit, caret at the start: cut short", ["--caret-at-start"], CUT),
    ("the toolkit's accessible line edit, caret at the end: whole", ["--accessible-line-edit"],
     WHOLE),
    ("the toolkit's accessible line edit, caret at the start: whole",
     ["--accessible-line-edit", "--caret-at-start"], WHOLE),
]


def normalized(text):
    # The speech arrives in compatibility forms: （ as (, ： as :, ！ as !.
    return unicodedata.normalize("NFKC", text)


def speech():
    with open(SPEECH, encoding="utf-8", errors="replace") as f:
        return f.read()


def wait_until_quiet():
    size = len(speech())
    quiet_since = time.monotonic()
    deadline = quiet_since + 10
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = len(speech())
        if now != size:
            size, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since >= QUIET:
            return


def unsaid(wanted, said):
    return [text if times == 1 else f"{text} ×{times}"
            for text, times in wanted if said.count(text) < times]


def last_words(said, utterances):
    lines = [line.strip().removesuffix(".") for line in said.splitlines() if line.strip()]
    return " | ".join(lines[-utterances:])


def run_step(what, keys, expected, timeout):
    start = len(speech())
    began = time.monotonic()
    presses = keys.times if isinstance(keys, Repeat) else 1
    wanted = [(normalized(text), getattr(text, "times", 1))
              for text in expected if not isinstance(text, Last)]
    last = next((normalized(text) for text in expected if isinstance(text, Last)), None)
    for press in range(presses):
        for command in keys:
            if callable(command):
                command()
            else:
                subprocess.run(["xdotool", *command], check=True)
        if press + 1 < presses:
            wait_until_quiet()
            if not unsaid(wanted, normalized(speech()[start:])):
                break
    keys_sent = time.monotonic()
    deadline = keys_sent + (timeout or STEP_TIMEOUT)
    said, changed = "", keys_sent
    while True:
        now_said = normalized(speech()[start:])
        if now_said != said:
            said, changed = now_said, time.monotonic()
        missing = unsaid(wanted, said)
        if last is not None:
            last_said = last_words(said, last.count(" | ") + 1)
            if last_said != last or time.monotonic() - changed < QUIET:
                missing.append(f"{last!r} last (last said: {last_said!r})")
        if not missing:
            heard = said.strip().replace(chr(10), " | ")
            now = time.monotonic()
            print(f"ok ({now - began:.1f} s, {now - keys_sent:.1f} s after the last key): "
                  f"{what}: {heard}", flush=True)
            return True
        if time.monotonic() > deadline:
            print(f"FAIL: {what}: Orca did not say {missing!r}", flush=True)
            print(f"  said in this step: {said.strip().replace(chr(10), ' | ')!r}")
            print("  all that Orca said:")
            for line in speech().splitlines():
                print(f"    {line}")
            return False
        time.sleep(0.1)


def heard(command, steps):
    # A real window on the display, whatever platform the test suite chose for its other tests.
    app = subprocess.Popen(command, env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    started = time.monotonic()
    try:
        for what, keys, expected, timeout in steps:
            if app.poll() is not None:
                print(f"FAIL: {command[0]} ended (status {app.returncode}) before: {what}")
                return False
            if not run_step(what, keys, expected, timeout):
                return False
            wait_until_quiet()
    finally:
        app.terminate()
        app.wait(10)
    print(f"all {len(steps)} steps heard in {time.monotonic() - started:.1f} s", flush=True)
    return True


def main():
    program, plain = sys.argv[1:3]
    if not heard([program], STEPS):
        return 1
    for what, options, texts in PLAIN_RUNS:
        print(f"bare line edits, {what}:", flush=True)
        if not heard([plain, *options, *PLAIN_TEXTS], plain_steps(texts)):
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
