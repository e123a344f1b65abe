#!/usr/bin/env python3
"""Reads the calculation sheets sheet_pdf_writer wrote back with poppler's tools and checks
their text against the calculations' own numbers, written out here: what a reader copies or
searches in the PDF must be what the page shows.

    check_sheet_pdf.py --version X.Y.Z [--dir FOLDER] [--writer COMMAND...]

With --writer the command, given the folder as its last argument, writes the sheets into a new
folder first (the cross-built program under Wine, say, with Wine's runner before it); without it,
FOLDER holds the sheets already written."""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SAMPLE = "计算书 样张.pdf"
# The page's margins (20, 15, 20 and 12 mm) in points, less a point for the glyphs' side bearings.
MM = 72 / 25.4
MARGINS = (20 * MM - 1, 15 * MM - 1, 20 * MM - 1, 12 * MM - 1)

TITLE_BLOCK = [
    ("工程名称", "乙烯装置扩建工程"), ("设备位号", "R-1201"), ("设备名称", "反应釜"),
    ("图号", "PV-2027-015"), ("设计单位", "华东化工设计院"), ("设计", "张工"),
    ("校核", "李工"), ("审核", "王工"), ("日期", "2027-01-04"),
]

# The sample sheet's calculations: title, rows (caption, number as read, unit), choice, result,
# 计算式. Results worked out by hand from the formulas: 3.14 × (21.9² − 20²) ÷ 4 × 100 × 7.9 ÷
# 1000 = 49.3701415; 1000 × 500 × 12 × 8 ÷ 10⁶ = 48; 3.14 × 25 × 3000 × 120 ÷ 10⁶ = 28.26;
# 3.14 × 1020 × 1500 ÷ 10⁶ + 1.16 = 5.9642; 3.1415 × 500² × 2000 ÷ 10⁹ = 1.57075.
MODES = [
    ("圆桶重量", [("圆柱体外径（D）", "219", "mm"), ("圆柱体内径（d）", "200", "mm"),
                 ("圆柱体长度（L）", "1000", "mm")], "碳钢", "49.3701415 kg",
     "W = 3.14 × ((219 ÷ 10)² − (200 ÷ 10)²) ÷ 4 × 1000 ÷ 10 × 7.9 ÷ 1000 = 49.3701415 kg"),
    ("立方体重量", [("立方体长（a）", "1000", "mm"), ("立方体宽（b）", "500", "mm"),
                   ("立方体高（h）", "12", "mm")], "不锈钢", "48 kg",
     "W = 1000 × 500 × 12 × 8 ÷ 1000000 = 48 kg"),
    ("换热管换热面积", [("换热管直径 d", "25", "mm"), ("换热管长度 L", "3000", "mm"),
                       ("换热管根数", "120", "mm")], None, "28.26 M2",
     "A = 3.14 × 25 × 3000 × 120 ÷ 1000000 = 28.26 M2"),
    ("夹套换热面积", [("筒体内径Dn", "1000", "mm"), ("筒体厚度δ", "10", "mm"),
                     ("夹套长度L", "1500", "mm"), ("内封头表面积S", "1.16", "")], None,
     "5.9642 M2", "A = 3.14 × (1000 + 2 × 10) × 1500 ÷ 1000000 + 1.16 = 5.9642 M2"),
    ("容积计算", [("Dn", "1000", "mm"), ("H", "2000", "mm")], "圆桶", "1.57075 M3",
     "V = 3.1415 × (1000 ÷ 2)² × 2000 ÷ 10⁹ = 1.57075 M3"),
]
SHEETS = [(["49.3701415", "48", "12.5"], "109.8701415"), (["7.25", "3.5"], None)]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    return condition


def run(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout.decode("utf-8")


def info(pdf):
    return dict(line.split(":", 1) for line in run("pdfinfo", pdf).splitlines() if ":" in line)


def pages_of(pdf, *mode):
    text = run("pdftotext", *mode, pdf, "-")
    return text.split("\f")[:-1] if text.endswith("\f") else text.split("\f")


def squeezed(text):
    return re.sub(r"\s+", "", text)


def words(pdf):
    """Each page's size and its words with their boxes, from pdftotext -bbox."""
    html = run("pdftotext", "-bbox", pdf, "-")
    root = ElementTree.fromstring(html)
    ns = {"x": "http://www.w3.org/1999/xhtml"}
    pages = []
    for page in root.iterfind(".//x:page", ns):
        boxes = [(float(w.get("xMin")), float(w.get("yMin")), float(w.get("xMax")),
                  float(w.get("yMax")), w.text or "") for w in page.iterfind("x:word", ns)]
        pages.append((float(page.get("width")), float(page.get("height")), boxes))
    return pages


def check_every_sheet(pdf, version):
    name = os.path.basename(pdf)
    meta = info(pdf)
    count = int(meta["Pages"].strip())
    check(meta.get("Creator", "").strip() == "计算程序 " + version,
          f"{name}: creator {meta.get('Creator')!r}")
    check(meta.get("Title", "").strip() == "计算书 乙烯装置扩建工程",
          f"{name}: title {meta.get('Title')!r}")
    pages = pages_of(pdf, "-layout")
    check(len(pages) == count, f"{name}: {len(pages)} pages of text, {count} pages")
    for number, page in enumerate(pages, 1):
        footers = re.findall(r"第 (\d+) 页 共 (\d+) 页", page)
        check(footers == [(str(number), str(count))],
              f"{name}: page {number} has the footers {footers}, not 第 {number} 页 共 {count} 页")
        check("计算程序 " + version in page and "打印时间 2027-01-04 11:00" in page,
              f"{name}: page {number} does not name the program and the time printed")
    everything = "".join(pages) + "".join(pages_of(pdf, "-raw"))
    strays = sorted({c for c in everything
                     if 0x2E80 <= ord(c) <= 0x2FDF or c == "\ufffd"})
    check(not strays, f"{name}: Kangxi or CJK radicals, or U+FFFD, in the text: {strays}")
    for number, (width, height, boxes) in enumerate(words(pdf), 1):
        left, top, right, bottom = MARGINS
        outside = [w for w in boxes if w[0] < left or w[1] < top or w[2] > width - right
                   or w[3] > height - bottom]
        check(not outside, f"{name}: page {number} has words beyond the margins: {outside[:3]}")
    check("(A4)" in meta.get("Page size", ""), f"{name}: page size {meta.get('Page size')!r}")
    check_rendered(pdf, count)
    return pages


def read_pgm(path):
    """A binary greyscale image as pdftoppm -gray writes it: (width, height, bytes)."""
    with open(path, "rb") as image:
        data = image.read()
    fields = data.split(maxsplit=4)
    assert fields[0] == b"P5" and fields[3] == b"255", path
    width, height = int(fields[1]), int(fields[2])
    return width, height, fields[4][-width * height:]


def check_rendered(pdf, count):
    """Each page drawn by poppler: ink on it, and none in the margins, where lines, diagrams and
    text cut at the page's edge would show."""
    name = os.path.basename(pdf)
    dpi = 36
    with tempfile.TemporaryDirectory() as folder:
        run("pdftoppm", "-gray", "-r", str(dpi), pdf, os.path.join(folder, "page"))
        images = sorted(f for f in os.listdir(folder) if f.endswith(".pgm"))
        check(len(images) == count, f"{name}: {len(images)} pages rendered, {count} pages")
        for number, image in enumerate(images, 1):
            width, height, pixels = read_pgm(os.path.join(folder, image))
            scale = dpi / 72
            # A pixel's worth inside the margins, for antialiasing at the edge of the text.
            left, top, right, bottom = (int(m * scale) - 1 for m in MARGINS)
            inked = [i for i, value in enumerate(pixels) if value < 200]
            check(len(inked) > 500, f"{name}: page {number} is nearly blank when drawn")
            outside = [(i % width, i // width) for i in inked
                       if not (left <= i % width < width - right and
                               top <= i // width < height - bottom)]
            check(not outside,
                  f"{name}: page {number} has ink in its margins, at {outside[:3]} "
                  f"of {width}x{height}")


def check_sample(folder, version):
    pages = check_every_sheet(os.path.join(folder, SAMPLE), version)
    for page in pages:
        flat = squeezed(page)
        for caption, value in TITLE_BLOCK:
            check(squeezed(caption + "：" + value) in flat,
                  f"sample: the title block's {caption} {value} is missing from a page")
    text = "\n".join(pages)
    # A heading is its number and title alone on a line; how far apart depends on the faces.
    blocks = re.split(r"(?m)^\s*(\d+)\s+(\S+)\s*$", text)
    # re.split keeps the heading's groups: [before, number, title, body, number, title, ...]
    headings = [(int(blocks[i]), blocks[i + 1], blocks[i + 2]) for i in range(1, len(blocks), 3)]
    check([(n, t) for n, t, _ in headings] ==
          [(i + 1, m[0]) for i, m in enumerate(MODES)] + [(6, "总重"), (7, "总重")],
          f"sample: the calculations' headings are {[(n, t) for n, t, _ in headings]}")
    for (number, title, body), (_, rows, choice, result, formula) in zip(headings, MODES):
        for caption, value, unit in rows:
            row = rf"(?m)^\s*{re.escape(caption)}\s+{re.escape(value)}\s*{re.escape(unit)}\s*$"
            check(re.search(row, body), f"sample: {title}'s row {caption} {value} {unit}")
        if choice:
            check("选择：" + choice in body, f"sample: {title}'s choice {choice}")
        check(re.search(rf"计算结果：{re.escape(result)}", body), f"sample: {title}'s result")
        check(squeezed("计算式：" + formula) in squeezed(body),
              f"sample: {title}'s 计算式 {formula}")
    for (number, title, body), (cells, total) in zip(headings[len(MODES):], SHEETS):
        found = re.findall(r"(?m)^\s*(\d+)\s+(\S+)\s+kg\s*$", body)
        check(found == [(str(i + 1), c) for i, c in enumerate(cells)],
              f"sample: sheet {number}'s cells are {found}")
        if total:
            check(re.search(rf"(?m)^\s*合计\s+{re.escape(total)}\s+kg\s*$", body),
                  f"sample: sheet {number}'s total {total}")
        else:
            check("合计" not in body and "未求和" in body,
                  f"sample: unsummed sheet {number} shows a total or does not say 未求和")


def check_long(folder, version):
    pdf = os.path.join(folder, "long.pdf")
    pages = check_every_sheet(pdf, version)
    once = MODES[0][4]
    formula = " ; ".join([once] * 9) + " ; " + "1234567890" * 30
    check(squeezed("计算式：" + formula) in squeezed("".join(pages_of(pdf, "-raw"))),
          "long: the long 计算式 is not there whole")
    unit = "".join(f"华东化工设计院第{i}设计所压力容器室" for i in range(1, 11)) + "X" * 60 + "END"
    # The field's cell is the middle third of the title block's second row, on every page.
    for number, (width, _, boxes) in enumerate(words(pdf), 1):
        left = MARGINS[0] + 1
        column = (width - 2 * left) / 3
        first = next((w[1] for w in boxes if w[4].startswith("设计单位：")), None)
        below = next((w[1] for w in boxes if w[4].startswith("校核：")), None)
        if not check(first is not None and below is not None,
                     f"long: page {number} lacks the 设计单位 or 校核 field"):
            continue
        cell = [w for w in boxes
                if left + column - 2 <= w[0] < left + 2 * column and first <= w[1] < below]
        text = squeezed("".join(w[4] for w in sorted(cell, key=lambda w: (w[1], w[0]))))
        check(("设计单位：" + unit) in text,
              f"long: page {number}: the long 设计单位 is not there whole in its cell: {text[:80]}…")


def check_pages(folder, version):
    pdf = os.path.join(folder, "pages.pdf")
    pages = check_every_sheet(pdf, version)
    check(len(pages) >= 3, f"pages: {len(pages)} pages for 23 calculations")
    heading = re.compile(r"^\s*(\d+)\s{1,}(圆桶重量|立方体重量|换热管换热面积|夹套换热面积|容积计算|总重)\s*$")
    spans = {}
    cells = []
    current = None
    for number, page in enumerate(pages, 1):
        lines = page.splitlines()
        # Past the title block (its last row holds 校核) and up to the footer.
        start = next(i for i, line in enumerate(lines) if "校核：" in line) + 1
        for line in lines[start:]:
            if "第 " in line and " 页 共 " in line:
                break
            match = heading.match(line)
            if match:
                current = int(match.group(1))
            if current is not None and line.strip():
                spans.setdefault(current, set()).add(number)
            if current == 22:
                cell = re.match(r"^\s*(\d+)\s+(\S+)\s+kg\s*$", line)
                if cell:
                    cells.append(cell.groups())
    check(sorted(spans) == list(range(1, 24)), f"pages: calculations found {sorted(spans)}")
    split = [n for n, on in spans.items() if len(on) > 1]
    check(split == [22], f"pages: calculations over more than one page: {split}, only the "
                         "100-cell sheet is longer than a page")
    check(cells == [(str(c), f"{c}.5") for c in range(1, 101)],
          f"pages: the 100 cells of the long sheet: {cells[:3]} … {cells[-3:]}")
    # 1.5 + 2.5 + … + 100.5
    total = re.search(r"(?m)^\s*合计\s+5100\s+kg\s*$", "\n".join(pages))
    check(total, "pages: the long sheet's total 5100 kg")


def main():
    # Everything after --writer is the command, "--" of Wine's runner included, which argparse
    # would take as its own.
    arguments = sys.argv[1:]
    writer = None
    if "--writer" in arguments:
        at = arguments.index("--writer")
        arguments, writer = arguments[:at], arguments[at + 1:]
    parser = argparse.ArgumentParser()
    parser.add_argument("--version", required=True)
    parser.add_argument("--dir")
    args = parser.parse_args(arguments)
    args.writer = writer
    with tempfile.TemporaryDirectory(prefix="sheet pdf 计算书 ") as made:
        folder = args.dir or made
        if args.writer:
            subprocess.run(args.writer + [folder], check=True)
        check_sample(folder, args.version)
        check_long(folder, args.version)
        check_pages(folder, args.version)
    for failure in failures:
        print("FAIL:", failure)
    print("checked the sheets:", "failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
