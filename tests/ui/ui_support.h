// Shared set-up of the window tests: offscreen platform, the build folder as program folder.
#pragma once

#include "media/silent_audio.h"
#include "shell/qt/qt_platform.h"

#include <QApplication>
#include <QDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace prismvale::testing {

/* The real services over the build folder, with silent sound. */
inline std::unique_ptr<qt::QtPlatform> makePlatform()
{
    return std::make_unique<qt::QtPlatform>(PRISMVALE_DATA_DIR, std::make_unique<media::SilentAudio>());
}

/* Folder for screenshots the tests leave behind. */
inline QString artifactPath(const QString& file)
{
    const QString folder = QStringLiteral(PRISMVALE_DATA_DIR "/ui-artifacts");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + file;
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
