#!/usr/bin/env bash
# Runs the fuzz targets of a build made with -DPRISMVALE_BUILD_FUZZERS=ON (clang).
#
#   fuzz/run.sh [-b BUILD] [-t SECONDS] [-j JOBS] [TARGET...]
#       Runs each target (all when none is named) for SECONDS (default 600) at the lowest priority,
#       JOBS at a time (default 1), growing its corpus in BUILD/fuzz-runs/TARGET/corpus from the seeds
#       in fuzz/corpus/TARGET. Inputs that crash, hang, leak or trip a sanitizer are kept in
#       BUILD/fuzz-runs/TARGET/findings. Ends with one line per target: executions, coverage, findings.
#   fuzz/run.sh --brief BINARY RUNS
#       What the tests run: RUNS inputs from the seeds with the fixed seed 1, nothing kept.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Options every run shares: memory as the machine allows. A hang is an input that takes ten seconds
# in the tests; a long run at the lowest priority on a busy machine may wait that long for the
# processor, so there it takes thirty.
common=(-rss_limit_mb=2048 -malloc_limit_mb=1024 -print_final_stats=1)

if [[ ${1:-} == --brief ]]; then
  binary=$2 runs=$3
  name=$(basename "$binary")
  work=$(dirname "$binary")/brief-$name
  rm -rf "$work"
  mkdir -p "$work/corpus"
  exec "$binary" "${common[@]}" -timeout=10 -seed=1 -runs="$runs" -artifact_prefix="$work/" "$work/corpus" "$here/corpus/$name"
fi

build=build-fuzz seconds=600 jobs=1
while getopts "b:t:j:" option; do
  case $option in
    b) build=$OPTARG ;;
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '2,12p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
if ((${#targets[@]} == 0)); then
  for seeds in "$here"/corpus/*/; do
    targets+=("$(basename "$seeds")")
  done
fi

run_one() {
  local name=$1 out=$build/fuzz-runs/$1
  local binary=$build/fuzz/$name
  [[ -x $binary ]] || { echo "$name: not built (cmake --build $build --target fuzzers)" >&2; return 1; }
  mkdir -p "$out/corpus" "$out/findings"
  nice -n 19 "$binary" "${common[@]}" -timeout=30 -report_slow_units=30 -max_total_time="$seconds" -artifact_prefix="$out/findings/" \
    "$out/corpus" "$here/corpus/$name" >"$out/log" 2>&1 || true
}

summary() {
  local name=$1 log=$build/fuzz-runs/$1/log
  local runs time cov ft findings
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  time=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo "?")
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]* corp: [0-9]*/[0-9a-zA-Z]*' "$log" | tail -1)
  findings=$(find "$build/fuzz-runs/$name/findings" -type f -printf '%f\n' | sed 's/-.*//' | sort | uniq -c |
    awk '{printf "%s%d %s", sep, $1, $2; sep=", "}')
  echo "$name: $runs executions in ${time}s, ${cov:-no coverage line}, findings: ${findings:-none}"
}

running=0
for name in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
wait
status=0
for name in "${targets[@]}"; do
  summary "$name"
  [[ -z $(find "$build/fuzz-runs/$name/findings" -type f) ]] || status=1
done
exit $status
