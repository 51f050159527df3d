// Reading a file that must be an ordinary file of bounded size, without ever blocking.
#include "shell/regular_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prismvale {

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
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return "it is a folder, not a file";
    if (!S_ISREG(info.st_mode))
        return "it is not an ordinary file";
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    std::vector<std::uint8_t> read(size < limit ? size : limit);
    std::size_t done = 0;
    while (done < read.size()) {
        const ssize_t got = ::read(fd, read.data() + done, read.size() - done);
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

}  // namespace prismvale
