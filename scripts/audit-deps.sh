#!/usr/bin/env bash
# Fails when a finished build uses a file that the packages of scripts/install-deps.sh would not
# bring to a fresh Debian 12, naming each package missing from the install list:
#   ./scripts/audit-deps.sh [--packages <file, one package a line>] [build dir]
# The build dir defaults to build/ (or $TARVEL_BUILD_DIR); --packages audits another install list.
#
# What the build used: the headers its compiles read (ninja's dependency log), the libraries of its
# link lines (-l names resolved as the compiler driver resolves them), the CMake files its
# configure read, the tools it starts (compiler, ninja, moc...), and, listed by hand below, what
# the tests and scripts start or read at run time. Each file outside the tree is mapped to the
# package that owns it (dpkg -S, through Debian 12's merged /usr and symbolic links); that package
# must be one apt would install for the install list on the base system (an install simulated on
# an empty package state: alternatives and virtual packages chosen as apt chooses them).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
packages_file=""
build=""
while [ $# -gt 0 ]; do
  case "$1" in
    --packages) packages_file="$2"; shift 2 ;;
    -*) echo "usage: $0 [--packages FILE] [BUILD_DIR]" >&2; exit 2 ;;
    *) build="$1"; shift ;;
  esac
done
build="$(cd "${build:-${TARVEL_BUILD_DIR:-$root/build}}" 2>/dev/null && pwd)" || {
  echo "audit-deps: no build folder: run scripts/build.sh first" >&2; exit 2; }
if [ ! -f "$build/build.ninja" ] || [ ! -f "$build/.ninja_deps" ] || [ ! -f "$build/CMakeCache.txt" ]; then
  echo "audit-deps: $build holds no finished Ninja build: run scripts/build.sh first" >&2
  exit 2
fi

# What the tests and scripts start or read at run time, which no compile or link line shows.
# A command is looked up on PATH; a path is taken as it is.
runtime=(
  "unzip|the sheet tests read the workbooks' parts"
  "pdftotext|the report tests read the PDFs' text"
  "pdfinfo|the report tests count the PDFs' pages"
  "sh|the data tests run mkdb through std::system"
  "clang-format|scripts/check-format.sh"
  "git|scripts/check-format.sh lists the sources"
  "/usr/share/qt6/translations/qtbase_it.qm|the dialogs' Italian buttons"
  "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf|the windows' and reports' font"
  "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf|the Vendaro development window's font"
  "/usr/share/sounds/sf2/TimGM6mb.sf2|the game's music"
)

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

if [ -n "$packages_file" ]; then
  grep -v '^[[:space:]]*\(#\|$\)' "$packages_file" > "$tmp/list"
else
  "$root/scripts/install-deps.sh" --list > "$tmp/list"
fi

# The packages a fresh machine holds after the install: the base system (the packages of
# priority "required" and the essential ones, as on every Debian 12, and apt) and what apt
# installs for the list there. Simulated in the background while the files are mapped.
dpkg-query -W -f='${Package} ${Priority} ${Essential}\n' |
  awk '$2 == "required" || $3 == "yes" { print $1 }' > "$tmp/base"
echo apt >> "$tmp/base"
if ! compgen -G '/var/lib/apt/lists/*_Packages*' > /dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
fi
mapfile -t roots < <(cat "$tmp/list" "$tmp/base")
(
  if apt-get -s -q -o Dir::State::status=/dev/null -o Debug::NoLocking=1 install --no-install-recommends \
      "${roots[@]}" > "$tmp/sim" 2>&1; then
    awk '$1 == "Inst" { sub(/:.*/, "", $2); print $2 }' "$tmp/sim" | sort -u > "$tmp/closure"
  fi
) &
simulation=$!

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
ninja="$(cache CMAKE_MAKE_PROGRAM)"
cxx="$(cache CMAKE_CXX_COMPILER)"

# uses: "<path>\t<what used it>", or "-l<name>\t<what>\t<-L folders>" for a library to resolve.
{
  "$ninja" -C "$build" -t deps | awk '
    /^[^ ].*: #deps/ { sub(/: #deps.*/, ""); user = "read by " $0; next }
    /^    / { sub(/^ +/, ""); if ($0 != "") print $0 "\t" user }'

  awk '
    function flush(   i, n, t, dirs) {
      if (target != "") {
        dirs = ""
        n = split(paths " " flags, t, " ")
        for (i = 1; i <= n; i++) if (t[i] ~ /^-L./) dirs = dirs " " substr(t[i], 3)
        n = split(libs " " flags, t, " ")
        for (i = 1; i <= n; i++)
          if (t[i] ~ /^-l./) print t[i] "\tlinked by " target "\t" dirs
          else if (t[i] ~ /^\//) print t[i] "\tlinked by " target
      }
      target = ""; libs = ""; paths = ""; flags = ""
    }
    /^[^ ]/ { flush(); linking = ($0 ~ /^build .*_LINKER__/) }
    linking && /^  LINK_LIBRARIES = / { libs = substr($0, 20) }
    linking && /^  LINK_PATH = / { paths = substr($0, 15) }
    linking && /^  LINK_FLAGS = / { flags = substr($0, 16) }
    linking && /^  TARGET_FILE = / { target = substr($0, 17) }
    END { flush() }' "$build/build.ninja"

  # The configure re-runs when one of the files it read changes: they are that statement's inputs.
  awk '/^build build\.ninja: RERUN_CMAKE/ {
         for (i = 1; i <= NF; i++) if ($i ~ /^\//) print $i "\tread by the configure" }' "$build/build.ninja"

  for v in CMAKE_COMMAND CMAKE_CTEST_COMMAND CMAKE_MAKE_PROGRAM CMAKE_C_COMPILER CMAKE_CXX_COMPILER \
           CMAKE_AR CMAKE_RANLIB CMAKE_LINKER PKG_CONFIG_EXECUTABLE CCACHE_PROGRAM; do
    p="$(cache "$v")"
    if [ -n "$p" ] && [ "${p%NOTFOUND}" = "$p" ]; then printf '%s\tstarted by the build\n' "$p"; fi
  done
  find "$build" -name AutogenInfo.json -exec sed -n 's/^\s*"QT_[A-Z]*_EXECUTABLE" : "\(\/[^"]*\)",*$/\1/p' {} + |
    sort -u | sed 's/$/\tstarted by the build/'

  for entry in "${runtime[@]}"; do
    what="${entry%%|*}"
    why="${entry#*|}"
    case "$what" in
      /*) printf '%s\t%s\n' "$what" "$why" ;;
      *) p="$(command -v "$what" || true)"
         case "$p" in
           /*) printf '%s\tstarted: %s\n' "$p" "$why" ;;
           *) printf '!%s\tstarted: %s\n' "$what" "$why" ;;
         esac ;;
    esac
  done
} > "$tmp/uses"

# Each -l name becomes the file the link takes: lib<name>.so, else lib<name>.a, first in the line's
# -L folders, then where the compiler driver looks.
: > "$tmp/resolved"
while IFS=$'\t' read -r flag user dirs; do
  name="${flag#-l}"
  file=""
  for d in $dirs; do
    for f in "$d/lib$name.so" "$d/lib$name.a"; do
      if [ -z "$file" ] && [ -e "$f" ]; then file="$f"; fi
    done
  done
  for f in "lib$name.so" "lib$name.a"; do
    if [ -z "$file" ]; then
      p="$("$cxx" -print-file-name="$f")"
      if [ "${p#/}" != "$p" ]; then file="$p"; fi
    fi
  done
  if [ -n "$file" ]; then printf '%s\t%s\n' "$file" "$user"; else printf '!%s\t%s\n' "$flag" "$user"; fi
done < <(awk -F'\t' '$1 ~ /^-l/' "$tmp/uses" | sort -u -t$'\t' -k1,1) >> "$tmp/resolved"
awk -F'\t' '$1 !~ /^-l/ { print $1 "\t" $2 }' "$tmp/uses" >> "$tmp/resolved"

# Absolute, without "." and ".." (a relative path is the build folder's); the tree's own files
# (sources, generated files) are left out. One line a file: the first use found names it.
awk -F'\t' -v build="$build" -v root="$root" '
  function norm(p,   n, i, k, part, out) {
    if (p !~ /^\//) p = build "/" p
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (part[i] == "" || part[i] == ".") continue
      if (part[i] == "..") { if (k > 0) k--; continue }
      out[++k] = part[i]
    }
    p = ""
    for (i = 1; i <= k; i++) p = p "/" out[i]
    return p == "" ? "/" : p
  }
  $1 ~ /^!/ { if (!seen[$1]++) print; next }
  {
    p = norm($1)
    if (index(p "/", root "/") == 1 || index(p "/", build "/") == 1 || seen[p]++) next
    print p "\t" $2
  }' "$tmp/resolved" > "$tmp/files"

# Owners: the path as used, the same path across the merged /usr (/lib is /usr/lib), then the file
# it leads to through symbolic links (an alternative's /usr/bin/c++, say), and its merged twin.
awk -F'\t' '$1 !~ /^!/ { print $1 }' "$tmp/files" > "$tmp/paths"
xargs -r -d '\n' realpath -m -- < "$tmp/paths" > "$tmp/real"
paste "$tmp/paths" "$tmp/real" | awk -F'\t' '
  function twin(p) {
    if (p ~ /^\/usr\/(bin|sbin|lib|lib32|lib64|libx32)\//) return substr(p, 5)
    if (p ~ /^\/(bin|sbin|lib|lib32|lib64|libx32)\//) return "/usr" p
    return p
  }
  { print $1 "\t" $1 "\t" twin($1) "\t" $2 "\t" twin($2) }' > "$tmp/candidates"
cut -f2- "$tmp/candidates" | tr '\t' '\n' | sort -u > "$tmp/query"
xargs -r -d '\n' dpkg-query -S -- < "$tmp/query" 2>/dev/null | grep -v '^diversion by ' > "$tmp/owners" || true

if ! wait "$simulation" || [ ! -s "$tmp/closure" ]; then
  echo "audit-deps: apt could not resolve the install list (apt-get update may be due):" >&2
  grep -E '^(E:|W:)|Unable|unmet|Depends' "$tmp/sim" | head -20 >&2 || true
  exit 2
fi

# "pkg-a:amd64, pkg-b: /path" lines give each path its owners; a file is covered when one owner of
# its first owned candidate is in the closure. Missing packages are reported with one file each.
awk -F'\t' '
  FILENAME == ARGV[1] { installed[$1] = 1; next }
  FILENAME == ARGV[2] {
    at = index($0, ": /"); path = substr($0, at + 2); owners[path] = substr($0, 1, at - 1); next
  }
  FILENAME == ARGV[3] { for (i = 2; i <= NF; i++) cand[$1, i - 1] = $i; next }
  {
    if ($1 ~ /^!/) {
      what = substr($1, 2)
      if (what ~ /^-l/) bad[++nbad] = "  " what " resolves to no library (" $2 ")"
      else bad[++nbad] = "  " what " is not installed (" $2 ")"
      next
    }
    list = ""
    for (i = 1; i <= 4 && list == ""; i++) if ((cand[$1, i]) in owners) list = owners[cand[$1, i]]
    if (list == "") { bad[++nbad] = "  " $1 " belongs to no package (" $2 ")"; next }
    n = split(list, pkg, /, /); ok = 0; first = ""
    for (i = 1; i <= n; i++) {
      sub(/:.*/, "", pkg[i])
      if (pkg[i] in installed) ok = 1
      if (first == "") first = pkg[i]
    }
    files++; used[first] = 1
    if (!ok && !(first in missing)) { missing[first] = $1 " (" $2 ")"; order[++nmissing] = first }
  }
  END {
    if (nmissing == 0 && nbad == 0) {
      n = 0; for (p in used) n++
      printf "Dependency audit: the %d files the build and tests use come from %d packages, all installed by the install list.\n", files, n
      exit 0
    }
    if (nmissing > 0) {
      print "Dependency audit: the build and tests use packages that the install list neither names nor pulls in:" > "/dev/stderr"
      for (i = 1; i <= nmissing; i++) printf "  %s: %s\n", order[i], missing[order[i]] > "/dev/stderr"
    }
    if (nbad > 0) {
      print "Dependency audit: the build and tests use files that no Debian package provides here:" > "/dev/stderr"
      for (i = 1; i <= nbad; i++) print bad[i] > "/dev/stderr"
    }
    print "Add the packages to scripts/install-deps.sh." > "/dev/stderr"
    exit 1
  }' "$tmp/closure" "$tmp/owners" "$tmp/candidates" "$tmp/files"
