#!/usr/bin/env python3
"""Rewrites the product's texts in the Win32 idiom that builds both ways.

    u"..."            -> TEXT("...")
    u'x'              -> TEXT('x')
    char16_t          -> WCHAR
    std::u16string    -> WString      (model/wide_string.h, included where used)
    std::u16string_view -> WStringView

Literals, comments and identifiers are told apart by a small scanner, so a
`u"` inside a text or a comment's prose is left alone where it is not a
literal's prefix. Running it again changes nothing. Usage:

    tools/win32/convert-strings.py [ROOT]     (ROOT defaults to the repository)

It prints each file it changed and exits 0. A file that was laid out by
clang-format before is laid out again (TEXT(...) is longer than u"..."); one
that was not keeps its other lines as they were.
"""
import os
import re
import shutil
import subprocess
import sys

PRODUCT_FOLDERS = ["model", "graphics", "items", "pages", "plugin", "setup", "config"]
SUFFIXES = (".cpp", ".h")
ALIAS_HEADER = "model/wide_string.h"

IDENTIFIER_WORDS = {
    "char16_t": "WCHAR",
    "u16string_view": "WStringView",
    "u16string": "WString",
}


def is_ident(c):
    return c.isalnum() or c == "_"


def literal_end(text, start):
    """Index just past the quoted literal whose opening quote is at `start`."""
    quote = text[start]
    i = start + 1
    while i < len(text):
        c = text[i]
        if c == "\\":
            i += 2
            continue
        if c == quote or c == "\n":
            return i + 1
        i += 1
    return len(text)


def convert(text):
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j])
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(text[i:j])
            i = j
        elif c == '"' or c == "'":
            j = literal_end(text, i)
            out.append(text[i:j])
            i = j
        elif is_ident(c):
            j = i
            while j < n and is_ident(text[j]):
                j += 1
            word = text[i:j]
            if word[0].isdigit():
                # A number, with its digit separators (1'000).
                while j < n and (is_ident(text[j]) or text[j] in "'."):
                    j += 1
                out.append(text[i:j])
            elif word == "u" and j < n and text[j] in "\"'":
                end = literal_end(text, j)
                out.append("TEXT(" + text[j:end] + ")")
                j = end
            elif word in IDENTIFIER_WORDS:
                out.append(IDENTIFIER_WORDS[word])
            else:
                out.append(word)
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def drop_std_prefix(text):
    return re.sub(r"std::\s*(WString|WStringView)\b", r"\1", text)


def ensure_alias_include(path, text, root):
    if not re.search(r"\bWString(View)?\b", text):
        return text
    if os.path.relpath(path, root).replace(os.sep, "/") == ALIAS_HEADER:
        return text
    line = '#include "%s"\n' % ALIAS_HEADER
    if line in text:
        return text
    includes = list(re.finditer(r'^#include "[^"]+"\n', text, re.M))
    if includes:
        # Among the project's own includes, in their sorted place; after the
        # first one, which is a source file's own header.
        chosen = None
        for m in includes[1:] if len(includes) > 1 else includes:
            if m.group(0) > line:
                chosen = m.start()
                break
        if chosen is None:
            chosen = includes[-1].end()
        return text[:chosen] + line + text[chosen:]
    pragma = re.search(r"^#pragma once\n", text, re.M)
    at = pragma.end() if pragma else 0
    return text[:at] + "\n" + line + text[at:]


def clang_format(path, text):
    tool = shutil.which("clang-format")
    if not tool:
        return None
    done = subprocess.run([tool, "--assume-filename=" + path], input=text, capture_output=True,
                          text=True, check=True)
    return done.stdout


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), "..", ".."))
    for folder in PRODUCT_FOLDERS:
        top = os.path.join(root, folder)
        for directory, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                if not name.endswith(SUFFIXES):
                    continue
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", newline="") as f:
                    before = f.read()
                after = drop_std_prefix(convert(before))
                after = ensure_alias_include(path, after, root)
                if after != before and clang_format(path, before) == before:
                    after = clang_format(path, after)
                if after != before:
                    with open(path, "w", encoding="utf-8", newline="") as f:
                        f.write(after)
                    print(os.path.relpath(path, root))
    return 0


if __name__ == "__main__":
    sys.exit(main())
