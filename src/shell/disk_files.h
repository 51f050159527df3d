// Binary files of the program folder on disk.
#pragma once

#include "shell/services.h"

namespace prismvale {

class DiskFiles final : public ProgramFiles {
public:
    explicit DiskFiles(std::string folder) : folder_(std::move(folder)) {}

    std::string folder() const override { return folder_; }
    std::string readBinary(std::string_view name, std::vector<std::uint8_t>& bytes) override;
    std::string writeBinary(std::string_view name, std::span<const std::uint8_t> bytes) override;

private:
    std::string folder_;
};

}  // namespace prismvale
