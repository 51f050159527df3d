// Reading a file that must be an ordinary file of bounded size, without ever blocking.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace prismvale {

/* Reads at most `limit` bytes from the start of the file at `path` into `bytes`. Only a regular
   file is read (a link to one is followed); a FIFO, a device such as /dev/zero, a folder or a
   socket is refused at once, without waiting for a writer. Bytes beyond `limit` are never read.
   Returns "" on success, else the reason in words. */
std::string readRegularFile(const std::string& path, std::size_t limit, std::vector<std::uint8_t>& bytes);

}  // namespace prismvale
