// The system calls under the score files, as one interface: the real ones, or a disk that loses its power in a test.
#include "platform/file_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace prismvale {

namespace {

// Passes file operations straight to the operating system through an interface, so that callers
// can be given another implementation. The object holds no state: descriptors, offsets and errno
// stay with the caller and the kernel, and nothing is retried here.
class SystemFileCalls final : public FileCalls {
public:
    // The leading :: matters: a plain open would find this member again and recurse without end.
    // The mode counts only when the flags can create a file.
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    int close(int fd) override { return ::close(fd); }
    ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) override
    {
        // May return fewer bytes than count: 100 asked at offset 0 of a 60-byte file gives 60.
        return ::pread(fd, buffer, count, offset);
    }
    ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override
    {
        return ::pwrite(fd, buffer, count, offset);
    }
    int fstat(int fd, struct stat* info) override { return ::fstat(fd, info); }
    int stat(const char* path, struct stat* info) override { return ::stat(path, info); }
    int lstat(const char* path, struct stat* info) override { return ::lstat(path, info); }
    ssize_t readlink(const char* path, char* buffer, std::size_t size) override
    {
        // Adds no terminating zero; the result is the length.
        return ::readlink(path, buffer, size);
    }
    int fsync(int fd) override { return ::fsync(fd); }
    int ftruncate(int fd, off_t length) override { return ::ftruncate(fd, length); }
    int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    int fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
    int rename(const char* from, const char* to) override { return std::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
    int flock(int fd, int operation) override { return ::flock(fd, operation); }
};

}  // namespace

FileCalls& systemFileCalls()
{
    // Built on the first call, once even if threads race, so the reference stays valid until
    // static destruction at exit.
    static SystemFileCalls calls;
    return calls;
}

}  // namespace prismvale
