// The game's files on disk: data files read from the data folder, high-score files in the score folder.
#include "platform/disk_files.h"

#include "platform/regular_file.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace prismvale {

namespace {

/* Closes a descriptor when it goes out of scope. */
class Descriptor {
public:
    explicit Descriptor(FileCalls& calls, int fd = -1) : fd(fd), calls_(calls) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            calls_.close(fd);
    }
    /* Closes it now; true when the close reported no error. */
    bool close()
    {
        const int open = fd;
        fd = -1;
        return calls_.close(open) == 0;
    }

    int fd = -1;

private:
    FileCalls& calls_;
};

std::string errorText(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

/* Whatever stands at `path` when it is no regular file: a reason, else "". A missing file is fine. */
std::string checkKind(FileCalls& calls, const std::string& path)
{
    struct stat info {};
    if (calls.stat(path.c_str(), &info) != 0)
        return {};
    return S_ISREG(info.st_mode) ? std::string() : notARegularFile(S_ISDIR(info.st_mode));
}

/* Opens `path` for reading and writing, creating it when missing, never truncating and never
   waiting (a FIFO put in its place meanwhile is caught by the caller's fstat). */
FileResult openReadWrite(FileCalls& calls, const std::string& path, Descriptor& file)
{
    if (std::string reason = checkKind(calls, path); !reason.empty())
        return {FileFailure::CannotRead, std::move(reason)};
    file.fd = calls.open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (file.fd >= 0)
        return {};
    const int error = errno;
    struct stat info {};
    if (calls.stat(path.c_str(), &info) != 0 && errno == ENOENT)
        return {FileFailure::CannotCreate, errorText(error)};
    if (error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY)
        return {FileFailure::CannotWrite, errorText(error)};
    return {FileFailure::CannotRead, errorText(error)};
}

/* Writes all of `bytes` at `offset`; "" or the reason. */
std::string writeAt(FileCalls& calls, int fd, std::span<const std::uint8_t> bytes, off_t offset)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = calls.pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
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

/* Copies the bytes of `from` between `offset` and `end` to the same place in `to`; "" or the reason. */
std::string copyRange(FileCalls& calls, int from, int to, off_t offset, off_t end)
{
    if (offset >= end)
        return {};
    std::vector<std::uint8_t> buffer(std::size_t{64} << 10);
    while (offset < end) {
        const auto want = static_cast<std::size_t>(std::min<off_t>(end - offset, static_cast<off_t>(buffer.size())));
        const ssize_t got = calls.pread(from, buffer.data(), want, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return errorText(got < 0 ? errno : EIO);
        if (std::string error = writeAt(calls, to, std::span(buffer.data(), static_cast<std::size_t>(got)), offset);
            !error.empty())
            return error;
        offset += got;
    }
    return {};
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

/* The file that `path` names once every symbolic link on the way is followed; nothing for a loop. */
std::optional<std::string> followLinks(FileCalls& calls, std::string path)
{
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (calls.lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        std::string target(PATH_MAX, '\0');
        const ssize_t length = calls.readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size())
            return std::nullopt;
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : folderOf(path) + "/" + target;
    }
    return std::nullopt;
}

/* The longest score file that is copied into its replacement; the longest table is under 1 MiB. */
constexpr off_t LongestCopy = off_t{4} << 20;

/* A name no other write of this or another copy of the game uses at the same moment. */
std::string uniqueSuffix()
{
    static std::atomic<unsigned> count{0};
    static const unsigned seed = std::random_device{}();
    char text[32];
    std::snprintf(text, sizeof text, "%x%x-%x", seed, static_cast<unsigned>(::getpid()), count++);
    return text;
}

/* Puts `bytes` over the first bytes of the open score file `fd` (at `path`, described by `info`)
   through a new file beside it that takes the rest of the old content and its permission bits, is
   flushed to the disk and renamed over it. Nothing when that cannot be done, before anything
   changed: the folder takes no new file, the new file cannot get the old one's owner, or a
   write fails (a full disk may still take the table over the old one in place), or the file is
   longer than LongestCopy. */
std::optional<FileResult> replaceFile(FileCalls& calls, const std::string& path, int fd, const struct stat& info,
                                      std::span<const std::uint8_t> bytes)
{
    // A file with more than one name would keep the old table under the others. A file far
    // longer than any table is written in place rather than copied.
    if (info.st_nlink > 1 || info.st_size > LongestCopy)
        return std::nullopt;
    const std::optional<std::string> target = followLinks(calls, path);
    if (!target)
        return std::nullopt;
    const std::string folder = folderOf(*target);
    const mode_t bits = info.st_mode & 07777;
    std::string temporary;
    Descriptor file(calls);
    for (int attempt = 0; attempt < 8 && file.fd < 0; ++attempt) {
        temporary = folder + "/." + target->substr(target->rfind('/') + 1) + ".new-" + uniqueSuffix();
        file.fd = calls.open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, bits);
        if (file.fd < 0 && errno != EEXIST)
            return std::nullopt;
    }
    if (file.fd < 0)
        return std::nullopt;
    struct stat made {};
    bool ready = calls.fstat(file.fd, &made) == 0;
    if (ready && (made.st_uid != info.st_uid || made.st_gid != info.st_gid))
        ready = calls.fchown(file.fd, info.st_uid, info.st_gid) == 0;
    // The bits the file was made with passed through the umask; these are the old file's own.
    ready = ready && calls.fchmod(file.fd, bits) == 0 && writeAt(calls, file.fd, bytes, 0).empty()
            && copyRange(calls, fd, file.fd, static_cast<off_t>(bytes.size()), info.st_size).empty()
            && calls.fsync(file.fd) == 0;
    ready = file.close() && ready;
    if (!ready || calls.rename(temporary.c_str(), target->c_str()) != 0) {
        calls.unlink(temporary.c_str());
        return std::nullopt;
    }
    // The rename reaches the disk with its folder. When that fails the new table is in place but
    // may not outlive a crash: the player is told. A folder that may not be opened cannot be
    // flushed at all, as on many systems; that is no failure of this write.
    const Descriptor folderFd(calls, calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (folderFd.fd < 0 && errno != EACCES && errno != EPERM)
        return FileResult{FileFailure::CannotWrite, errorText(errno)};
    if (folderFd.fd >= 0 && calls.fsync(folderFd.fd) != 0 && errno != EINVAL)
        return FileResult{FileFailure::CannotWrite, errorText(errno)};
    return FileResult{};
}

/* Puts `bytes` over the first bytes of the open file `fd` in place; a write that fails part of the
   way puts the old bytes back, and the length the file had. Closes the file. */
FileResult writeInPlace(FileCalls& calls, Descriptor& file, const struct stat& info, std::span<const std::uint8_t> bytes)
{
    // Only the bytes this write replaces are kept aside: a disk that fills up half-way must not
    // leave half a table.
    std::vector<std::uint8_t> before;
    if (std::string error = readRegularFd(calls, file.fd, bytes.size(), before); !error.empty())
        return {FileFailure::CannotWrite, std::move(error)};
    std::string error = writeAt(calls, file.fd, bytes, 0);
    if (error.empty() && calls.fsync(file.fd) != 0)
        error = errorText(errno);
    if (error.empty())
        return file.close() ? FileResult{} : FileResult{FileFailure::CannotWrite, errorText(errno)};
    // The old bytes go back, and the length the file had.
    if (writeAt(calls, file.fd, before, 0).empty() && info.st_size < static_cast<off_t>(bytes.size())
        && calls.ftruncate(file.fd, info.st_size) != 0) {
        return {FileFailure::CannotWrite, error + "; the file could not be put back to its length"};
    }
    return {FileFailure::CannotWrite, error};
}

/* How taking the lock of a score file ended. */
enum class Lock { Held, Busy, Unsupported };

/* Takes the exclusive lock of `fd`, waiting until `giveUp` at most. */
Lock lockUntil(FileCalls& calls, int fd, std::chrono::steady_clock::time_point giveUp)
{
    for (;;) {
        if (calls.flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Lock::Held;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return Lock::Unsupported; /* a file system without locks: the write goes on unlocked */
        if (std::chrono::steady_clock::now() >= giveUp)
            return Lock::Busy;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

/* True when `path` still names the open file `fd`: another copy may have replaced it meanwhile. */
bool stillNamed(FileCalls& calls, int fd, const std::string& path)
{
    struct stat open {};
    struct stat named {};
    return calls.fstat(fd, &open) == 0 && calls.stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
           && open.st_ino == named.st_ino;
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
    Descriptor file(calls_);
    FileResult opened = openReadWrite(calls_, path, file);
    if (opened.failure == FileFailure::CannotWrite) {
        // A file that may be read but not written still reads; the caller is told it cannot be saved.
        const Descriptor readOnly(calls_, calls_.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0));
        if (readOnly.fd < 0)
            return {FileFailure::CannotRead, errorText(errno)};
        const std::string error = readWantedFd(calls_, readOnly.fd, wanted, bytes);
        return error.empty() ? opened : FileResult{FileFailure::CannotRead, error};
    }
    if (!opened.ok())
        return opened;
    if (std::string error = readWantedFd(calls_, file.fd, wanted, bytes); !error.empty())
        return {FileFailure::CannotRead, std::move(error)};
    return {};
}

FileResult DiskFiles::writeBinary(std::string_view name, std::span<const std::uint8_t> bytes)
{
    FileResult result = updateBinary(
        name, [](std::span<const std::uint8_t>) { return std::size_t{0}; },
        [&](std::span<const std::uint8_t>) { return std::vector<std::uint8_t>(bytes.begin(), bytes.end()); });
    if (result.failure == FileFailure::CannotRead)
        result.failure = FileFailure::CannotWrite;
    return result;
}

FileResult DiskFiles::updateBinary(std::string_view name, const BytesWanted& wanted, const BytesChange& change)
{
    if (std::string error = scoreFolderReady(); !error.empty())
        return {FileFailure::CannotCreate, std::move(error)};
    const std::string path = dataPath(scoreFolder_, name);
    const auto giveUp = std::chrono::steady_clock::now() + LockWait;
    for (;;) {
        Descriptor file(calls_);
        if (FileResult opened = openReadWrite(calls_, path, file); !opened.ok())
            return opened;
        const Lock lock = lockUntil(calls_, file.fd, giveUp);
        if (lock == Lock::Busy)
            return {FileFailure::CannotWrite, "another copy of the game is saving a result in it"};
        // The file locked may have been replaced by another copy's new table while this one waited.
        if (lock == Lock::Held && !stillNamed(calls_, file.fd, path) && std::chrono::steady_clock::now() < giveUp)
            continue;
        struct stat info {};
        if (calls_.fstat(file.fd, &info) != 0)
            return {FileFailure::CannotRead, errorText(errno)};
        if (!S_ISREG(info.st_mode))
            return {FileFailure::CannotRead, notARegularFile(S_ISDIR(info.st_mode))};
        std::vector<std::uint8_t> bytes;
        if (std::string error = readWantedFd(calls_, file.fd, wanted, bytes); !error.empty())
            return {FileFailure::CannotRead, std::move(error)};
        const std::optional<std::vector<std::uint8_t>> changed = change(bytes);
        if (!changed)
            return {};
        if (std::optional<FileResult> replaced = replaceFile(calls_, path, file.fd, info, *changed))
            return *replaced;
        return writeInPlace(calls_, file, info, *changed);
    }
}

}  // namespace prismvale
