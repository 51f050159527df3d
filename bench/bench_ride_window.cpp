// Speed of the Vuz Ezer window offscreen, sound off: a click on a cell of a group until the board
// has been repainted, one paint of the board, Start until the new board is repainted, and a pointer
// move until the board shows the new group preview.
#include "bench_main.h"
#include "game/ride/qt/ride_window.h"
#include "media/silent_audio.h"
#include "bench_support.h"
#include "paint_counter.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

using namespace prismvale;
using prismvale::bench::median;
using prismvale::testing::PaintCounter;

/* One window over the build folder, sound and music off. */
struct Fixture {
    GameSettings settings;
    qt::QtPlatform platform{PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>()};
    ride::qt::RideWindow window{settings, platform};
    PaintCounter counter{window.board()};
    Fixture()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
    }
};

Fixture* shared = nullptr;

/* A dealt board and a click on it that removes a group and leaves the game going. */
struct Position {
    ride::Board board;
    ride::CellViews views;
    std::int16_t columnLimit = 24;
    int click = 0;
};

std::vector<Position> dealtPositions(ride::RideGame& game, int count)
{
    std::vector<Position> found;
    std::mt19937 pick(11);
    while (static_cast<int>(found.size()) < count) {
        game.init();
        std::vector<int> cells;
        for (int k = 0; k < ride::CellCount; ++k) {
            ride::Board after = game.board;
            ride::CellViews views{};
            std::int16_t limit = game.Columnlimit;
            if (ride::removeGroup(after, k).count == 0)
                continue;
            ride::collapse(after, limit, views);
            if (ride::endCheck(after) == ride::EndCheck::MoveExists)
                cells.push_back(k);
        }
        if (!cells.empty())
            found.push_back({game.board, game.Image1, game.Columnlimit, cells[pick() % cells.size()]});
    }
    return found;
}

void put(ride::RideGame& game, const Position& position)
{
    game.board = position.board;
    game.Image1 = position.views;
    game.Columnlimit = position.columnLimit;
}

/* From the mouse press on the cell's view to the end of the board's next paint. */
void RideWindowClickToRepaint(benchmark::State& state)
{
    Fixture& f = *shared;
    static const std::vector<Position> positions = dealtPositions(f.window.game(), 64);
    std::vector<double> times;
    std::size_t next = 0;
    for (auto _ : state) {
        const Position& position = positions[next++ % positions.size()];
        put(f.window.game(), position);
        // The screen shows the board before the click, as it would in play; the window repaints
        // only what changed on screen.
        f.window.board()->repaint();
        QCoreApplication::processEvents();
        const int paints = f.counter.paints;
        const QPoint point = ride::qt::BoardView::viewRect(position.click).center();

        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(f.window.board(), Qt::LeftButton, {}, point);
        while (f.counter.paints == paints)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();

        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    state.counters["median_ms"] = median(times) * 1e3;
}
BENCHMARK(RideWindowClickToRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

/* The share of the paint: one paint of the whole board (background and 520 cell pictures). */
void RideWindowBoardPaint(benchmark::State& state)
{
    Fixture& f = *shared;
    f.window.game().init();
    for (auto _ : state)
        f.window.board()->repaint();
}
BENCHMARK(RideWindowBoardPaint)->Unit(benchmark::kMillisecond);

/* From a pointer move onto a cell of the largest group of a full board (or off it again, onto a
   lone cell) to the end of the board's paint that shows the new preview. Argument 0: a dealt
   board of nine colours; 1: a board of one colour, all 520 cells one group. */
void RideWindowPointerMoveToPreview(benchmark::State& state)
{
    Fixture& f = *shared;
    ride::RideGame& game = f.window.game();
    game.init();
    if (state.range(0) == 1) {
        game.board.Ridecells.fill(game.board.Ridecells[0]);
        for (auto& view : game.Image1)
            view.picture = game.Image1[0].picture;
    }
    // The largest group, and a cell that previews nothing (or, on one colour, a point off the board).
    int largest = 0;
    int best = -1;
    int lone = -1;
    for (int k = 0; k < ride::CellCount; ++k) {
        const int count = ride::previewMove(game.board, k, 9).group.count;
        if (count > best) {
            best = count;
            largest = k;
        }
        if (count == 0 && lone < 0)
            lone = k;
    }
    const QPoint onGroup = ride::qt::BoardView::viewRect(largest).center();
    const QPoint away = lone >= 0 ? ride::qt::BoardView::viewRect(lone).center() : QPoint(2, 2);
    f.window.board()->repaint();
    QTest::mouseMove(f.window.board(), away);
    QCoreApplication::processEvents();

    std::vector<double> times;
    bool toGroup = true;
    for (auto _ : state) {
        const int paints = f.counter.paints;
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseMove(f.window.board(), toGroup ? onGroup : away);
        while (f.counter.paints == paints)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const auto end = std::chrono::steady_clock::now();
        toGroup = !toGroup;

        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        times.push_back(seconds);
    }
    if (f.window.board()->overlay().group.empty() != toGroup)
        state.SkipWithError("the preview did not follow the pointer");
    state.counters["group_cells"] = best;
    state.counters["median_ms"] = median(times) * 1e3;
    QTest::mouseMove(f.window.board(), away);
}
BENCHMARK(RideWindowPointerMoveToPreview)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/* Start pressed: the rules deal 520 cells (pictures looked up, not decoded again), then one repaint. */
void RideWindowNewGame(benchmark::State& state)
{
    Fixture& f = *shared;
    auto* start = f.window.findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        start->click();
        f.window.board()->repaint();
    }
}
BENCHMARK(RideWindowNewGame)->Unit(benchmark::kMicrosecond);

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
