"""What the operators need to know of each line beyond its tokens: whether a token sits in code
(a function body) or elsewhere (a namespace, a class, an initialiser list), and which tokens
begin a statement. One pass over the file keeps a stack of open braces and parentheses."""

import collections

from mutation.lexer import Lexer

# Tokens after which an opening brace opens code: a function's or a control statement's body,
# or a block nested in code.
OPENS_CODE_AFTER = {")", "else", "do", "try", "const", "noexcept", "override", "final", "mutable"}
NESTED_CODE_AFTER = {";", "{", "}", ":"}
CONTROL = {"if", "while", "for", "switch"}

Line = collections.namedtuple("Line", "number text tokens in_code starts")


def scan(text):
    """The file's lines as Line records: `tokens` without comments (None for a preprocessor
    line), `in_code[j]` whether token j lies in code, `starts` the indexes of tokens that begin
    a statement in code."""
    lexer = Lexer()
    braces = []  # "code" or "other" per open brace
    parens = []  # per open parenthesis: True when it holds a control statement's header
    previous = None
    expect_statement = False
    pending_control = False
    lines = []
    for number, line_text in enumerate(text.split("\n"), 1):
        tokens = lexer.line(line_text)
        if tokens is None:
            lines.append(Line(number, line_text, None, [], set()))
            continue
        tokens = [t for t in tokens if t.kind != "comment"]
        in_code = []
        starts = set()
        for index, token in enumerate(tokens):
            code = bool(braces) and braces[-1] == "code"
            in_code.append(code)
            if code and expect_statement and not parens and token.text not in ("{", "}", ";"):
                starts.add(index)
            expect_statement = False
            text_ = token.text
            if text_ == "{":
                opens_code = (previous in OPENS_CODE_AFTER or (code and previous in NESTED_CODE_AFTER)) and not parens
                braces.append("code" if opens_code else "other")
                expect_statement = opens_code
            elif text_ == "}":
                closed = braces.pop() if braces else "other"
                # After a block a statement follows; after a braced initialiser ("T{1}") the
                # expression goes on.
                expect_statement = closed == "code" and not parens
            elif text_ == ";":
                expect_statement = not parens
            elif text_ == "(":
                parens.append(pending_control)
                pending_control = False
            elif text_ == ")":
                control = parens.pop() if parens else False
                expect_statement = control and not parens
            elif text_ in ("else", "do"):
                expect_statement = True
            elif text_ == ":" and code and not parens and label_before(tokens, index):
                expect_statement = True
            pending_control = token.kind == "id" and text_ in CONTROL
            previous = text_
        lines.append(Line(number, line_text, tokens, in_code, starts))
    return lines


def label_before(tokens, index):
    """Whether the ":" at `index` ends a case or default label."""
    return any(t.text in ("case", "default") for t in tokens[:index])
