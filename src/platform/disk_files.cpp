// The game's files on disk: data files read from the data folder, high-score files in the score folder.
#include "platform/disk_files.h"

#include "platform/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace prismvale {

namespace {

/* Closes a descriptor when it goes out of scope. */
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

std::string errorText(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

/* Whatever stands at `path` when it is no regular file: a reason, else "". A missing file is fine. */
std::string checkKind(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return S_ISREG(info.st_mode) ? std::string() : notARegularFile(S_ISDIR(info.st_mode));
}

/* Opens `path` for reading and writing, creating it when missing, never truncating and never
   waiting (a FIFO put in its place meanwhile is caught by the caller's fstat). */
FileResult openReadWrite(const std::string& path, Descriptor& file)
{
    if (std::string reason = checkKind(path); !reason.empty())
        return {FileFailure::CannotRead, std::move(reason)};
    file.fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (file.fd >= 0)
        return {};
    const int error = errno;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 && errno == ENOENT)
        return {FileFailure::CannotCreate, errorText(error)};
    if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY)
        return {FileFailure::CannotWrite, errorText(error)};
    return {FileFailure::CannotRead, errorText(error)};
}

/* Writes all of `bytes` at `offset`; "" or the reason. */
std::string writeAt(int fd, std::span<const std::uint8_t> bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errorText(errno);
        }
        if (put == 0)
            return errorText(EIO);
        done += static_cast<std::size_t>(put);
    }
    return {};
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
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return "the folder \"" + made.string() + "\" cannot be made: " + errorText(errno);
    }
    return {};
}

FileResult DiskFiles::readBinary(std::string_view name, const BytesWanted& wanted, std::vector<std::uint8_t>& bytes)
{
    if (std::string error = scoreFolderReady(); !error.empty())
        return {FileFailure::CannotCreate, std::move(error)};
    const std::string path = dataPath(scoreFolder_, name);
    Descriptor file;
    FileResult opened = openReadWrite(path, file);
    if (opened.failure == FileFailure::CannotWrite) {
        // A file that may be read but not written still reads; the caller is told it cannot be saved.
        const Descriptor readOnly(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (readOnly.fd < 0)
            return {FileFailure::CannotRead, errorText(errno)};
        const std::string error = readWantedFd(readOnly.fd, wanted, bytes);
        return error.empty() ? opened : FileResult{FileFailure::CannotRead, error};
    }
    if (!opened.ok())
        return opened;
    if (std::string error = readWantedFd(file.fd, wanted, bytes); !error.empty())
        return {FileFailure::CannotRead, std::move(error)};
    return {};
}

FileResult DiskFiles::writeBinary(std::string_view name, std::span<const std::uint8_t> bytes)
{
    if (std::string error = scoreFolderReady(); !error.empty())
        return {FileFailure::CannotCreate, std::move(error)};
    const std::string path = dataPath(scoreFolder_, name);
    Descriptor file;
    if (FileResult opened = openReadWrite(path, file); !opened.ok()) {
        if (opened.failure == FileFailure::CannotRead)
            opened.failure = FileFailure::CannotWrite;
        return opened;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return {FileFailure::CannotWrite, errorText(errno)};
    if (!S_ISREG(info.st_mode))
        return {FileFailure::CannotWrite, notARegularFile(S_ISDIR(info.st_mode))};
    // Only the bytes this write replaces are kept aside: a disk that fills up half-way must not
    // leave half a table.
    std::vector<std::uint8_t> before;
    if (std::string error = readRegularFd(file.fd, bytes.size(), before); !error.empty())
        return {FileFailure::CannotWrite, std::move(error)};
    const std::string error = writeAt(file.fd, bytes, 0);
    if (error.empty()) {
        const int fd = file.fd;
        file.fd = -1;
        return ::close(fd) == 0 ? FileResult{} : FileResult{FileFailure::CannotWrite, errorText(errno)};
    }
    // The old bytes go back, and the length the file had.
    if (writeAt(file.fd, before, 0).empty() && info.st_size < static_cast<off_t>(bytes.size())
        && ::ftruncate(file.fd, info.st_size) != 0) {
        return {FileFailure::CannotWrite, error + "; the file could not be put back to its length"};
    }
    return {FileFailure::CannotWrite, error};
}

}  // namespace prismvale
