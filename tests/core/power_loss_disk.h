// A disk in memory under the score writer that loses its power at a chosen system call.
#pragma once

#include "platform/file_calls.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/file.h>
#include <vector>

namespace prismvale::testing {

/* One folder, FOLDER, of ordinary files. Every call is counted; the power goes after call number
   `powerLossAfter` (that call itself is made in full, or, with `cutShort`, a write there puts only
   half its bytes into the cache). From then on every call fails with EIO and changes nothing.

   What reaches the disk follows the rules a journaling file system keeps: the bytes of a file are
   on the disk once it was fsync'ed, the names of the folder once the folder was; whatever came
   after may be there in part. Each file's later writes reach the disk in order, each of them may
   be torn (half of it there), and the folder's changes reach it in order, each file and the folder
   independently of each other. `afterLoss()` lists every disk the power loss may have left. */
class PowerLossDisk final : public FileCalls {
public:
    static constexpr const char* Folder = "/disk";

    struct File {
        std::vector<std::uint8_t> bytes;
        mode_t mode = 0644;
        uid_t owner = 1000;
        gid_t group = 1000;
    };
    /* A folder as a restarted machine finds it: name -> content. */
    using Names = std::map<std::string, File>;

    PowerLossDisk() = default;
    /* The disk after a restart, with `names` on it and all of it flushed. */
    explicit PowerLossDisk(const Names& names)
    {
        for (const auto& [name, file] : names) {
            const int inode = nextInode_++;
            inodes_[inode] = {file, file.bytes, {}};
            names_[name] = inode;
        }
        flushedNames_ = names_;
    }

    std::optional<long> powerLossAfter; /* nothing: the power stays on */
    bool cutShort = false;
    bool folderTakesNoNewFile = false; /* a creation fails with EACCES */
    uid_t processOwner = 1000;         /* fchown to another owner fails with EPERM */
    std::optional<int> writeFailsWith; /* every write to a file made by the writer fails so */

    long calls() const { return calls_; }
    /* The numbers of the calls that were writes. */
    const std::vector<long>& writeCalls() const { return writeCalls_; }

    /* The content of `name` as the running system sees it. */
    std::optional<std::vector<std::uint8_t>> content(const std::string& name) const
    {
        const auto found = names_.find(name);
        if (found == names_.end())
            return std::nullopt;
        return inodes_.at(found->second).file.bytes;
    }
    /* The inode of `name`, 0 when there is none. */
    int inodeNumber(const std::string& name) const
    {
        const auto found = names_.find(name);
        return found == names_.end() ? 0 : found->second;
    }
    /* Every name in the folder. */
    std::vector<std::string> allNames() const
    {
        std::vector<std::string> names;
        for (const auto& [name, inode] : names_)
            names.push_back(name);
        return names;
    }

    /* Every disk the power loss may have left, each as its folder. */
    std::vector<Names> afterLoss() const
    {
        std::vector<Names> disks;
        std::vector<std::map<std::string, int>> folders{flushedNames_};
        folders.insert(folders.end(), pendingNames_.begin(), pendingNames_.end());
        for (const auto& folder : folders) {
            // Every choice of state for each file the folder names.
            std::vector<std::pair<std::string, std::vector<File>>> choices;
            for (const auto& [name, inode] : folder)
                choices.emplace_back(name, statesOf(inode));
            std::vector<std::size_t> pick(choices.size(), 0);
            for (;;) {
                Names names;
                for (std::size_t i = 0; i < choices.size(); ++i)
                    names[choices[i].first] = choices[i].second[pick[i]];
                disks.push_back(std::move(names));
                std::size_t i = 0;
                while (i < choices.size() && ++pick[i] == choices[i].second.size())
                    pick[i++] = 0;
                if (i == choices.size())
                    break;
            }
        }
        return disks;
    }

    int open(const char* path, int flags, mode_t mode) override
    {
        if (!step())
            return fail(EIO);
        const std::string full(path);
        if (full == Folder)
            return newFd(FolderInode);
        if ((flags & O_DIRECTORY) != 0)
            return fail(ENOTDIR);
        const std::optional<std::string> name = nameOf(full);
        if (!name)
            return fail(ENOENT);
        auto found = names_.find(*name);
        if (found != names_.end()) {
            if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0)
                return fail(EEXIST);
            return newFd(found->second);
        }
        if ((flags & O_CREAT) == 0)
            return fail(ENOENT);
        if (folderTakesNoNewFile)
            return fail(EACCES);
        const int inode = nextInode_++;
        inodes_[inode].file = {{}, mode & 0777 & ~0022u, processOwner, 1000};
        inodes_[inode].made = true;
        names_[*name] = inode;
        folderChanged();
        return newFd(inode);
    }
    int close(int fd) override
    {
        const bool known = fds_.erase(fd) == 1;
        if (!step())
            return fail(EIO);
        return known ? 0 : fail(EBADF);
    }
    ssize_t pread(int fd, void* buffer, std::size_t count, off_t offset) override
    {
        if (!step())
            return fail(EIO);
        const auto& bytes = inodeOf(fd).file.bytes;
        if (static_cast<std::size_t>(offset) >= bytes.size())
            return 0;
        const std::size_t got = std::min(count, bytes.size() - static_cast<std::size_t>(offset));
        std::copy_n(bytes.begin() + offset, got, static_cast<std::uint8_t*>(buffer));
        return static_cast<ssize_t>(got);
    }
    ssize_t pwrite(int fd, const void* buffer, std::size_t count, off_t offset) override
    {
        const bool tear = cutShort && powerLossAfter && calls_ + 1 == *powerLossAfter;
        if (!step())
            return fail(EIO);
        writeCalls_.push_back(calls_);
        Inode& inode = inodeOf(fd);
        if (writeFailsWith && inode.made)
            return fail(*writeFailsWith);
        const auto* from = static_cast<const std::uint8_t*>(buffer);
        if (tear) {
            // The power goes half-way through this write.
            put(inode, std::vector<std::uint8_t>(from, from + count / 2), offset);
            lost_ = true;
            return fail(EIO);
        }
        put(inode, std::vector<std::uint8_t>(from, from + count), offset);
        return static_cast<ssize_t>(count);
    }
    int fstat(int fd, struct stat* info) override
    {
        if (!step())
            return fail(EIO);
        describe(fds_.at(fd), info);
        return 0;
    }
    int stat(const char* path, struct stat* info) override { return lstat(path, info); }
    int lstat(const char* path, struct stat* info) override
    {
        if (!step())
            return fail(EIO);
        const std::string full(path);
        if (full == Folder) {
            describe(FolderInode, info);
            return 0;
        }
        const std::optional<std::string> name = nameOf(full);
        if (!name || !names_.contains(*name))
            return fail(ENOENT);
        describe(names_.at(*name), info);
        return 0;
    }
    ssize_t readlink(const char*, char*, std::size_t) override { return step() ? fail(EINVAL) : fail(EIO); }
    int fsync(int fd) override
    {
        if (!step())
            return fail(EIO);
        if (fds_.at(fd) == FolderInode) {
            flushedNames_ = names_;
            pendingNames_.clear();
            return 0;
        }
        Inode& inode = inodeOf(fd);
        inode.flushed = inode.file.bytes;
        inode.pending.clear();
        return 0;
    }
    int ftruncate(int fd, off_t length) override
    {
        if (!step())
            return fail(EIO);
        Inode& inode = inodeOf(fd);
        inode.file.bytes.resize(static_cast<std::size_t>(length));
        inode.pending.push_back(inode.file.bytes);
        return 0;
    }
    int fchmod(int fd, mode_t mode) override
    {
        if (!step())
            return fail(EIO);
        inodeOf(fd).file.mode = mode & 07777;
        return 0;
    }
    int fchown(int fd, uid_t owner, gid_t group) override
    {
        if (!step())
            return fail(EIO);
        if (owner != processOwner && processOwner != 0)
            return fail(EPERM);
        inodeOf(fd).file.owner = owner;
        inodeOf(fd).file.group = group;
        return 0;
    }
    int rename(const char* from, const char* to) override
    {
        if (!step())
            return fail(EIO);
        const std::optional<std::string> source = nameOf(from);
        const std::optional<std::string> target = nameOf(to);
        if (!source || !target || !names_.contains(*source))
            return fail(ENOENT);
        names_[*target] = names_.at(*source);
        names_.erase(*source);
        folderChanged();
        return 0;
    }
    int unlink(const char* path) override
    {
        if (!step())
            return fail(EIO);
        const std::optional<std::string> name = nameOf(path);
        if (!name || names_.erase(*name) == 0)
            return fail(ENOENT);
        folderChanged();
        return 0;
    }
    int flock(int, int) override { return step() ? 0 : fail(EIO); }

private:
    static constexpr int FolderInode = 0;

    struct Inode {
        File file;                                      /* as the running system sees it */
        std::vector<std::uint8_t> flushed;              /* on the disk for sure */
        std::vector<std::vector<std::uint8_t>> pending; /* each later change, in order */
        bool made = false;                              /* made by the writer */
    };

    /* Counts a call; false once the power is gone. */
    bool step()
    {
        if (lost_)
            return false;
        ++calls_;
        if (powerLossAfter && calls_ > *powerLossAfter) {
            lost_ = true;
            return false;
        }
        return true;
    }
    static int fail(int error)
    {
        errno = error;
        return -1;
    }
    int newFd(int inode)
    {
        const int fd = nextFd_++;
        fds_[fd] = inode;
        return fd;
    }
    Inode& inodeOf(int fd) { return inodes_.at(fds_.at(fd)); }
    static std::optional<std::string> nameOf(const std::string& path)
    {
        const std::string prefix = std::string(Folder) + "/";
        if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
            return std::nullopt;
        return path.substr(prefix.size());
    }
    void describe(int inode, struct stat* info) const
    {
        *info = {};
        info->st_dev = 1;
        info->st_ino = static_cast<ino_t>(inode + 1);
        info->st_nlink = 1;
        if (inode == FolderInode) {
            info->st_mode = S_IFDIR | 0755;
            return;
        }
        const File& file = inodes_.at(inode).file;
        info->st_mode = S_IFREG | file.mode;
        info->st_uid = file.owner;
        info->st_gid = file.group;
        info->st_size = static_cast<off_t>(file.bytes.size());
    }
    void put(Inode& inode, const std::vector<std::uint8_t>& bytes, off_t offset)
    {
        auto& data = inode.file.bytes;
        const std::size_t end = static_cast<std::size_t>(offset) + bytes.size();
        // A torn write: half of it reached the disk.
        std::vector<std::uint8_t> half = data;
        if (half.size() < static_cast<std::size_t>(offset) + bytes.size() / 2)
            half.resize(static_cast<std::size_t>(offset) + bytes.size() / 2);
        std::copy_n(bytes.begin(), bytes.size() / 2, half.begin() + offset);
        inode.pending.push_back(std::move(half));
        if (data.size() < end)
            data.resize(end);
        std::copy(bytes.begin(), bytes.end(), data.begin() + offset);
        inode.pending.push_back(data);
    }
    void folderChanged() { pendingNames_.push_back(names_); }
    std::vector<File> statesOf(int inode) const
    {
        const Inode& node = inodes_.at(inode);
        std::vector<File> states;
        File file = node.file;
        file.bytes = node.flushed;
        states.push_back(file);
        for (const auto& bytes : node.pending) {
            file.bytes = bytes;
            states.push_back(file);
        }
        return states;
    }

    long calls_ = 0;
    bool lost_ = false;
    int nextInode_ = 1;
    int nextFd_ = 100;
    std::map<int, Inode> inodes_;
    std::map<int, int> fds_;
    std::map<std::string, int> names_;
    std::map<std::string, int> flushedNames_;
    std::vector<std::map<std::string, int>> pendingNames_;
    std::vector<long> writeCalls_;
};

}  // namespace prismvale::testing
