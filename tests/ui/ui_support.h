// Shared set-up of the window tests: offscreen platform, the build folder as program folder.
#pragma once

#include "game/blocks/blocks_game.h"
#include "game/ride/qt/ride_window.h"
#include "media/silent_audio.h"
#include "ride_fixtures.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace prismvale::testing {

/* The real services over the build folder, with silent sound. */
inline std::unique_ptr<qt::QtPlatform> makePlatform()
{
    return std::make_unique<qt::QtPlatform>(PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>());
}

/* Makes `folder` a program folder of its own (for a high-score file of the test's own) with the
   pictures of the Blocks cells; false when one cannot be copied. */
inline bool copyBlocksPictures(const QString& folder)
{
    for (int code = 1; code <= blocks::ColourCount; ++code) {
        const QString name = QString::fromLatin1(blocks::pictureFile(code).substr(1));
        if (!QFile::copy(QStringLiteral(PRISMVALE_DATA_DIR "/") + name, folder + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

/* Folder for screenshots the tests leave behind. */
inline QString artifactPath(const QString& file)
{
    const QString folder = QStringLiteral(PRISMVALE_DATA_DIR "/ui-artifacts");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + file;
}

/* Answers the modal windows as they open, polling every 10 ms; `answer` gets each new one once. An
   answer that closes a window must be queued: the next window may open inside its closing. */
class ModalAnswerer final : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            // A window under a box that just closed is active again for a moment: it was answered.
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && std::find(seen_.begin(), seen_.end(), modal) == seen_.end()) {
                seen_.emplace_back(modal);
                answer_(modal);
            }
        });
        timer_.start(10);
    }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    std::vector<QPointer<QWidget>> seen_;
};

/* Puts `rows` (written as in ride_fixtures.h) on the board of `window`, each present cell's view
   showing the picture of its colour, the rest empty, and paints the board. */
inline void putRideBoard(ride::qt::RideWindow& window, qt::QtPictures& pictures, const std::vector<std::string>& rows)
{
    ride::RideGame& game = window.game();
    game.board = ride::fixtures::boardOf(rows);
    for (std::size_t i = 0; i < static_cast<std::size_t>(ride::CellCount); ++i) {
        const bool present = game.board.present[i];
        game.Image1[i] = View{present, present ? pictures.load(ride::pictureFile(game.board.Ridecells[i])) : NoPicture};
    }
    window.board()->repaint();
}

}  // namespace prismvale::testing

/* A test main that runs offscreen even when ctest's environment does not say so. */
#define PRISMVALE_UI_TEST_MAIN(TestClass)                     \
    int main(int argc, char** argv)                           \
    {                                                         \
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))    \
            qputenv("QT_QPA_PLATFORM", "offscreen");          \
        QApplication app(argc, argv);                         \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
