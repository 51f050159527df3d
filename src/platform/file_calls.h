// The system calls under the score files, as one interface: the real ones, or a disk that loses its power in a test.
#pragma once

#include <cstddef>
#include <sys/stat.h>
#include <sys/types.h>

namespace prismvale {

/* Each call does what the POSIX call of its name does: on failure it returns -1 and sets errno. */
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual int close(int fd) = 0;
    virtual ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) = 0;
    virtual ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) = 0;
    virtual int fstat(int fd, struct stat* info) = 0;
    virtual int stat(const char* path, struct stat* info) = 0;
    virtual int lstat(const char* path, struct stat* info) = 0;
    virtual ssize_t readlink(const char* path, char* buffer, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int ftruncate(int fd, off_t length) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    /* flock(2): a lock of the open file, shared by its copies of the descriptor, let go on close. */
    virtual int flock(int fd, int operation) = 0;
};

/* The calls of the running system. */
FileCalls& systemFileCalls();

}  // namespace prismvale
