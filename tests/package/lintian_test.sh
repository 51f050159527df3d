#!/usr/bin/env bash
# lintian finds no error in the Debian package. Argument: the folder holding the package.
set -u
deb=$(find "$1" -maxdepth 1 -name 'prismvale_*.deb' | head -n 1)
[[ -n "$deb" ]] || { echo "FAILED: no Debian package in $1"; exit 1; }
command -v lintian >/dev/null || { echo "SKIPPED: lintian is not installed"; exit 77; }
lintian --info --display-info --fail-on error "$deb" 2>&1 | grep -v "root privileges"
status=${PIPESTATUS[0]}
((status == 0)) || { echo "FAILED: lintian reports errors (status $status)"; exit 1; }
echo "lintian: no errors in $(basename "$deb")"
