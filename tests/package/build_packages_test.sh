#!/usr/bin/env bash
# CPack makes both packages from the build folder: the portable archive holds the program beside
# every data file in one folder, and the Debian package takes its dependencies from the libraries
# the program links. Arguments: the build folder, the folder for the packages.
set -u
build=$1
packages=$2
fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$packages"
cpack --config "$build/CPackConfig.cmake" -G "TGZ;DEB" -B "$packages" >"$packages.log" 2>&1 ||
  fail "cpack failed: $(cat "$packages.log")"

archive="$packages/prismvale-1.2-portable.tar.gz"
[[ -f "$archive" ]] || fail "no portable archive in $packages"
listing=$(tar tzf "$archive")
# The translations and the help pages in each language come with the data files.
translated=(prismvale_de.qm prismvale_fr.qm prismvale_es.qm prismval.de.htm prismvalb.fr.htm prismvalb.es.htm)
for file in prismvale White.bmp Backgr.gif Hand.ico One1.wav Mid3.mid prismval.htm prismvalb.htm "${translated[@]}"; do
  grep -qx "prismvale-1.2-portable/$file" <<<"$listing" || fail "the portable archive has no $file"
done
echo "portable archive: $(wc -l <<<"$listing") files in prismvale-1.2-portable/"

deb="$packages/prismvale_1.2_amd64.deb"
[[ -f "$deb" ]] || deb=$(find "$packages" -maxdepth 1 -name 'prismvale_*.deb' | head -n 1)
[[ -f "$deb" ]] || fail "no Debian package in $packages"
control=$(dpkg-deb -f "$deb" Package Version Section Depends)
echo "$control"
grep -qx "Section: games" <<<"$control" || fail "the package is not in section games"
for library in libqt6widgets6 libsdl2-mixer-2.0-0 libc6; do
  grep -q "^Depends:.*\b$library\b" <<<"$control" || fail "the package does not depend on $library"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for file in "${translated[@]}"; do
  grep -qx "./usr/share/games/prismvale/$file" <<<"$contents" || fail "the Debian package has no $file"
done
grep -qw "qt6-translations-l10n" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
  fail "the Debian package does not recommend Qt's translations"
echo "Debian package: $(basename "$deb")"
