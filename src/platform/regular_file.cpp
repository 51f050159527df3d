// Reading a file that must be an ordinary file of bounded size, without ever blocking.
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prismvale {

// Checks the file's type on its open descriptor, not on its path, so the check and the reads that
// follow concern the same file. The path version opens a descriptor, hands it to readRegularFd and
// closes it on return; openRegularFile leaves it open, ready for readExactlyAt. Reads go by
// offset, start again after EINTR and carry on after a short count. The functions that fill a
// vector replace its contents only on success.
std::string readRegularFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    // Non-blocking, so that opening a FIFO never waits for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::strerror(errno);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    return readRegularFd(systemFileCalls(), fd, limit, bytes);
}

// `size` is set only on success; with -1 it keeps its old value and no descriptor stays open.
int openRegularFile(const std::string& path, std::uint64_t& size)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        size = static_cast<std::uint64_t>(info.st_size);
        return fd;
    }
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool readExactlyAt(int fd, std::uint64_t offset, std::span<std::uint8_t> out)
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before `out` was full; what was read so far stays in `out`.
        if (got <= 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::string notARegularFile(bool folder)
{
    return folder ? std::strerror(EISDIR) : "it is not an ordinary file";
}

std::string readRegularFd(FileCalls& calls, int fd, std::size_t limit, std::vector<std::uint8_t>& bytes)
{
    struct stat info {};
    if (calls.fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return notARegularFile(S_ISDIR(info.st_mode));
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    // The smaller of length and limit: 10000 bytes with a limit of 4096 give 4096. Bytes appended
    // after the fstat are not read.
    std::vector<std::uint8_t> read(size < limit ? size : limit);
    std::size_t done = 0;
    while (done < read.size()) {
        const ssize_t got = calls.pread(fd, read.data() + done, read.size() - done, static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::strerror(errno);
        }
        if (got == 0)
            break; /* the file shrank meanwhile */
        done += static_cast<std::size_t>(got);
    }
    read.resize(done);
    bytes = std::move(read);
    return {};
}

std::string readWantedFd(FileCalls& calls, int fd,
                         const std::function<std::size_t(std::span<const std::uint8_t>)>& wanted,
                         std::vector<std::uint8_t>& bytes, std::size_t step)
{
    struct stat info {};
    if (calls.fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (!S_ISREG(info.st_mode))
        return notARegularFile(S_ISDIR(info.st_mode));
    std::vector<std::uint8_t> read;
    // The first call passes an empty span, which `wanted` must accept; an answer of 0 succeeds
    // with nothing read.
    std::size_t need = wanted(read);
    bool ended = false;
    while (read.size() < need && !ended) {
        // Each step reads on from where the last one ended.
        const std::size_t done = read.size();
        // With a step of 4096, a need of 10 reads up to 4096 bytes; if the need then becomes 6000,
        // the next round reads up to 8192.
        read.resize(std::max(need, done + step));
        std::size_t filled = done;
        while (filled < read.size()) {
            const ssize_t got = calls.pread(fd, read.data() + filled, read.size() - filled, static_cast<off_t>(filled));
            if (got < 0) {
                if (errno == EINTR)
                    continue;
                return std::strerror(errno);
            }
            if (got == 0) {
                ended = true;
                break;
            }
            filled += static_cast<std::size_t>(got);
        }
        read.resize(filled);
        // A later, smaller answer does not lower the need.
        need = std::max(need, wanted(read));
    }
    // Drops what the last step read beyond the need.
    if (read.size() > need)
        read.resize(need);
    bytes = std::move(read);
    return {};
}

}  // namespace prismvale
