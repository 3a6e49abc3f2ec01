"""File-scope functions that two files of one batch define (used by tools/unity_cc).

A function of one file's anonymous namespace, or a `static` one, is that file's own. In a
batch the files follow one another in one translation unit, so a later file sees an earlier
one's functions too: where both define one name with other parameter types, nothing fails,
and a call in the later file can take the earlier file's overload. Names that clash otherwise
(variables, types, functions of the same parameters) stop the compile, and the batch is then
compiled in parts, so only functions are looked for here.

The scan reads tokens, not text lines: comments, string and character literals and
preprocessor lines are left out, and only declarations directly inside namespaces are looked
at, never those in a class, a function or an initializer.
"""
import re

TOKEN = re.compile(r"""
    (?P<space>\s+)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|[uUL])?R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
  | (?P<string>(?:u8|[uUL])?"(?:\\.|[^"\\\n])*")
  | (?P<char>(?:u8|[uUL])?'(?:\\.|[^'\\\n])+')
  | (?P<number>\.?[0-9](?:[0-9A-Za-z_.]|'(?=[0-9A-Za-z])|[eEpP][+-])*)
  | (?P<name>[A-Za-z_][A-Za-z0-9_]*)
  | (?P<punct>::|->|>>|.)
""", re.VERBOSE | re.DOTALL)

# Words that can stand before a "(" in a declaration without naming a function.
KEYWORDS = {
    "alignas", "alignof", "auto", "bool", "char", "char8_t", "char16_t", "char32_t", "const",
    "constexpr", "consteval", "constinit", "decltype", "double", "explicit", "extern", "float",
    "inline", "int", "long", "noexcept", "operator", "requires", "short", "signed", "sizeof",
    "static", "static_assert", "template", "thread_local", "typename", "unsigned", "void",
    "volatile", "wchar_t", "__attribute__", "__declspec", "__stdcall", "__cdecl", "WINAPI",
    "CALLBACK", "APIENTRY",
}
# Names a library calls by the type of their argument: one overload a type is the point.
OVERLOAD_SETS = {"PrintTo", "swap"}
NOT_FUNCTIONS = {"class", "struct", "union", "enum", "using", "typedef", "friend", "concept"}


def tokens(text):
    """(kind, text, line) of each token of a C++ source, without comments and preprocessor
    lines; a string literal stands as an empty "string" token."""
    line = 1
    at_line_start = True
    pos = 0
    length = len(text)
    while pos < length:
        if at_line_start and text[pos] == "#":
            # A preprocessor line, with its continuations.
            end = pos
            while True:
                nl = text.find("\n", end)
                if nl < 0:
                    end = length
                    break
                end = nl + 1
                if not text[pos:nl].rstrip("\r").endswith("\\"):
                    break
            line += text.count("\n", pos, end)
            pos = end
            continue
        m = TOKEN.match(text, pos)
        kind = "raw" if m.lastgroup == "delim" else m.lastgroup
        value = m.group(0)
        pos = m.end()
        newlines = value.count("\n")
        if kind == "space":
            at_line_start = at_line_start or newlines > 0
        elif kind != "comment":
            at_line_start = False
        if kind in ("raw", "string"):
            yield "string", "", line
        elif kind not in ("space", "comment"):
            yield kind, value, line
        line += newlines


def function_name(decl):
    """The name and line of the function that a namespace-scope declaration (its tokens up to
    its "{" or ";") declares, or None."""
    depth = 0
    angle = 0
    for i, (kind, value, line) in enumerate(decl):
        if depth == 0 and (value in NOT_FUNCTIONS or value == "="):
            return None
        if value in ("(", "["):
            if value == "(" and depth == 0 and angle == 0 and i > 0:
                prev_kind, prev, prev_line = decl[i - 1]
                before = decl[i - 2][1] if i > 1 else ""
                if prev_kind == "name" and prev not in KEYWORDS and before not in ("::", "operator", "~"):
                    # A macro standing alone (TEST(...) { ... }) has nothing before its name.
                    return (prev, prev_line) if i > 1 else None
            depth += 1
        elif value in (")", "]"):
            depth -= 1
        elif depth == 0 and value == "<" and i > 0 and decl[i - 1][0] == "name":
            angle += 1
        elif depth == 0 and value == ">" and angle > 0:
            angle -= 1
        elif depth == 0 and value == ">>" and angle > 0:
            angle = max(angle - 2, 0)
    return None


def file_scope_functions(text):
    """{name: first line} of the functions a source defines or declares in an anonymous
    namespace or as `static`, directly inside namespaces."""
    found = {}
    scopes = []          # "anonymous", "named" or "other", one per open brace
    decl = []
    pending_namespace = None
    skip_depth = 0
    for kind, value, line in tokens(text):
        if skip_depth:
            # Inside a class, a function body or an initializer.
            if value == "{":
                skip_depth += 1
            elif value == "}":
                skip_depth -= 1
            continue
        if value == "{":
            if pending_namespace is not None:
                scopes.append(pending_namespace)
            elif decl and decl[0][1] == "extern" and len(decl) == 2 and decl[1][0] == "string":
                scopes.append("named")
            else:
                name = function_name(decl)
                if name and ("anonymous" in scopes or any(v == "static" for _, v, _ in decl)):
                    found.setdefault(name[0], name[1])
                skip_depth = 1
            decl = []
            pending_namespace = None
            continue
        if value == "}":
            if scopes:
                scopes.pop()
            decl = []
            continue
        if value == ";":
            name = function_name(decl)
            if name and ("anonymous" in scopes or any(v == "static" for _, v, _ in decl)):
                found.setdefault(name[0], name[1])
            decl = []
            pending_namespace = None
            continue
        if value == "namespace" and all(v == "inline" for _, v, _ in decl):
            pending_namespace = "anonymous"
            continue
        if pending_namespace is not None:
            if kind == "name" and value != "inline":
                pending_namespace = "named"
            elif value == "=":
                # An alias: namespace a = b;
                pending_namespace = None
                decl = [(kind, "namespace", line)]
            continue
        decl.append((kind, value, line))
    return found


def clashes(members):
    """(file, line, name, earlier file, earlier line) for each function of a later member that
    an earlier member of the batch defines too."""
    first = {}
    found = []
    for member in members:
        with open(member, encoding="utf-8", errors="replace") as f:
            names = file_scope_functions(f.read())
        for name, line in sorted(names.items(), key=lambda item: item[1]):
            if name in first and name not in OVERLOAD_SETS:
                found.append((member, line) + (name,) + first[name])
        for name, line in names.items():
            first.setdefault(name, (member, line))
    return found
