#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What Orca has said so far, one utterance a line, from its debug log.

Orca writes each utterance as "SPEECH OUTPUT: '<text>'" followed by the voice it used
(" voice=NAME" and/or the voice's settings, "{...}" or "[{...}]"). A text may run over several
lines of the log; here its line breaks become " / ", and the blank that Orca puts after the
name of an echoed key is dropped. A record still being written at the end of the log is left
for the next reading; a log not yet begun has said nothing.

    heard.py DEBUG-LOG
"""

import re
import sys

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?( ?)\[?\{", re.DOTALL)


def utterances(log_text):
    heard = []
    for match in UTTERANCE.finditer(log_text):
        text = " / ".join(match.group(1).splitlines())
        # An echoed key is logged as "'NAME ' {...}", other speech without that blank.
        heard.append(text.rstrip(" ") if match.group(2) else text)
    return heard


def main():
    try:
        with open(sys.argv[1], encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return
    for utterance in utterances(text):
        print(utterance)


if __name__ == "__main__":
    main()
