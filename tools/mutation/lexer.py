"""C++ source split into tokens, line by line, for the mutation operators.

Each line becomes a list of Token(kind, text, start, end) with columns into the line; comments
(also block comments that span lines), string and character literals are tokens of their own,
so that no operator looks inside them. Preprocessor lines come back as None: no operator applies
to them."""

import collections
import re

Token = collections.namedtuple("Token", "kind text start end")

# Longest first, so that "<=" is one token and not "<" and "=".
PUNCTUATORS = sorted(
    ["->*", "<<=", ">>=", "...", "->", "::", "++", "--", "<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "+=", "-=",
     "*=", "/=", "%=", "&=", "|=", "^=", ".*"] + list("{}[]()<>;:,.?~!+-*/%^&|=#"),
    key=len, reverse=True)
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
NUMBER = re.compile(r"(?:0[xX][0-9a-fA-F']+|[0-9][0-9']*(?:\.[0-9']*)?(?:[eE][+-]?[0-9]+)?)[uUlLfF]*")


class Lexer:
    """Tokenises one file's lines in order, carrying an open block comment from line to line."""

    def __init__(self):
        self.in_comment = False

    def line(self, text):
        tokens = []
        at = 0
        if not self.in_comment and text.lstrip().startswith("#"):
            return None
        while at < len(text):
            if self.in_comment:
                end = text.find("*/", at)
                stop = len(text) if end < 0 else end + 2
                tokens.append(Token("comment", text[at:stop], at, stop))
                self.in_comment = end < 0
                at = stop
                continue
            char = text[at]
            if char.isspace():
                at += 1
            elif text.startswith("//", at):
                tokens.append(Token("comment", text[at:], at, len(text)))
                at = len(text)
            elif text.startswith("/*", at):
                self.in_comment = True
                tokens.append(Token("comment", "/*", at, at + 2))
                at += 2
            elif char in "\"'":
                stop = quoted_end(text, at)
                tokens.append(Token("str" if char == '"' else "chr", text[at:stop], at, stop))
                at = stop
            elif IDENTIFIER.match(text, at):
                match = IDENTIFIER.match(text, at)
                tokens.append(Token("id", match.group(), at, match.end()))
                at = match.end()
            elif char.isdigit() or (char == "." and at + 1 < len(text) and text[at + 1].isdigit()):
                match = NUMBER.match(text, at)
                stop = match.end() if match and match.end() > at else at + 1
                tokens.append(Token("num", text[at:stop], at, stop))
                at = stop
            else:
                punctuator = next((p for p in PUNCTUATORS if text.startswith(p, at)), char)
                tokens.append(Token("op", punctuator, at, at + len(punctuator)))
                at += len(punctuator)
        return tokens


def quoted_end(text, at):
    """The column after the literal that opens at `at` (its backslash escapes skipped)."""
    quote = text[at]
    index = at + 1
    while index < len(text):
        if text[index] == "\\":
            index += 2
            continue
        if text[index] == quote:
            return index + 1
        index += 1
    return len(text)
