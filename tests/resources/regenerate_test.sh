#!/usr/bin/env bash
# The resource generator, run into an empty folder, remakes every data file of resources/ byte for
# byte, with its README.md, and makes nothing that resources/ does not hold.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
resources=$(cd "$here/../../resources" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

python3 "$resources/make_resources.py" "$out"

# Not made by the generator: the generator itself and the Qt resource list kept by hand.
if ! diff -rq -x '*.py' -x generator -x __pycache__ -x window.qrc "$resources" "$out"; then
  echo "the generator's output differs from the files in $resources (lines above)"
  exit 1
fi
echo "all $(find "$out" -type f | wc -l) files made again are the same as in $resources"
