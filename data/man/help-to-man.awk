# SPDX-License-Identifier: GPL-3.0-or-later
# Turns one --help text (as CLI11 or Qt's QCommandLineParser print it) into roff for a
# manual page. Variables: title (the program, or "program command"), depth (0: the whole
# page; 1: one command's section of it), commands (1: print @COMMANDS@ where the
# "Subcommands:" list stands, for make-man-page.sh to fill in).
#
# The help's shape: first its description and a "Usage:" line; then sections, each a line
# "Heading:" at the margin followed by indented lines. "Options:", "Positionals:",
# "Arguments:", "Subcommands:", "Exit status:" and "Examples:" hold entries, a term indented
# by two blanks with its text after two or more blanks or on the lines below, indented
# further; any other section is kept as written. Text at the margin is a paragraph.

function esc(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.']/)
        s = "\\&" s
    return s
}

# "-o,--output TEXT REQUIRED": names in bold, the value's form in italics; a long set of
# values may break after its commas.
function option_term(t,    i, names, rest, n, parts, k, out) {
    gsub(/, -/, ",-", t)
    i = index(t, " ")
    names = i ? substr(t, 1, i - 1) : t
    rest = i ? substr(t, i + 1) : ""
    n = split(names, parts, ",")
    out = ""
    for (k = 1; k <= n; k++)
        out = out (k > 1 ? ", " : "") "\\fB" esc(parts[k]) "\\fR"
    if (rest != "") {
        rest = esc(rest)
        gsub(/,/, ",\\:", rest)
        out = out " \\fI" rest "\\fR"
    }
    return out
}

function end_entry() {
    if (term == "")
        return
    print ".TP"
    print (mode == "options" ? option_term(term) : "\\fB" esc(term) "\\fR")
    if (text != "")
        print esc(text)
    term = ""
    text = ""
}

function end_block() {
    end_entry()
    if (mode == "verbatim") {
        print ".fi"
        print ".RE"
    }
    mode = ""
}

function heading(line) {
    if (depth == 0)
        print ".SH \"" line "\""
    else
        print ".PP\n.B \"" line "\""
}

function end_intro(    k) {
    if (!intro)
        return
    intro = 0
    if (depth == 0) {
        print ".SH NAME"
        print esc(title) " \\- " esc(about[1])
        print ".SH SYNOPSIS"
        print ".B " esc(title)
        print esc(usage)
        print ".SH DESCRIPTION"
    } else {
        print ".SS \"" esc(title) "\""
    }
    for (k = 1; k <= lines; k++)
        print esc(about[k])
    if (depth > 0) {
        print ".PP"
        print "\\fB" esc(title) "\\fR " esc(usage)
    }
}

function section(name) {
    end_block()
    end_intro()
    if (name == "Options") {
        heading(depth == 0 ? "OPTIONS" : "Options:")
        mode = "options"
    } else if (name == "Positionals" || name == "Arguments") {
        heading(depth == 0 ? "ARGUMENTS" : "Arguments:")
        mode = "options"
    } else if (name == "Subcommands") {
        heading(depth == 0 ? "COMMANDS" : "Commands:")
        mode = commands ? "skip" : "options"
        if (commands)
            print "@COMMANDS@"
    } else if (name == "Exit status") {
        heading(depth == 0 ? "EXIT STATUS" : "Exit status:")
        mode = "plain"
    } else if (name == "Examples") {
        heading(depth == 0 ? "EXAMPLES" : "Examples:")
        mode = "plain"
    } else {
        print ".PP"
        print "\\fB" esc(name) ":\\fR"
        print ".RS 2"
        print ".nf"
        mode = "verbatim"
    }
}

BEGIN {
    intro = 1
    lines = 0
    mode = ""
    term = ""
    text = ""
}

intro && /^Usage: / {
    # The program's own name, not the path it was started by (Qt prints argv[0]).
    usage = substr($0, 8)
    sub(/^[^ ]+ ?/, "", usage)
    if (depth > 0)
        sub(/^[^ ]+ ?/, "", usage)
    next
}

intro && /^[^ ].*[^:]$/ {
    about[++lines] = $0
    next
}

/^$/ {
    if (intro)
        next
    end_block()
    next
}

/^[A-Z][^:]*:$/ {
    section(substr($0, 1, length($0) - 1))
    next
}

mode == "skip" && /^ / { next }

mode == "verbatim" {
    print esc($0)
    next
}

(mode == "options" || mode == "plain") && /^  [^ ]/ {
    end_entry()
    line = substr($0, 3)
    i = match(line, /   *[^ ]/)
    if (i) {
        term = substr(line, 1, i - 1)
        text = substr(line, i)
        sub(/^ +/, "", text)
    } else {
        term = line
    }
    next
}

(mode == "options" || mode == "plain") && /^   / {
    line = $0
    sub(/^ +/, "", line)
    text = text (text == "" ? "" : " ") line
    next
}

/^[^ ]/ {
    if (mode != "paragraph") {
        end_block()
        end_intro()
        print ".PP"
        mode = "paragraph"
    }
    print esc($0)
    next
}

{
    # Indented text outside a section: keep it as written.
    end_entry()
    if (mode != "verbatim") {
        end_block()
        print ".RS 2"
        print ".nf"
        mode = "verbatim"
    }
    print esc($0)
}

END {
    end_block()
    end_intro()
}
