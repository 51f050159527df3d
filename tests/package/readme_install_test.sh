#!/usr/bin/env bash
# A new user's install lines, as README.md gives them: in a fresh copy of the source tree, the
# set-up's `scripts/run` builds the game (it is handed --version, so no window opens), then every
# command of the README's install and package section runs as written, with HOME a scratch folder,
# so `~/.local` is a scratch prefix. The installed files are checked, and the packages the lines
# name. A line that installs into the machine (sudo apt-get / dpkg -i) is not run: the package it
# names must be there. Argument: the source tree.
set -u
source_tree=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/lib.sh"
for tool in cmake ninja dpkg-deb gzip tar; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
readme="$source_tree/README.md"
[[ -f "$readme" ]] || fail "no README.md in $source_tree"

# The lines of the ```sh blocks of the README section titled $1 (up to the next "## " title),
# without their comments.
section_commands() {
  awk -v title="$1" '
    /^## / { inside = ($0 == "## " title) }
    inside && /^```/ { block = !block && ($0 == "```sh"); next }
    inside && block { sub(/[ \t]+#.*$/, ""); if ($0 != "") print }
  ' "$readme"
}

# The copy: the files git knows in the source tree as they are now, or, outside a repository,
# everything but build folders.
copy="$e2e_tmp/prismvale"
mkdir -p "$copy"
if git -C "$source_tree" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source_tree" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$copy" -xf - ||
    fail "cannot copy the source tree"
else
  tar -C "$source_tree" --exclude='./build*' -cf - . | tar -C "$copy" -xf - || fail "cannot copy the source tree"
fi
[[ -x "$copy/scripts/run" ]] || fail "the copy has no scripts/run"

# A new user's home; the compiler cache (where there is one) stays the machine's, and knows the
# copy's files by their paths inside it, so a later run finds them again.
if command -v ccache >/dev/null; then
  export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)} CCACHE_BASEDIR=$copy CCACHE_NOHASHDIR=1 \
    CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export HOME="$e2e_tmp/home" XDG_DATA_HOME= XDG_CONFIG_HOME=
mkdir -p "$HOME"
cd "$copy" || fail "cannot enter $copy"

run=$(section_commands "Set-up" | grep -m 1 '^scripts/run')
[[ -n "$run" ]] || fail "the README's set-up names no scripts/run"
start=$SECONDS
# The build's progress comes first, the program's own line last.
bash -c "$run --version" >"$e2e_tmp/run.log" 2>&1 || fail "'$run --version' failed: $(tail -n 30 "$e2e_tmp/run.log")"
version=$(tail -n 1 "$e2e_tmp/run.log")
[[ "$version" == "Prismvale 1.2" ]] || fail "'$run --version' printed '$version'"
echo "$run: built in $((SECONDS - start)) s, the program says $version"

mapfile -t lines < <(section_commands "Install, packages and command line")
((${#lines[@]} >= 2)) || fail "the README's install section has ${#lines[@]} commands"
installs=0
for line in "${lines[@]}"; do
  if [[ "$line" =~ ^sudo\ (apt-get|apt|dpkg) ]]; then
    # Installing into the machine is the package test's work; the file it names is checked here.
    deb=$(grep -o '[^ ]*\.deb' <<<"$line")
    [[ -f "$deb" ]] || fail "'$line' names $deb, which the lines before did not make"
    installs=$((installs + 1))
    echo "not run: $line ($deb is there)"
    continue
  fi
  start=$SECONDS
  bash -c "$line" >"$e2e_tmp/line.log" 2>&1 || fail "'$line' failed: $(tail -n 30 "$e2e_tmp/line.log")"
  echo "ran: $line ($((SECONDS - start)) s)"
done
((installs == 1)) || fail "the README names $installs lines that install the package, not one"

# What `cmake --install ... --prefix ~/.local` put there.
prefix="$HOME/.local"
id=io.github.prismvale.Prismvale
for file in bin/prismvale lib/prismvale/prismvale-sound.so share/prismvale/White.bmp share/prismvale/Mid3.mid \
  share/prismvale/prismval.htm share/prismvale/prismvalb.htm "share/applications/$id.desktop" \
  "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg" \
  share/man/man6/prismvale.6.gz share/doc/prismvale/copyright share/doc/prismvale/changelog.gz; do
  [[ -f "$prefix/$file" ]] || fail "the install has no ~/.local/$file"
done
gzip -t "$prefix/share/man/man6/prismvale.6.gz" || fail "the manual page is no gzip file"
[[ $("$prefix/bin/prismvale" --version) == "Prismvale 1.2" ]] || fail "the installed program does not run"
echo "installed into ~/.local: $(find "$prefix" -type f | wc -l) files, the program runs"

# What cpack made, where the README says.
deb=build-release/packages/prismvale_1.2_amd64.deb
archive=build-release/packages/prismvale-1.2-portable.tar.gz
[[ -f "$archive" ]] || fail "no $archive"
tar tzf "$archive" | grep -qx 'prismvale-1.2-portable/prismval.htm' || fail "the portable archive has no help page"
listing=$(dpkg-deb -c "$deb") || fail "$deb is no Debian package"
for file in ./usr/games/prismvale ./usr/share/games/prismvale/prismval.htm ./usr/share/man/man6/prismvale.6.gz; do
  grep -q " $file\$" <<<"$listing" || fail "$deb has no $file"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", xdg-utils,"* ]] || fail "$deb does not recommend xdg-utils: $recommends"
echo "packages: $deb (recommends $recommends) and $archive"
