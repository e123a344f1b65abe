"""Pastes the X clipboard with Ctrl+V into a new LibreOffice document, as a user would, and prints
what landed as one JSON line: the windows that came up on the paste (a dialog), and Calc's cells
(value, type, shown text) or Writer's first table. Runs with Debian's python3 and python3-uno.

    paste_into_libreoffice.py PIPE scalc|swriter
    paste_into_libreoffice.py PIPE quit

PIPE names the UNO pipe of a running soffice; quit ends it."""
import json
import subprocess
import sys
import time

import uno

pipe, kind = sys.argv[1], sys.argv[2]


def connect():
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.monotonic() + 60
    while True:
        try:
            return resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
        except Exception:
            if time.monotonic() > deadline:
                raise
            time.sleep(0.3)


def visible_windows():
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."],
                         capture_output=True, text=True).stdout.split()
    return {w: subprocess.run(["xdotool", "getwindowname", w], capture_output=True,
                              text=True).stdout.strip() for w in ids}


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        time.sleep(0.2)
    return condition()


ctx = connect()
desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
if kind == "quit":
    try:
        desktop.terminate()
    except Exception:
        pass  # the bridge goes down with the office
    sys.exit(0)
doc = desktop.loadComponentFromURL(f"private:factory/{kind}", "_blank", 0, ())
title = doc.getCurrentController().getFrame().getTitle()
own = []
wait_for(lambda: own.extend(w for w, n in visible_windows().items() if title in n) or own, 20)
if not own:
    sys.exit(f"no window named {title}")
subprocess.run(["xdotool", "windowfocus", "--sync", own[0]], check=True)
if kind == "scalc":
    sheet = doc.getSheets().getByIndex(0)
    doc.getCurrentController().select(sheet.getCellRangeByName("A1"))
before = visible_windows()
subprocess.run(["xdotool", "key", "ctrl+v"], check=True)


def landed():
    if kind == "scalc":
        return sheet.getCellByPosition(0, 0).getType().value != "EMPTY"
    return doc.getTextTables().getCount() > 0 or doc.getText().getString() != ""


wait_for(lambda: landed() or len(visible_windows()) > len(before), 15)
time.sleep(0.5)
dialogs = [n for w, n in visible_windows().items() if w not in before]
for _ in dialogs:
    subprocess.run(["xdotool", "key", "Escape"])
    time.sleep(0.5)

result = {"dialogs": dialogs}
if kind == "scalc":
    used = sheet.createCursor()
    used.gotoEndOfUsedArea(False)
    end = used.getRangeAddress()
    rows = []
    for r in range(end.EndRow + 1):
        row = []
        for c in range(end.EndColumn + 1):
            cell = sheet.getCellByPosition(c, r)
            kind_of = cell.getType().value
            row.append(None if kind_of == "EMPTY" else
                       {"type": kind_of, "value": cell.getValue(), "shown": cell.getString()})
        rows.append(row)
    result["cells"] = rows
else:
    tables = doc.getTextTables()
    result["table"] = None
    if tables.getCount() > 0:
        table = tables.getByIndex(0)
        result["table"] = [[table.getCellByPosition(c, r).getString()
                            for c in range(table.getColumns().getCount())]
                           for r in range(table.getRows().getCount())]
    result["text"] = doc.getText().getString()
print(json.dumps(result, ensure_ascii=False))
doc.setModified(False)
try:
    doc.close(True)
except Exception:
    pass
