#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace tavrix::testing {

// A small file system mounted for one test, as a player's drive would be: a tmpfs of a few
// pages, or an image of a drive shared with Windows mounted through FUSE (exFAT on a loop
// device, FAT32, NTFS). Mounting needs root and the tools (exfatprogs and exfat-fuse, dosfstools
// and fusefat, ntfs-3g); where they are missing the drive is not mounted and `whyNot()` says
// why, for the test to skip with. Unmounted when the object goes.
class MountedDrive {
public:
    static MountedDrive tmpfs(const std::filesystem::path& at, std::size_t bytes);
    // The images are made beside the mount point.
    static MountedDrive exfat(const std::filesystem::path& at, std::size_t bytes);
    static MountedDrive fat32(const std::filesystem::path& at, std::size_t bytes);
    static MountedDrive ntfs(const std::filesystem::path& at, std::size_t bytes);

    MountedDrive(MountedDrive&& other) noexcept;
    MountedDrive& operator=(MountedDrive&&) = delete;
    MountedDrive(const MountedDrive&) = delete;
    ~MountedDrive();

    bool mounted() const { return whyNot_.empty(); }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& path() const { return at_; }

private:
    MountedDrive(std::filesystem::path at, std::string whyNot, std::string loopDevice = {});

    std::filesystem::path at_;
    std::string whyNot_;
    std::string loopDevice_; // detached after the unmount; empty for a tmpfs
};

} // namespace tavrix::testing
