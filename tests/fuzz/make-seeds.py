#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

The seeds are the hand-picked cases of the unit tests and the edges around them. Run it again
after changing the list; the files are committed, and scripts/fuzz only ever copies them.
"""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
MAX = sys.float_info.max
TINY = 5e-324  # the smallest subnormal
NAN = float("nan")
INF = float("inf")


def doubles(*values):
    return struct.pack("<%dd" % len(values), *values)


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data.encode("utf-8") if isinstance(data, str) else data)


# fuzz_numbertext: texts typed into a coefficient box; the first 8 bytes are also a double.
texts = {
    "shown-a": " 1",
    "shown-b": "+ 1",
    "shown-negative": "- .7",
    "trailing-letters": "12abc",
    "two-points": "1.2.3",
    "letters": "abc",
    "empty": "",
    "lone-minus": "-",
    "blanks-everywhere": " - 1 2 . 5 ",
    "tab-and-line-break": "\t3\n4",
    "exponent": "1e3",
    "exponent-negative": "-2.5E-2",
    "exponent-with-blanks": "1 e + 2",
    "e-without-digits": "1e",
    "e-with-sign-only": "7e-",
    "shown-exponent": "+ 2.5E+20",
    "beyond-double": "1e309",
    "below-double": "-1e-400",
    "huge-exponent": "1e99999999999999999999",
    "many-digits": "9" * 400,
    "many-zeros-below-one": "." + "0" * 400 + "1",
    "fifteen-digits": "123456789012345",
    "largest-double": "1.79769313486232E+308",
    "smallest-subnormal": "4.94065645841247E-324",
    "sign-after-digits": "3-4",
    "plus-minus": "+-3",
    "nan-word": "nan",
    "inf-word": "inf",
    "arabic-indic-digit": "4\u0663",
    "full-width-digit": "\uff15",
    "minus-sign": "\u22121",
    "minus-sign-in-exponent": "2e\u22123",
    "full-width-number": "\uff0d\uff11\uff12\uff0e\uff15\uff45\uff13",
    "no-break-blank": "1\u00a0000",
    "en-quad": "1\u20002",
    "mathematical-digits": "\U0001d7d3\U0001d7ce",
    "superscript": "10\u2075",
    "decimal-comma": "-0,5",
    "full-width-comma": "0\uff0c25",
    "comma-then-point": "1,5.3",
    "control-character": "5\x016",
    "scroll-bar-top": "99.9",
    "computed-0.7": "0.7000000000000001",
}
for name, text in texts.items():
    write("fuzz_numbertext", name, text)
for name, value in {"bits-nan": NAN, "bits-infinity": INF, "bits-subnormal": TINY,
                    "bits-largest": MAX, "bits-negative-zero": -0.0, "bits-0.1": 0.1,
                    "bits-1e15": 1e15, "bits-below-1e-15": 9.999999999999999e-16}.items():
    write("fuzz_numbertext", name, doubles(value))

# fuzz_rootsfactors: a, b, c as three doubles.
coefficients = {
    "start-1-1-1": (1, 1, 1),
    "real-1-3-1": (1, 3, 1),
    "prefix-2-0-m8": (2, 0, -8),
    "imaginary-1-0-2": (1, 0, 2),
    "double-root-1-2-1": (1, 2, 1),
    "zero-roots-3-0-0": (3, 0, 0),
    "root-zero-1-1-0": (1, 1, 0),
    "negative-a-m2-4-m5": (-2, 4, -5),
    "minus-one-m1-0-4": (-1, 0, 4),
    "line-0-2-4": (0, 2, 4),
    "constant-0-0-5": (0, 0, 5),
    "half-0.5-1-0.5": (0.5, 1, 0.5),
    "round-half-4-0.5-0": (4, 0.5, 0),
    "b-squared-overflows": (1, 1e200, 1),
    "4ac-overflows": (1e300, 1, 1e300),
    "line-quotient-overflows": (0, 1e-300, 1e300),
    "largest": (MAX, -MAX, MAX),
    "plus-minus-1e308": (1e308, -1e308, 1e308),
    "nan": (NAN, NAN, NAN),
    "nan-b-line": (0, NAN, 1),
    "infinities": (INF, -INF, INF),
    "infinite-c-line": (0, 1, INF),
    "subnormals": (TINY, TINY, -TINY),
    "subnormal-a": (TINY, 1, 1),
    "negative-zero-a": (-0.0, 1, 1),
    "b-squared-underflows": (0.5, 1.3463068608444077e-312, 0),
    "tiny-roots-4ac-overflows": (1e308, 1, 1),
    "start-times-1e200": (1e200, 1e200, 1e200),
    "discriminant-overflows": (1e154, 1e154, -4e153),
    "b-huge-small-root": (1, 1e200, 1),
    "largest-a-and-c": (MAX, 0, MAX),
    "b-squared-and-a-root-overflow": (1e-200, 1e160, 1),
    "root-just-below-largest": (1, 1.7976931348623153e308, 0),
    "small-root-lost-1e-7-1e8-1e8": (1e-7, 1e8, 1e8),
    "small-root-lost-1-1e17-1e17": (1, 1e17, 1e17),
    "small-root-lost-2e-8-2.5e8-m1e8": (2e-8, 2.5e8, -1e8),
    "underflow-1e-200-times-1-1-1": (1e-200, 1e-200, 1e-200),
    "one-root-too-large": (1e-10, 1e300, 1e300),
    "decimal-double-root-97.5-78-15.6": (97.5, 78, 15.6),
    "decimal-half-98.4-73.7-13.8": (98.4, 73.7, 13.8),
}
for name, abc in coefficients.items():
    write("fuzz_rootsfactors", name, doubles(*abc))

# fuzz_plotsampling: a, b, c and the zoom factor as four doubles.
graphs = {
    "start": (1, 1, 1, 1),
    "top-edge-line": (0, 0, 10, 1),
    "across-line": (0, 0, 9.9, 1),
    "on-axis": (0, 0, 0, 1),
    "slope": (0, 1, 0, 1),
    "widest-standard": (1, 1, 1, 4),
    "narrowest-standard": (1, 1, 1, 0.0625),
    "between-scales": (1, -2, 0.5, 0.3),
    "far-out": (1, 0, 0, 2.0 ** 100),
    "far-in": (1, 0, 0, 2.0 ** -100),
    "steep": (1e300, 0, 0, 1),
    "steep-negative": (-1e308, 0, 0, 4),
    "steep-line": (0, 1e308, 0, 1),
    "largest": (MAX, MAX, -MAX, 1),
    "nan": (NAN, 1, 1, 1),
    "infinite": (INF, 0, 0, 1),
    "subnormal": (TINY, 0, 0, 1),
    "nan-scale": (1, 1, 1, NAN),
    "infinite-scale": (1, 1, 1, INF),
    "negative-scale": (1, 1, 1, -3),
    "zero-scale": (1, 1, 1, 0),
    "steep-parabola-enters": (50, -355, 630.125, 1),
    "steep-line-enters": (0, 60, -300, 1),
}
for name, abcs in graphs.items():
    write("fuzz_plotsampling", name, doubles(*abcs))

# fuzz_helptopics: whole "pxhelp" files.
def field(subject):
    return subject.ljust(42)


files = {
    "empty": b"",
    "three-subjects": (field("Zeros") + "Where the curve meets the axis.\r\n" + field("Axis")
                       + "The line y = 0.\r\n" + field("graph") + "The curve.\r\n").encode(),
    "commas-and-quotes": (field("Roots") + 'Two roots, "x1" and "x2", or one.\r\n').encode(),
    "last-line-open": (field("Zoom") + "In and out.\r\n" + field("Axis") + "The x axis.").encode(),
    "subject-only": field("Factors").encode(),
    "identical-lines": ((field("Same") + "text\r\n") * 2).encode(),
    "text-with-leading-blank": ("Roots" + " " * 37 + " a text that begins with a blank\r\n").encode(),
    "short-lines": b"short\r\n\r\nalso short",
    "blank-line-at-end": (field("Axis") + "text\r\n\r\n").encode(),
    "lone-line-ends": (field("LF") + "one\n" + field("CR") + "two\r" + field("CRLF") + "three").encode(),
    "ansi-superscript-two": field("Quadratic").encode("cp1252") + "y = ax\xb2 + bx + c \u20ac\r\n".encode("cp1252"),
    "ansi-unassigned": field("Bytes").encode() + bytes([0x81, 0x8D, 0x8F, 0x90, 0x9D, 0xFF]) + b"\r\n",
    "utf8-with-mark": b"\xef\xbb\xbf" + (field("Gr\u00f6\u00dfe") + "\u00b2 and \u20ac\r\n").encode(),
    "utf8-without-mark": (field("\u00c4rger") + "\u00e4 \u00f6 \u00fc\r\n").encode(),
    "surrogate-pair-in-field": ("\U0001F600" * 41 + "x" + "after the field\r\n").encode(),
    "surrogate-pair-at-boundary": ("a" * 41 + "\U0001F600" + "text").encode(),
    "invalid-utf8": b"\xc3\x28" + field("Broken").encode() + b"\xed\xa0\x80\r\n",
    "letter-case": (field("zeta") + "\r\n" + field("Zeta") + "\r\n" + field("ZETA") + "\r\n"
                    + field("alpha") + "\r\n").encode(),
    "sharp-s-and-sigma": (field("STRASSE") + "\r\n" + field("stra\u00dfe") + "\r\n"
                          + field("\u03a3") + "\r\n" + field("\u03c3") + "\r\n" + field("\u03c2")).encode(),
    "nul-and-controls": field("Nul").encode() + b"a\x00b\x01c\x7f\r\n",
    "accented-initials": (field("Zeros") + "z\r\n" + field("\u00d8re") + "o\r\n" + field("\u00c4rger")
                          + "a\r\n" + field("\u00c9t\u00e9") + "e\r\n" + field("Axis") + "a\r\n").encode(),
    "invalid-after-valid-lines": (field("\u00c9t\u00e9") + "\u00b2\r\n").encode() * 3 + b"\xb2 \xe9\r\n"
                                 + (field("Zoom") + "\u20ac").encode(),
    "mark-then-invalid": b"\xef\xbb\xbf\xef\xbb\xbf" + field("Cut").encode() + b"\xf0\x9f\x98\r\n\xe2\x82",
}
for name, content in files.items():
    write("fuzz_helptopics", name, content)
