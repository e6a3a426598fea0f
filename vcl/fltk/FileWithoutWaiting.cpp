// What the open descriptor is decides whether it is read: checking the name first would leave a
// moment in which the name could be turned into a pipe or a link.
#include "FileWithoutWaiting.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// Closes the descriptor however the reading ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Reads to the end, or until more than LIMIT bytes have come (the file grew since fstat).
FileRead readAll(int fd, std::size_t limit) {
    FileRead result{FileRead::Outcome::read};
    char block[kBlockSize];
    for (;;) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {FileRead::Outcome::failed};
        }
        if (got == 0) {
            return result;
        }
        result.bytes.append(block, static_cast<std::size_t>(got));
        if (result.bytes.size() > limit) {
            return {FileRead::Outcome::larger};
        }
    }
}

}  // namespace

FileRead readFileWithoutWaiting(const std::filesystem::path& path, std::size_t limit,
                                bool followLinks) {
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLinks ? 0 : O_NOFOLLOW);
    const Descriptor file(open(path.c_str(), flags));
    if (file.get() < 0) {
        // A last link not to be followed is there, as the name of something else.
        return {errno == ELOOP ? FileRead::Outcome::notRegular : FileRead::Outcome::cannotOpen};
    }
    struct stat info {};
    if (fstat(file.get(), &info) != 0) {
        return {FileRead::Outcome::failed};
    }
    if (!S_ISREG(info.st_mode)) {
        return {FileRead::Outcome::notRegular};
    }
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        return {FileRead::Outcome::larger};
    }
    return readAll(file.get(), limit);
}
