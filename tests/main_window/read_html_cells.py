"""Reads the clipboard's HTML format as a spreadsheet does: the CF_HTML header's offsets, then
the table's cells between the fragment marks. Prints one JSON row a line: each cell's text, and
for a number cell its sdval and sdnum."""
import json
import sys
from html.parser import HTMLParser

data = sys.stdin.buffer.read()
header = {}
for line in data.split(b"\r\n"):
    if line.startswith(b"<") or b":" not in line:
        break
    name, value = line.split(b":", 1)
    header[name.decode()] = value.decode()
if "Version" not in header:
    sys.exit("no Version in the header")
fragment = data[int(header["StartFragment"]):int(header["EndFragment"])].decode("utf-8")
whole = data[int(header["StartHTML"]):int(header["EndHTML"])].decode("utf-8")
if fragment not in whole or not whole.rstrip().endswith("</html>"):
    sys.exit("the offsets name no document around the fragment")


class Cells(HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.cell = [], None

    def handle_starttag(self, tag, attrs):
        if tag == "tr":
            self.rows.append([])
        elif tag == "td":
            self.cell = {"text": ""}
            self.cell.update({k: v for k, v in attrs if k in ("sdval", "sdnum")})
            self.rows[-1].append(self.cell)

    def handle_endtag(self, tag):
        if tag == "td":
            self.cell = None

    def handle_data(self, text):
        if self.cell is not None:
            self.cell["text"] += text


cells = Cells()
cells.feed(fragment)
for row in cells.rows:
    print(json.dumps(row, ensure_ascii=False))
