# Helpers of the start-up benchmark scripts, used after tests/e2e/lib.sh: timed starts and medians
# that fail the script when a program fails or a figure is missing.

# map_time FILE MAP_TIMER PROGRAM [ARGS...]: appends to FILE the milliseconds from exec to the
# program's first window; fails with map_timer's account (and the program's output) when the
# program could not start, showed no window, or did not end cleanly afterwards.
map_time() {
  local file=$1 timer=$2 figure status
  shift 2
  figure=$("$timer" "$@" 2>"$e2e_tmp/map_timer.log")
  status=$?
  ((status == 0)) || fail "$(basename "$timer") $(basename "$1") ended with status $status: $(cat "$e2e_tmp/map_timer.log")"
  [[ $figure =~ ^[0-9]+(\.[0-9]+)?$ ]] || fail "map_timer printed '$figure', not a time"
  echo "$figure" >>"$file"
}

# median_of FILE NAME: sets variable NAME to the median of the numbers in FILE, one a line; fails
# when there is none.
median_of() {
  [[ -s "$1" ]] || fail "no figure in $1"
  printf -v "$2" '%s' "$(sort -n "$1" | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}')"
}
