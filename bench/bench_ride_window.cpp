// Speed of the Vuz Ezer window offscreen, sound off: a click on a cell of a group until the board
// has been repainted, one paint of the board, and Start until the new board is repainted.
#include "game/ride/qt/ride_window.h"
#include "media/silent_audio.h"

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

/* Counts the paints of a widget. */
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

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

double median(std::vector<double> times)
{
    if (times.empty())
        return 0;
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    return times[times.size() / 2];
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
