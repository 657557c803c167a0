"""The mutation operators. Each takes one scanned line and gives its edits as
(start, end, replacement, description): the columns [start, end) of the line's text become
`replacement`. An operator only proposes edits that can compile and change meaning; what the
compiler still rejects is counted as not compiling, what compiles to the same code as
equivalent."""

import re

# Keywords after which "-", "+", "*" or "&" are unary, and which no statement deletion removes.
KEYWORDS = {"return", "case", "throw", "sizeof", "new", "delete", "else", "do", "co_return", "co_yield"}
# Words that begin a declaration, whose removal cannot compile or means nothing.
DECLARATION_WORDS = {"const", "static", "auto", "constexpr", "unsigned", "signed", "int", "char", "bool", "void",
                     "long", "short", "float", "double", "struct", "class", "enum", "union", "namespace", "template",
                     "typename", "typedef", "using", "friend", "extern", "inline", "volatile", "register",
                     "static_assert", "public", "private", "protected", "case", "default", "goto", "return"}
TYPE_WORDS = {"char", "int", "bool", "void", "long", "short", "float", "double", "unsigned", "signed", "auto", "const",
              "volatile", "struct", "class", "enum"}
# The relational replacements of each operator: enough that a test must check the boundary and
# the direction of every comparison.
RELATIONAL = {"<": ["<=", "!="], "<=": ["<", "=="], ">": [">=", "!="], ">=": [">", "=="], "==": ["<=", ">="],
              "!=": ["<", ">"]}
ARITHMETIC = {"+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "%": ["*"], "+=": ["-="], "-=": ["+="], "*=": ["/="],
              "/=": ["*="], "++": ["--"], "--": ["++"]}
LOGICAL = {"&&": "||", "||": "&&"}
INTEGER = re.compile(r"^(0[xX][0-9a-fA-F']+|[0-9][0-9']*)([uUlL]*)$")
# Punctuators that may stand inside template arguments.
TEMPLATE_INNER = {"::", "*", "&", ",", "(", ")"}


def relational(line):
    edits = []
    for index, token in enumerate(line.tokens):
        if token.kind != "op" or token.text not in RELATIONAL or after(line, index, "operator"):
            continue
        if token.text in "<>" and template_bracket(line.tokens, index):
            continue
        if "nullptr" in (neighbour(line.tokens, index - 1), neighbour(line.tokens, index + 1)):
            continue  # a pointer against null has no order: negation makes the one mutant
        for replacement in RELATIONAL[token.text]:
            edits.append((token.start, token.end, replacement, f"'{token.text}' -> '{replacement}'"))
    return edits


def arithmetic(line):
    edits = []
    for index, token in enumerate(line.tokens):
        if token.kind != "op" or token.text not in ARITHMETIC or after(line, index, "operator"):
            continue
        if token.text in ("+", "-", "*") and not binary(line.tokens, index):
            continue
        for replacement in ARITHMETIC[token.text]:
            edits.append((token.start, token.end, replacement, f"'{token.text}' -> '{replacement}'"))
    return edits


def constants(line):
    """Every integer literal to its value plus one, minus one and zero."""
    edits = []
    for token in line.tokens:
        match = INTEGER.match(token.text) if token.kind == "num" else None
        if not match:
            continue
        digits, suffix = match.group(1).replace("'", ""), match.group(2)
        value = int(digits, 0)
        hexadecimal = digits.lower().startswith("0x")
        for wanted in dict.fromkeys([value + 1, value - 1, 0]):
            if wanted == value or (wanted < 0 and suffix):
                continue
            text = (hex(wanted) if hexadecimal and wanted >= 0 else str(wanted)) + suffix
            if wanted < 0:
                text = f"({text})"
            edits.append((token.start, token.end, text, f"{token.text} -> {text}"))
    return edits


def negation(line):
    """The condition of an if, while or for, negated, when the whole header is on the line."""
    edits = []
    for index, token in enumerate(line.tokens):
        if token.kind != "id" or token.text not in ("if", "while", "for") or not line.in_code[index]:
            continue
        if index + 1 >= len(line.tokens) or line.tokens[index + 1].text != "(":
            continue
        close = matching(line.tokens, index + 1)
        if close is None:
            continue
        inner = line.tokens[index + 2:close]
        if token.text == "for":
            cuts = [i for i, t in enumerate(inner) if t.text == ";" and depth_at(inner, i) == 0]
            if len(cuts) != 2 or cuts[1] == cuts[0] + 1:
                continue
            inner = inner[cuts[0] + 1:cuts[1]]
        if not inner:
            continue
        start, end = inner[0].start, inner[-1].end
        condition = line.text[start:end]
        edits.append((start, end, f"!({condition})", f"{token.text} condition '{condition}' negated"))
    return edits


def logical(line):
    edits = []
    for token in line.tokens:
        if token.kind == "op" and token.text in LOGICAL:
            replacement = LOGICAL[token.text]
            edits.append((token.start, token.end, replacement, f"'{token.text}' -> '{replacement}'"))
    return edits


def deletion(line):
    """Each expression statement that lies whole on the line, replaced by an empty block."""
    edits = []
    for index in sorted(line.starts):
        end = statement_end(line.tokens, index)
        if end is None or declaration(line.tokens, index) or line.tokens[index].text == "return":
            continue
        start, stop = line.tokens[index].start, line.tokens[end].end
        statement = line.text[start:stop]
        edits.append((start, stop, "{}", f"'{statement}' deleted"))
    return edits


def return_value(line):
    """A returned value replaced: true and false swapped, anything else but a literal or null
    by the value-initialised result ({}: zero, false, null)."""
    edits = []
    for index in sorted(line.starts):
        if line.tokens[index].text != "return":
            continue
        end = statement_end(line.tokens, index)
        if end is None or end == index + 1:
            continue
        value = line.tokens[index + 1:end]
        text = line.text[value[0].start:value[-1].end]
        if text in ("true", "false"):
            replacement = "false" if text == "true" else "true"
        elif len(value) == 1 and (value[0].kind == "num" or text in ("nullptr", "NULL", "{}")):
            continue
        else:
            replacement = "{}"
        edits.append((value[0].start, value[-1].end, replacement, f"return {text} -> return {replacement}"))
    return edits


OPERATORS = {"ror": relational, "aor": arithmetic, "crp": constants, "neg": negation, "lor": logical,
             "sdl": deletion, "rvr": return_value}


def neighbour(tokens, index):
    return tokens[index].text if 0 <= index < len(tokens) else None


def after(line, index, word):
    return index > 0 and line.tokens[index - 1].text == word


def binary(tokens, index):
    """Whether the "+", "-" or "*" at `index` joins two operands (not a sign, a dereference or
    a pointer declarator)."""
    if index == 0 or index + 1 >= len(tokens):
        return False
    before = tokens[index - 1]
    if before.kind in ("num", "str", "chr") or before.text in (")", "]"):
        return True
    if before.kind != "id" or before.text in KEYWORDS:
        return False
    if tokens[index].text != "*":
        return True
    # "Type* name" declares; a product has a value (lower-case, not a type word) on its left.
    return not (before.text in TYPE_WORDS or before.text[0].isupper() or before.text.endswith("_t"))


def template_bracket(tokens, index):
    """Whether the "<" or ">" at `index` belongs to template arguments: a "<" after a name
    whose matching ">" follows on the line with nothing but names, numbers and declarator
    punctuation between."""
    if tokens[index].text == ">":
        return any(opens_template_at(tokens, i) == index for i in range(index) if tokens[i].text == "<")
    return opens_template_at(tokens, index) is not None


def opens_template_at(tokens, index):
    if index == 0 or tokens[index - 1].kind != "id":
        return None
    depth = 0
    parens = 0
    for i in range(index, len(tokens)):
        text = tokens[i].text
        if text == "<":
            depth += 1
        elif text == ">":
            depth -= 1
            if depth == 0:
                return i
        elif text == "(":
            parens += 1
        elif text == ")":
            parens -= 1
            if parens < 0:
                return None
        elif tokens[i].kind not in ("id", "num") and text not in TEMPLATE_INNER:
            return None
    return None


def matching(tokens, index):
    depth = 0
    for i in range(index, len(tokens)):
        if tokens[i].text == "(":
            depth += 1
        elif tokens[i].text == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def depth_at(tokens, index):
    depth = 0
    for token in tokens[:index]:
        depth += {"(": 1, ")": -1}.get(token.text, 0)
    return depth


def statement_end(tokens, index):
    """The index of the ";" that ends the statement starting at `index`, when it is on the
    line and the statement holds no block."""
    depth = 0
    for i in range(index, len(tokens)):
        text = tokens[i].text
        if text in ("(", "["):
            depth += 1
        elif text in (")", "]"):
            depth -= 1
        elif text in ("{", "}"):
            return None
        elif text == ";" and depth == 0:
            return i
    return None


def declaration(tokens, index):
    """Whether the statement at `index` declares something: a declaration word first, or a
    (qualified, templated) type name followed by a name, past any "*", "&" and const."""
    if tokens[index].text in DECLARATION_WORDS or tokens[index].kind != "id":
        return tokens[index].text in DECLARATION_WORDS
    i = index + 1
    while i + 1 < len(tokens) and tokens[i].text == "::" and tokens[i + 1].kind == "id":
        i += 2
    if i < len(tokens) and tokens[i].text == "<":
        close = opens_template_at(tokens, i)
        if close is None:
            return False
        i = close + 1
    while i < len(tokens) and tokens[i].text in ("*", "&", "const"):
        i += 1
    return i < len(tokens) and tokens[i].kind == "id" and tokens[i].text not in KEYWORDS
