// The game's files on disk: data files read from the data folder, high-score files in the score folder.
#pragma once

#include "platform/file_calls.h"
#include "platform/install_layout.h"
#include "platform/services.h"

#include <chrono>

namespace prismvale {

class DiskFiles final : public ProgramFiles {
public:
    /* How long an update waits for another copy of the game to finish with a file. */
    static constexpr std::chrono::milliseconds LockWait{2000};

    /* A program folder holding both. */
    explicit DiskFiles(std::string folder, FileCalls& calls = systemFileCalls())
        : dataFolder_(folder), scoreFolder_(std::move(folder)), calls_(calls)
    {
    }
    /* The folders of `layout`; in a system layout the score folder is created on first use. */
    explicit DiskFiles(const Layout& layout, FileCalls& calls = systemFileCalls())
        : dataFolder_(layout.dataFolder), scoreFolder_(layout.scoreFolder),
          createScoreFolder_(layout.kind == LayoutKind::System), calls_(calls)
    {
    }

    std::string dataFolder() const override { return dataFolder_; }
    std::string scoreFolder() const override { return scoreFolder_; }
    FileResult readBinary(std::string_view name, const BytesWanted& wanted, std::vector<std::uint8_t>& bytes) override;
    /* Where the folder takes new files, the new content goes to a new file that replaces the old
       one only once it is on the disk, so a crash leaves either table whole; a score file that is a
       symbolic link keeps the link and has its target replaced. Where the folder takes no new file,
       the new file cannot be made like the old one (its owner, a full disk), the file has other
       names or is far longer than any table, the file is written in place as it always was. */
    FileResult writeBinary(std::string_view name, std::span<const std::uint8_t> bytes) override;
    /* The file is locked (flock) from the read to the write. */
    FileResult updateBinary(std::string_view name, const BytesWanted& wanted, const BytesChange& change) override;

private:
    /* "" when the score folder is there (made now if it may be), else the reason it is not. */
    std::string scoreFolderReady() const;

    std::string dataFolder_;
    std::string scoreFolder_;
    bool createScoreFolder_ = false;
    FileCalls& calls_;
};

}  // namespace prismvale
