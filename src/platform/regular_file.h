// Reading a file that must be an ordinary file of bounded size, without ever blocking.
#pragma once

#include "platform/file_calls.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace prismvale {

/* Reads at most `limit` bytes from the start of the file at `path` into `bytes`. Only a regular
   file is read (a link to one is followed); a FIFO, a device such as /dev/zero, a folder or a
   socket is refused at once, without waiting for a writer. Bytes beyond `limit` are never read.
   Returns "" on success, else the reason in words. */
std::string readRegularFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes);

/* The same for a file already open as descriptor `fd` (opened with O_NONBLOCK), read from its
   first byte through `calls`; the descriptor stays open. */
std::string readRegularFd(FileCalls& calls, int fd, std::size_t limit, std::vector<std::uint8_t>& bytes);

/* Reads from the start of the open file `fd`, which must be a regular file, in steps until it has
   as many bytes as `wanted` asks for (judged from the bytes read so far) or the file ends. Each
   step reads on from the last one, at least `step` bytes, so a short table comes in one read. */
std::string readWantedFd(FileCalls& calls, int fd, const std::function<std::size_t(std::span<const std::uint8_t>)>& wanted,
                         std::vector<std::uint8_t>& bytes, std::size_t step = 4096);

/* Opens the file at `path` for reading without ever blocking (a FIFO is not waited on) and
   returns its descriptor, with its length in `size`; -1 when it cannot be opened or is no
   regular file (a link to one is followed). The caller closes it. */
int openRegularFile(const std::string& path, std::uint64_t& size);

/* Reads exactly `out.size()` bytes of the open file `fd` from `offset`; false on an error or when
   the file ends first. */
bool readExactlyAt(int fd, std::uint64_t offset, std::span<std::uint8_t> out);

/* Reason given for something that is no regular file: a folder, a FIFO, a device, a socket. */
std::string notARegularFile(bool folder);

}  // namespace prismvale
