# Writes a man page from its template and the program's --help text, so
# that the page's options are the options the program has:
#   cmake -DTEMPLATE=page.1.in -DHELP=help.txt -DVERSION=x.y -DOUT=page.1 -P ManPage.cmake
# The help goes in as preformatted text, escaped for roff (backslashes,
# minus signs, and lines that would start with a control character).
cmake_minimum_required(VERSION 3.22)  # the new rules: @NAME@ in a string is text here
file(READ "${HELP}" help)
string(REPLACE "\\" "\\e" help "${help}")
string(REPLACE "-" "\\-" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")
file(READ "${TEMPLATE}" page)
string(REPLACE "@OPTIONS@" ".PP\n.nf\n${help}\n.fi" page "${page}")
string(REPLACE "@VERSION@" "${VERSION}" page "${page}")
file(WRITE "${OUT}" "${page}")
