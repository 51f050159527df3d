// The game's files on disk: data files read from the data folder, high-score files in the score folder.
#include "shell/disk_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace prismvale {

namespace {

std::string lastError()
{
    return errno != 0 ? std::string(std::strerror(errno)) : std::string("input/output error");
}

/* Opens the file for reading and writing, creating it empty when it is missing, never truncating. */
std::string openReadWrite(const std::string& path, std::fstream& file)
{
    errno = 0;
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    if (file.is_open())
        return {};
    {
        errno = 0;
        std::ofstream create(path, std::ios::out | std::ios::binary | std::ios::app);
        if (!create.is_open())
            return lastError();
    }
    errno = 0;
    file.open(path, std::ios::in | std::ios::out | std::ios::binary);
    return file.is_open() ? std::string() : lastError();
}

/* Everything from the current position to the end; "" or the reason of the failure. */
std::string readAll(std::istream& file, std::vector<std::uint8_t>& bytes)
{
    errno = 0;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return file.bad() ? lastError() : std::string();
}

/* Puts `content` back as the whole file after a write that failed part of the way. */
void restore(const std::string& path, const std::vector<std::uint8_t>& content)
{
    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        if (!file.is_open())
            return;
        file.write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    }
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) > content.size())
        std::filesystem::resize_file(path, content.size(), ignored);
}

}  // namespace

std::string DiskFiles::scoreFolderReady() const
{
    if (scoreFolder_.empty())
        return "there is no folder for it: neither XDG_DATA_HOME nor HOME names one";
    if (!createScoreFolder_)
        return {};
    // Each missing folder on the way is made for the player alone, as the XDG rules ask.
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(scoreFolder_)) {
        made /= part;
        std::error_code error;
        const auto status = std::filesystem::status(made, error);
        if (std::filesystem::is_directory(status))
            continue;
        if (std::filesystem::exists(status))
            return "\"" + made.string() + "\" is not a folder";
        errno = 0;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return "the folder \"" + made.string() + "\" cannot be made: " + lastError();
    }
    return {};
}

std::string DiskFiles::readBinary(std::string_view name, std::vector<std::uint8_t>& bytes)
{
    if (std::string error = scoreFolderReady(); !error.empty())
        return error;
    const std::string path = dataPath(scoreFolder_, name);
    std::fstream file;
    std::string error = openReadWrite(path, file);
    if (error.empty())
        return readAll(file, bytes);
    // A file that may be read but not written still reads.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) {
        std::ifstream readOnly(path, std::ios::binary);
        if (readOnly.is_open())
            return readAll(readOnly, bytes);
    }
    return error;
}

std::string DiskFiles::writeBinary(std::string_view name, std::span<const std::uint8_t> bytes)
{
    if (std::string error = scoreFolderReady(); !error.empty())
        return error;
    const std::string path = dataPath(scoreFolder_, name);
    std::fstream file;
    if (std::string error = openReadWrite(path, file); !error.empty())
        return error;
    std::vector<std::uint8_t> before;
    if (std::string error = readAll(file, before); !error.empty())
        return error;
    file.clear();
    file.seekp(0);
    errno = 0;
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    if (file.good()) {
        file.close();
        if (!file.fail())
            return {};
    }
    const std::string error = lastError();
    file = std::fstream();
    // The file keeps what it held: a disk that filled up half-way must not leave half a table.
    restore(path, before);
    return error;
}

}  // namespace prismvale
