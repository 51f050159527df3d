// Fuzz target: a picture file as the game loads it (bitmap, GIF, icon): the checks, Qt's image readers, the pixmap.
#include "platform/picture_check.h"
#include "platform/qt/qt_platform.h"

#include <QCursor>
#include <QGuiApplication>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication application(*argc, *argv);
    // The pictures are read from a folder of this run's own, as from the data folder; in memory
    // where there is such a file system, since a file rewritten on a disk waits for the disk.
    const std::filesystem::path memory("/dev/shm");
    const std::filesystem::path base = std::filesystem::is_directory(memory) ? memory
                                                                             : std::filesystem::temp_directory_path();
    folder = (base / ("prismvale-picture-fuzzer-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder);
    std::atexit([] { std::filesystem::remove_all(folder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The name tells the format in the game's folder; the readers go by the bytes.
    static const char* const names[] = {"Black.bmp", "Backgr.gif", "Hand.ico"};
    const char* name = names[size % 3];
    {
        std::ofstream file(folder + "/" + name, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const bool checked = prismvale::pictureProblem({data, size}).empty();
    prismvale::qt::QtPictures pictures(folder);
    const prismvale::PictureId id = pictures.load(name);
    if (id != prismvale::NoPicture) {
        if (!checked) {
            std::fprintf(stderr, "broken: a picture the checks refuse was loaded\n");
            std::abort();
        }
        // An icon becomes the board's mouse cursor.
        const QPixmap& pixmap = pictures.pixmap(id);
        const QCursor cursor(pixmap, 0, 0);
        if (pixmap.isNull() || cursor.shape() != Qt::BitmapCursor) {
            std::fprintf(stderr, "broken: a loaded picture without a pixmap or cursor\n");
            std::abort();
        }
    }
    return 0;
}
