/*
 * Mounts small throwaway file systems for tests and unmounts them when the object is destroyed.
 * Each factory returns a MountedDrive whose whyNot_ is empty on success and holds a reason
 * otherwise, so mounted() is false and the destructor does nothing. The image-based kinds first
 * make and format an image file with formattedImage. The exFAT kind also keeps the loop device it
 * attached, so the destructor can detach it after unmounting. Shell tools run through runCommand,
 * which reports only the exit status and the first output line.
 */
#include "MountedDrive.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/mount.h>
#include <system_error>
#include <utility>

namespace tavrix::testing {

namespace fs = std::filesystem;

namespace {

// Runs a shell command and gives its first line of output; nothing when it failed.
bool runCommand(const std::string& command, std::string* firstLine = nullptr) {
    // Standard error is discarded; only standard output reaches the pipe.
    std::FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!pipe)
        return false;
    char line[256] = {};
    // Only the first line is read, at most 255 characters; pclose then waits for the command and
    // gives its status.
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = ::pclose(pipe);
    if (firstLine) {
        *firstLine = read ? line : "";
        while (!firstLine->empty() && (firstLine->back() == '\n' || firstLine->back() == '\r'))
            firstLine->pop_back();
    }
    return status == 0;
}

std::string quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

MountedDrive::MountedDrive(fs::path at, std::string whyNot, std::string loopDevice)
    : at_(std::move(at)), whyNot_(std::move(whyNot)), loopDevice_(std::move(loopDevice)) {}

// The moved-from drive gets a non-empty whyNot_, so its destructor treats it as unmounted and
// leaves the mount and loop device to the new owner.
MountedDrive::MountedDrive(MountedDrive&& other) noexcept
    : at_(std::move(other.at_)), whyNot_(std::exchange(other.whyNot_, "moved away")),
      loopDevice_(std::exchange(other.loopDevice_, {})) {}

MountedDrive MountedDrive::tmpfs(const fs::path& at, std::size_t bytes) {
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) != 0)
        return {at, std::string("cannot mount a tmpfs: ") + std::strerror(errno)};
    return {at, {}};
}

namespace {

// An image of `bytes` beside the mount point `at` (which is made too), formatted by the command
// `format` from the package `package`; empty, with `whyNot` set, when it cannot be made.
fs::path formattedImage(const fs::path& at, std::size_t bytes, const std::string& format,
                        const char* package, std::string& whyNot) {
    fs::create_directories(at);
    const fs::path image = at.string() + ".img";
    // Creates the image empty; resize_file then extends it to `bytes`, filled with zeros.
    std::ofstream{image};
    std::error_code ec;
    fs::resize_file(image, bytes, ec);
    if (ec) {
        whyNot = "cannot make the image: " + ec.message();
        return {};
    }
    if (!runCommand(format + " " + quoted(image))) {
        whyNot = format + " (" + package + ") is missing or failed";
        return {};
    }
    return image;
}

} // namespace

MountedDrive MountedDrive::exfat(const fs::path& at, std::size_t bytes) {
    std::string whyNot;
    const fs::path image = formattedImage(at, bytes, "mkfs.exfat", "exfatprogs", whyNot);
    if (image.empty())
        return {at, whyNot};
    std::string device;
    // losetup prints the device it attached, which becomes `device`; an empty line counts as
    // failure too.
    if (!runCommand("losetup -f --show " + quoted(image), &device) || device.empty())
        return {at, "no loop device could be set up (root is needed)"};
    // exfat-fuse mounts a block device only, hence the loop device.
    if (!runCommand("mount.exfat-fuse " + device + " " + quoted(at))) {
        // Detaches the loop device again, since no object will own it after this failure.
        runCommand("losetup -d " + device);
        return {at, "mount.exfat-fuse (exfat-fuse) is missing or cannot use /dev/fuse"};
    }
    return {at, {}, device};
}

MountedDrive MountedDrive::fat32(const fs::path& at, std::size_t bytes) {
    std::string whyNot;
    const fs::path image = formattedImage(at, bytes, "mkfs.vfat -F 32", "dosfstools", whyNot);
    if (image.empty())
        return {at, whyNot};
    // fusefat tells of the volume on standard output.
    if (!runCommand("fusefat -o rw+ " + quoted(image) + " " + quoted(at) + " >/dev/null"))
        return {at, "fusefat is missing or cannot use /dev/fuse"};
    return {at, {}};
}

MountedDrive MountedDrive::ntfs(const fs::path& at, std::size_t bytes) {
    std::string whyNot;
    const fs::path image = formattedImage(at, bytes, "mkntfs -F -q -f", "ntfs-3g", whyNot);
    if (image.empty())
        return {at, whyNot};
    if (!runCommand("ntfs-3g " + quoted(image) + " " + quoted(at)))
        return {at, "ntfs-3g is missing or cannot use /dev/fuse"};
    return {at, {}};
}

// Unmounts first, then detaches the loop device that the mount was using.
MountedDrive::~MountedDrive() {
    if (!mounted())
        return;
    ::umount2(at_.c_str(), 0);
    if (!loopDevice_.empty())
        runCommand("losetup -d " + loopDevice_);
}

} // namespace tavrix::testing
