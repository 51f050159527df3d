// Speed of the Blocks window offscreen, sound off: a key press until the board has been repainted,
// and one paint of the board.
#include "bench_main.h"
#include "game/blocks/qt/blocks_window.h"
#include "media/silent_audio.h"
#include "bench_support.h"
#include "paint_counter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace prismvale;
using prismvale::bench::median;
using prismvale::testing::PaintCounter;

struct Fixture {
    GameSettings settings;
    qt::QtPlatform platform{PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>()};
    blocks::qt::BlocksWindow window{settings, platform};
    PaintCounter counter{window.board()};
    Fixture()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        settings.soundOnB = false;
    }
};

Fixture* shared = nullptr;

/* From the key press to the end of the board's next paint; keys: Right and Left in turn (`pushes`
   0), or Up and Down in turn on column 3 of a board without lines (`pushes` 1). */
void BlocksWindowKeyToRepaint(benchmark::State& state)
{
    Fixture& f = *shared;
    blocks::BlocksGame& game = f.window.game();
    const bool pushes = state.range(0) == 1;
    game.init();
    for (int i = 8; i < 112; ++i)
        game.cells[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(1 + (i % 8 + 2 * (i / 8)) % 7);
    game.Playcolumn = 3;
    std::vector<double> times;
    bool first = true;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        const int paints = f.counter.paints;
        const Qt::Key key = pushes ? (first ? Qt::Key_Up : Qt::Key_Down) : (first ? Qt::Key_Right : Qt::Key_Left);
        first = !first;

        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&f.window, &press);
        while (f.counter.paints == paints)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();

        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    if (game.Busy)
        state.SkipWithError("a move made a line");
    state.counters["median_ms"] = median(times) * 1e3;
}
BENCHMARK(BlocksWindowKeyToRepaint)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/* One paint of the whole board: background, selector and 120 cell views. */
void BlocksWindowBoardPaint(benchmark::State& state)
{
    Fixture& f = *shared;
    f.window.game().init();
    for (auto _ : state)
        f.window.board()->repaint();
}
BENCHMARK(BlocksWindowBoardPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Fixture window;
    shared = &window;
    return prismvale::bench::runBenchmarks(argc, argv);
}
