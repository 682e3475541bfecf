"""The file-local names a source declares at the top of its anonymous namespaces, its static
functions and variables, its macros and its test names: what can clash with a neighbour's in a
unity batch. Read from the text (the sources are clang-formatted): a word taken for a name only makes a group
smaller, and the build that follows catches a name it misses."""
import re
import sys

KEYWORDS = set("""const constexpr static inline int float double bool char void unsigned signed long short auto
struct class enum union using template typename return if for while switch case default namespace
extern thread_local volatile mutable explicit operator sizeof decltype noexcept true false nullptr
std private public protected static_assert friend uint8_t uint16_t uint32_t uint64_t int8_t int16_t int32_t int64_t size_t""".split())
ident = re.compile(r"[A-Za-z_]\w*")
def names(path):
    """The names as a set."""
    out = set()
    text = open(path, encoding="utf-8", errors="replace").read()
    lines = text.splitlines()
    depth_anon = False
    for i, line in enumerate(lines):
        if line.startswith("#define "):
            m = ident.match(line[8:])
            if m: out.add(m.group(0))
            continue
        m = re.match(r"TEST(?:_F|_P)?\((\w+),\s*(\w+)\)", line)
        if m:
            out.add(m.group(1) + "_" + m.group(2) + "_Test")
            continue
        if line == "namespace {":
            depth_anon = True
            nested = 0
            continue
        if depth_anon and line.startswith("}  // namespace"):
            # The anonymous namespace's end, or that of a namespace named inside it, whose own
            # names are reached through its name.
            if nested:
                nested -= 1
            else:
                depth_anon = False
            continue
        if depth_anon and nested:
            if re.match(r"namespace\s+\w+\s*\{", line):
                nested += 1
            continue
        if depth_anon and re.match(r"namespace\s+\w+\s*\{", line):
            nested += 1
        top = depth_anon or line.startswith("static ")
        if not top or not line or line[0] in " \t}/#)":
            continue
        if line.startswith("template"):
            continue
        m = re.match(r"(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)", line)
        if m:
            out.add(m.group(1)); continue
        if line.startswith("using namespace ") or re.match(r"[A-Z_]+\(", line):
            continue  # a using-directive, or a macro such as a test suite's instantiation
        # An alias may be declared again for the same type or namespace: the name with its meaning.
        m = re.match(r"(?:using|namespace)\s+(\w+)\s*=\s*(.*?);?$", line)
        if m:
            out.add(m.group(1) + " = " + re.sub(r"\s+", " ", m.group(2))); continue
        m = re.match(r"using\s+([\w:]*::(\w+));$", line)
        if m:
            out.add(m.group(2) + " = " + m.group(1)); continue
        m = re.match(r"namespace\s+(\w+)", line)
        if m:
            out.add(m.group(1)); continue
        # the declared name: the last identifier before the first ( = [ { ; at depth 0 of <>
        # A name reached through a scope (a member defined out of its class) declares nothing new.
        depth = 0; last = None; j = 0; scoped = False; last_scoped = False
        while j < len(line):
            c = line[j]
            if c == "<": depth += 1
            elif c == ">": depth -= 1
            elif depth <= 0 and c in "(=[{;:" :
                if c == ":" and line[j:j+2] == "::":
                    j += 2; scoped = True; continue
                break
            else:
                m = ident.match(line, j)
                if m:
                    if depth <= 0:
                        last, last_scoped = m.group(0), scoped
                        scoped = False
                    j = m.end(); continue
            j += 1
        if last and last not in KEYWORDS and not last_scoped:
            out.add(last)
    return out
if __name__ == "__main__":
    for p in sys.argv[1:]:
        print(p, sorted(names(p)))
