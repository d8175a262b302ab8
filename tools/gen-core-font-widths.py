#!/usr/bin/env python3
"""Generates src/print/CoreFontWidths.h, the advance widths of the PDF core fonts for the codes 0 to 255.

The widths come from the AFM files of Debian's fonts-urw-base35 package, whose faces are metric-compatible
with the Adobe core fonts. Courier, Helvetica and Times are laid out by WinAnsiEncoding, Symbol and
ZapfDingbats by their own built-in encoding. Codes without a glyph get the values a PDF reader's core fonts
use: the space width below 32, the bullet width at the unused WinAnsi codes, 0 where the symbol fonts have
nothing.

Run once after a change of the font package and check the result in:
    tools/gen-core-font-widths.py > src/print/CoreFontWidths.h
"""

import subprocess
import sys
from pathlib import Path

# WinAnsiEncoding, code to glyph name; None for the codes that have no glyph.
WIN_ANSI = {32: "space", 33: "exclam", 34: "quotedbl", 35: "numbersign", 36: "dollar", 37: "percent",
            38: "ampersand", 39: "quotesingle", 40: "parenleft", 41: "parenright", 42: "asterisk", 43: "plus",
            44: "comma", 45: "hyphen", 46: "period", 47: "slash", 58: "colon", 59: "semicolon", 60: "less",
            61: "equal", 62: "greater", 63: "question", 64: "at", 91: "bracketleft", 92: "backslash",
            93: "bracketright", 94: "asciicircum", 95: "underscore", 96: "grave", 123: "braceleft", 124: "bar",
            125: "braceright", 126: "asciitilde", 127: None, 128: "Euro", 129: None, 130: "quotesinglbase",
            131: "florin", 132: "quotedblbase", 133: "ellipsis", 134: "dagger", 135: "daggerdbl",
            136: "circumflex", 137: "perthousand", 138: "Scaron", 139: "guilsinglleft", 140: "OE", 141: None,
            142: "Zcaron", 143: None, 144: None, 145: "quoteleft", 146: "quoteright", 147: "quotedblleft",
            148: "quotedblright", 149: "bullet", 150: "endash", 151: "emdash", 152: "tilde", 153: "trademark",
            154: "scaron", 155: "guilsinglright", 156: "oe", 157: None, 158: "zcaron", 159: "Ydieresis",
            160: "space", 161: "exclamdown", 162: "cent", 163: "sterling", 164: "currency", 165: "yen",
            166: "brokenbar", 167: "section", 168: "dieresis", 169: "copyright", 170: "ordfeminine",
            171: "guillemotleft", 172: "logicalnot", 173: "hyphen", 174: "registered", 175: "macron",
            176: "degree", 177: "plusminus", 178: "twosuperior", 179: "threesuperior", 180: "acute", 181: "mu",
            182: "paragraph", 183: "periodcentered", 184: "cedilla", 185: "onesuperior", 186: "ordmasculine",
            187: "guillemotright", 188: "onequarter", 189: "onehalf", 190: "threequarters", 191: "questiondown",
            215: "multiply", 223: "germandbls", 247: "divide", 255: "ydieresis"}
for i, name in enumerate(["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"]):
    WIN_ANSI[48 + i] = name
for i in range(26):
    WIN_ANSI[65 + i] = chr(65 + i)
    WIN_ANSI[97 + i] = chr(97 + i)
LATIN_UPPER = ["Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave",
               "Eacute", "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis", "Eth",
               "Ntilde", "Ograve", "Oacute", "Ocircumflex", "Otilde", "Odieresis", None, "Oslash", "Ugrave",
               "Uacute", "Ucircumflex", "Udieresis", "Yacute", "Thorn"]
for i, name in enumerate(LATIN_UPPER):
    if name:
        WIN_ANSI[192 + i] = name
        WIN_ANSI[224 + i] = name.lower() if name not in ("AE",) else "ae"
WIN_ANSI[240] = "eth"
WIN_ANSI[254] = "thorn"

# Width key, AFM file, layout.
SETS = [
    ("courier", "NimbusMonoPS-Regular", "winansi"),
    ("helvetica", "NimbusSans-Regular", "winansi"),
    ("helveticab", "NimbusSans-Bold", "winansi"),
    ("symbol", "StandardSymbolsPS", "symbol"),
    ("times", "NimbusRoman-Regular", "winansi"),
    ("timesb", "NimbusRoman-Bold", "winansi"),
    ("timesbi", "NimbusRoman-BoldItalic", "winansi"),
    ("timesi", "NimbusRoman-Italic", "winansi"),
    ("zapfdingbats", "D050000L", "dingbats"),
]


def afm_folder():
    files = subprocess.run(["dpkg", "-L", "fonts-urw-base35"], capture_output=True, text=True,
                           check=True).stdout.split()
    for f in files:
        if f.endswith("NimbusSans-Regular.afm"):
            return Path(f).parent
    sys.exit("fonts-urw-base35 has no AFM files")


def read_afm(path):
    by_code, by_name = {}, {}
    for line in path.read_text(encoding="latin-1").splitlines():
        if not line.startswith("C "):
            continue
        fields = dict(part.strip().split(" ", 1) for part in line.split(";") if part.strip())
        code, width, name = int(fields["C"]), int(float(fields["WX"])), fields["N"]
        if code >= 0:
            by_code.setdefault(code, width)
        by_name.setdefault(name, width)
    return by_code, by_name


def widths(layout, by_code, by_name):
    table = []
    for code in range(256):
        if layout == "winansi":
            if code < 32:
                w = by_name["space"]
            elif WIN_ANSI.get(code) is None:
                w = by_name["bullet"]
            else:
                w = by_name[WIN_ANSI[code]]
        elif layout == "symbol":
            if code < 32:
                w = by_code[32]
            elif 127 <= code <= 159 or code in (240, 255):
                w = 0  # the Adobe face has nothing here; URW adds an apple at 128
            else:
                w = by_code[code]
        else:
            if code < 32 or code == 127 or 142 <= code <= 160 or code in (240, 255):
                w = 0
            else:
                w = by_code[code]
        table.append(w)
    return table


def main():
    folder = afm_folder()
    out = ["#pragma once",
           "// Generated by tools/gen-core-font-widths.py from the AFM files of fonts-urw-base35; do not edit.",
           "// Each string holds the advance widths, in thousandths of the font size, of the codes 0 to 255 as",
           "// \"code;width:\" entries in ascending order.",
           "",
           "#include <string_view>",
           "",
           "namespace CoreFontWidths {",
           ""]
    for key, afm, layout in SETS:
        by_code, by_name = read_afm(folder / (afm + ".afm"))
        table = widths(layout, by_code, by_name)
        entries = [f"{code};{w}:" for code, w in enumerate(table)]
        out.append(f"// {afm}")
        out.append(f"inline constexpr std::string_view {key} =")
        for start in range(0, 256, 12):
            chunk = "".join(entries[start:start + 12])
            end = ";" if start + 12 >= 256 else ""
            out.append(f'    "{chunk}"{end}')
        out.append("")
    out.append("} // namespace CoreFontWidths")
    print("\n".join(out))


if __name__ == "__main__":
    main()
