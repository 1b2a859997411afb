# Checks shared by the install-tree and the package tests; sourced.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The files (and links) under $1, one per line as ./usr/..., with the Python
# module's interpreter tag replaced by PYTHON-TAG.
list_files() {
  (cd "$1" && find . \( -type f -o -type l \) | sort) | sed -E 's/\.cpython-[^/]*\.so$/.PYTHON-TAG.so/'
}

# The expected list; the Python module's files only where it is built.
expected_files() {
  if [ "$2" = 1 ]; then
    grep -v '^#' "$1" | sed 's/^python: //'
  else
    grep -v -e '^#' -e '^python: ' "$1"
  fi
}

compare_lists() {
  local actual=$1 expected=$2
  if ! diff -u "$expected" "$actual"; then
    fail "the installed files are not the expected ones (- expected, + installed)"
  fi
}

# The installed faldoran-cli under root $1 runs and gives the default figures.
check_cli_runs() {
  local cli="$1/usr/bin/faldoran-cli" out
  [ -x "$cli" ] || fail "$cli is not an executable"
  out=$("$cli" --json) || fail "$cli --json failed"
  echo "$out"
  grep -q '"sampled": 5244, "reactivated": 2638, "gauge": 50,' <<<"$out" || fail "unexpected figures: $out"
  "$cli" --help | grep -q "Uso: faldoran-cli" || fail "$cli --help does not print the usage"
  # The man pages, English and Spanish, list every option --help gives,
  # and say the version (they are made from the program's own help).
  local page lang option text version
  version=$("$cli" --version | sed 's/^faldoran-cli //')
  for lang in en es; do
    if [ $lang = en ]; then page="$1/usr/share/man/man1/faldoran-cli.1.gz"; else page="$1/usr/share/man/es/man1/faldoran-cli.1.gz"; fi
    [ -f "$page" ] || fail "$page is missing"
    text=$(zcat "$page" | groff -k -t -man -Tascii 2>/dev/null | sed 's/.\x08//g')
    for option in $("$cli" --lang $lang --help | grep -oE '(^| )--[a-z][a-z-]*' | sort -u); do
      grep -qF -- "$option" <<<"$text" || fail "$page does not give $option"
    done
    grep -qF "Faldoran $version" <<<"$text" || fail "$page does not say version $version"
  done
  # A drawing run is handed to the installed faldoran-cli-draw.
  local picture
  picture=$(mktemp -d)
  QT_QPA_PLATFORM=offscreen "$cli" --picture "$picture/net.png" --size 64 >/dev/null || fail "$cli --picture failed"
  [ -s "$picture/net.png" ] || fail "$cli --picture wrote no picture"
  rm -rf "$picture"
}

# The installed desktop program starts (off screen) and keeps running until
# stopped, with its settings kept in a temporary home.
check_gui_starts() {
  local program="$1/usr/bin/faldoran" home status=0
  home=$(mktemp -d)
  HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen timeout 5 "$program" >/dev/null 2>&1 || status=$?
  rm -rf "$home"
  [ "$status" = 124 ] || fail "$program ended with status $status instead of running"
}

# Every library the installed programs need is found on this machine.
check_libraries() {
  local program
  for program in "$1/usr/bin/faldoran" "$1/usr/bin/faldoran-cli" "$1/usr/libexec/faldoran/faldoran-cli-draw"; do
    if ldd "$program" | grep -q "not found"; then ldd "$program" >&2; fail "$program misses a library"; fi
  done
}

# The desktop entry is valid, the man pages format without warnings, the
# icons are PNGs of their folder's size.
check_data_files() {
  local root=$1 size png w h
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/faldoran.desktop" || fail "invalid desktop entry"
  fi
  if command -v groff >/dev/null; then
    for page in "$root"/usr/share/man/man1/*.1.gz; do
      warnings=$(zcat "$page" | groff -k -t -man -Tutf8 -ww -z 2>&1)
      [ -z "$warnings" ] || fail "$page: $warnings"
    done
  fi
  # The desktop entry opens files, and the parameter files' type it names
  # is the one the shared MIME database is given, for the .fdr glob.
  grep -q '^Exec=faldoran %F$' "$root/usr/share/applications/faldoran.desktop" || fail "the desktop entry takes no files"
  local type
  type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$root/usr/share/applications/faldoran.desktop")
  grep -q "<mime-type type=\"$type\">" "$root/usr/share/mime/packages/faldoran.xml" || fail "no MIME type $type"
  grep -q '<glob pattern="\*.fdr"/>' "$root/usr/share/mime/packages/faldoran.xml" || fail "the MIME type has no .fdr glob"
  if command -v update-mime-database >/dev/null; then
    local data
    data=$(mktemp -d)
    mkdir -p "$data/mime/packages"
    cp "$root/usr/share/mime/packages/faldoran.xml" "$data/mime/packages/"
    XDG_DATA_DIRS=$data update-mime-database "$data/mime" 2>&1 | grep . && { rm -rf "$data"; fail "update-mime-database complained"; }
    grep -q "^$type:\\*\\.fdr\$" "$data/mime/globs" || { rm -rf "$data"; fail "the .fdr glob is not in the database"; }
    rm -rf "$data"
  fi
  for size in 48 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/faldoran.png"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    w=$(od -An -tu4 --endian=big -j16 -N4 "$png" | tr -d ' ')
    h=$(od -An -tu4 --endian=big -j20 -N4 "$png" | tr -d ' ')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x${h}, not ${size}x${size}"
  done
}

# The copyright file is in Debian's machine-readable format: its header
# paragraph first, every Files paragraph with its Copyright and a License
# whose text is given in a stand-alone License paragraph.
check_copyright() {
  local file="$1/usr/share/doc/faldoran/copyright"
  [ -f "$file" ] || fail "$file is missing"
  head -1 "$file" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$file does not start with the machine-readable Format line"
  awk '
    /^[^ \t]/ && !/^[A-Za-z-]+:/ { print "not a field or continuation: " $0; bad = 1 }
    /^$/ { if (files && !(copyright && license)) { print "a Files paragraph without Copyright or License"; bad = 1 }
           files = copyright = license = 0; next }
    /^Files:/ { files = 1 } /^Copyright:/ { copyright = 1 }
    /^License:/ { license = 1; name = $2; if (NF == 2 && !files) text[name] = 1; else used[name] = 1 }
    END { if (files && !(copyright && license)) { print "a Files paragraph without Copyright or License"; bad = 1 }
          for (n in used) if (!(n in text)) { print "no text for the licence " n; bad = 1 }
          exit bad }' "$file" >&2 || fail "$file is not in the machine-readable format"
  grep -q '^Files: .*tests/data/kinematic_data1.txt' "$file" || fail "$file does not cover the test data"
  awk '/^Files: \*$/ { own = 1; next } own && /^License:/ { print $2; exit } /^$/ { own = 0 }' "$file" |
    grep -qx Expat || fail "$file does not give our own files the MIT (Expat) licence"
  grep -q '^ Permission is hereby granted' "$file" || fail "$file lacks the Expat licence text"
}
