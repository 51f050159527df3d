// Measures how long a program takes from exec to its first top-level window mapped on the X display.
// Usage: map_timer <program> [args...]  -> prints the milliseconds, then ends the program (SIGTERM).
// Fails (status 1, nothing printed) when the program ends before a window is mapped, shows none
// within 30 s, or does not end cleanly once told to: a program that shows its fatal-error box
// instead of its window ends with its failure status then. The program's own output goes to
// standard error, so standard output holds only the figure.
#include <X11/Xlib.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/* Describes a status of waitpid. */
void describe(int status, char* text, std::size_t size)
{
    if (WIFEXITED(status))
        std::snprintf(text, size, "ended with status %d", WEXITSTATUS(status));
    else if (WIFSIGNALED(status))
        std::snprintf(text, size, "was killed by signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    else
        std::snprintf(text, size, "stopped");
}

/* Waits up to `seconds` for the child to end; true with its status when it did. */
bool waitFor(pid_t child, int seconds, int& status)
{
    const auto deadline = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < deadline) {
        const pid_t got = waitpid(child, &status, WNOHANG);
        if (got == child)
            return true;
        if (got < 0 && errno != EINTR)
            return false;
        usleep(10'000);
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer <program> [args...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("map_timer: fork");
        return 1;
    }
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execv(argv[1], argv + 1);
        std::fprintf(stderr, "map_timer: cannot run %s: %s\n", argv[1], std::strerror(errno));
        _exit(127);
    }

    // Wakes every 50 ms to notice a program that has ended without a window.
    const int fd = ConnectionNumber(display);
    const auto deadline = start + std::chrono::seconds(30);
    bool mapped = false;
    int status = 0;
    char text[128];
    while (!mapped) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                mapped = true;
        }
        if (mapped)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            describe(status, text, sizeof text);
            std::fprintf(stderr, "map_timer: %s %s before any window was mapped\n", argv[1], text);
            return 1;
        }
        if (Clock::now() >= deadline) {
            std::fprintf(stderr, "map_timer: no window of %s within 30 s\n", argv[1]);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval timeout{0, 50'000};
        select(fd + 1, &fds, nullptr, nullptr, &timeout);
    }
    const auto elapsed = Clock::now() - start;
    XCloseDisplay(display);

    // A clean end on request: status 0, or the default action of SIGTERM in a program that sets
    // none (the empty window).
    kill(child, SIGTERM);
    if (!waitFor(child, 10, status)) {
        std::fprintf(stderr, "map_timer: %s did not end within 10 s of SIGTERM\n", argv[1]);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return 1;
    }
    const bool clean = (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    if (!clean) {
        describe(status, text, sizeof text);
        std::fprintf(stderr, "map_timer: %s %s after its first window was mapped\n", argv[1], text);
        return 1;
    }
    std::printf("%.1f\n", std::chrono::duration<double, std::milli>(elapsed).count());
    return 0;
}
