// Speed of a switch between the two game windows: the menu command until the new window is shown
// and has painted its board. Runs on the platform it is given (offscreen in the test run; under
// Xvfb with a window manager through bench/switch.sh for real figures).
#include "bench_main.h"
#include "media/silent_audio.h"
#include "app/qt/program_shell.h"
#include "platform/qt/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace prismvale;

/* Notes the first paint of the board of each new game window. */
class BoardPainted final : public QObject {
public:
    bool painted = false;
    void watch(QMainWindow* window)
    {
        painted = false;
        if (QWidget* board = window->findChild<QWidget*>(QStringLiteral("Picture1")))
            board->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void triggerSwitch(QMainWindow* window)
{
    const QString name = window->objectName() == QLatin1String("Form1") ? QStringLiteral("mnublocks")
                                                                        : QStringLiteral("mnuride");
    for (QAction* action : window->findChildren<QAction*>())
        if (action->objectName() == name) {
            action->trigger();
            return;
        }
    qFatal("no switch entry in the menu");
}

void GameWindowSwitch(benchmark::State& state)
{
    GameSettings settings;
    qt::QtPlatform platform(PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>());
    qt::ProgramShell shell(settings, platform, [] {});
    BoardPainted watcher;
    QObject::connect(&shell, &qt::ProgramShell::gameShown, &watcher, [&](QMainWindow* w) { watcher.watch(w); });
    shell.start(StartWindow::VuzEzer);
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QMainWindow* before = shell.gameWindow();
        watcher.painted = false;
        triggerSwitch(before);
        while (shell.gameWindow() == before || !watcher.painted || !shell.gameWindow()->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        const double seconds = std::chrono::duration<double>(elapsed).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
        // The closed window goes away as it would in the program's own event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::sort(times.begin(), times.end());
    if (!times.empty())
        state.counters["median_ms"] = times[times.size() / 2];
}
BENCHMARK(GameWindowSwitch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    return prismvale::bench::runBenchmarks(argc, argv);
}
