"""Times each way of leaving the real program, from the request to the process gone, in the sound
set-up of the environment; prints one line of medians and largest times. Ends with status 1, and the
program's log, when the program does not come up or does not end as it should.
Usage: exit_latency.py <prismvale> <runs> <label>"""
import os, select, signal, subprocess, sys, tempfile, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xclient import Display

game, runs, label = sys.argv[1], int(sys.argv[2]), sys.argv[3]
display = Display()
log = tempfile.TemporaryFile()


def fail(why):
    log.seek(0)
    sys.exit(f"FAILED: {why}; log: {log.read().decode(errors='replace')[-2000:]}")


def launch():
    """Starts the Vuz Ezer window (its tune starts with it); returns the process and its window."""
    log.seek(0)
    log.truncate()
    game_process = subprocess.Popen([game, "--vuz-ezer"], stdout=log, stderr=subprocess.STDOUT)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline and game_process.poll() is None:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game_process.pid), "--name",
                                "^Prismvale$"], capture_output=True, text=True).stdout.split()
        if found:
            return game_process, int(found[0])
        time.sleep(0.01)
    game_process.kill()
    game_process.wait()
    fail("no Vuz Ezer window")


def leave(how, tune_seconds):
    """Milliseconds from request `how` to the process gone."""
    game_process, window = launch()
    # The process's own descriptor tells the moment it ends (Popen.wait would poll in growing steps).
    ended = select.poll()
    ended.register(os.pidfd_open(game_process.pid), select.POLLIN)
    time.sleep(tune_seconds)
    start = time.monotonic_ns()
    if how == "exit":
        display.key("Control_L", "q", window=window)
    elif how == "close":
        display.close(window)
    else:
        game_process.send_signal(signal.SIGKILL if how == "kill" else signal.SIGTERM)
    if not ended.poll(30_000):
        game_process.kill()
        game_process.wait()
        fail(f"{how}: the program was still there after 30 s")
    took = (time.monotonic_ns() - start) / 1e6
    status = game_process.wait()
    if status != (-signal.SIGKILL if how == "kill" else 0):
        fail(f"{how}: the program ended with status {status}")
    return took


def summary(how, tune_seconds):
    times = sorted(leave(how, tune_seconds) for _ in range(runs))
    middle = len(times) // 2
    median = times[middle] if len(times) % 2 else (times[middle - 1] + times[middle]) / 2
    return f"{median:.1f} ms (largest {times[-1]:.1f})"


# The tune plays after 2 s; right after the window appears it is still loading.
print(f"{label}: Exit {summary('exit', 2)}, close {summary('close', 2)}, SIGTERM {summary('term', 2)};"
      f" while the tune loads: SIGTERM {summary('term', 0)}, Exit {summary('exit', 0)};"
      f" floor (SIGKILL) {summary('kill', 2)}", flush=True)
