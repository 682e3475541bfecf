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
            continue
        if depth_anon and line.startswith("}  // namespace"):
            depth_anon = False
            continue
        top = depth_anon or line.startswith("static ")
        if not top or not line or line[0] in " \t}/#)":
            continue
        if line.startswith("template"):
            continue
        m = re.match(r"(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)", line)
        if m:
            out.add(m.group(1)); continue
        m = re.match(r"using\s+(\w+)\s*=", line)
        if m:
            out.add(m.group(1)); continue
        m = re.match(r"namespace\s+(\w+)", line)
        if m:
            out.add(m.group(1)); continue
        # the declared name: the last identifier before the first ( = [ { ; at depth 0 of <>
        depth = 0; last = None; j = 0
        while j < len(line):
            c = line[j]
            if c == "<": depth += 1
            elif c == ">": depth -= 1
            elif depth <= 0 and c in "(=[{;:" :
                if c == ":" and line[j:j+2] == "::":
                    j += 2; last = None; continue
                break
            else:
                m = ident.match(line, j)
                if m:
                    if depth <= 0: last = m.group(0)
                    j = m.end(); continue
            j += 1
        if last and last not in KEYWORDS:
            out.add(last)
    return out
if __name__ == "__main__":
    for p in sys.argv[1:]:
        print(p, sorted(names(p)))
