// The game's files on disk: data files read from the data folder, high-score files in the score folder.
#pragma once

#include "platform/install_layout.h"
#include "platform/services.h"

namespace prismvale {

class DiskFiles final : public ProgramFiles {
public:
    /* A program folder holding both. */
    explicit DiskFiles(std::string folder) : dataFolder_(folder), scoreFolder_(std::move(folder)) {}
    /* The folders of `layout`; in a system layout the score folder is created on first use. */
    explicit DiskFiles(const Layout& layout)
        : dataFolder_(layout.dataFolder), scoreFolder_(layout.scoreFolder),
          createScoreFolder_(layout.kind == LayoutKind::System)
    {
    }

    std::string dataFolder() const override { return dataFolder_; }
    std::string scoreFolder() const override { return scoreFolder_; }
    FileResult readBinary(std::string_view name, const BytesWanted& wanted, std::vector<std::uint8_t>& bytes) override;
    FileResult writeBinary(std::string_view name, std::span<const std::uint8_t> bytes) override;

private:
    /* "" when the score folder is there (made now if it may be), else the reason it is not. */
    std::string scoreFolderReady() const;

    std::string dataFolder_;
    std::string scoreFolder_;
    bool createScoreFolder_ = false;
};

}  // namespace prismvale
