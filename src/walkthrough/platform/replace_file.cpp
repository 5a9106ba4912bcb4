#include "walkthrough/platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>  // _wopen, _write, _close: MSVC has no POSIX names
#else
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

namespace walkthrough {

namespace {

namespace fs = std::filesystem;

// Creates `path` for writing, only if nothing, not even a link, is there.
// Returns its descriptor, or -1 with errno set.
int createNew(const fs::path& path) {
#ifdef _WIN32
  return ::_wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                  _S_IREAD | _S_IWRITE);
#else
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
#endif
}

// Writes up to `size` bytes; the count written, or -1 with errno set.
long long writeSome(int fd, const char* data, unsigned size) {
#ifdef _WIN32
  return ::_write(fd, data, size);
#else
  return ::write(fd, data, size);
#endif
}

int closeFile(int fd) {
#ifdef _WIN32
  return ::_close(fd);
#else
  return ::close(fd);
#endif
}

// An open file descriptor, closed once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) closeFile(fd_);
  }
  int get() const { return fd_; }
  // Closes the file; false if that fails, as it may when data is flushed.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return closeFile(fd) == 0;
  }

 private:
  int fd_;
};

WriteProblem systemProblem(std::error_code error) {
  return {WriteProblem::Kind::system, error};
}

WriteProblem lastError() {
  return systemProblem({errno, std::generic_category()});
}

// Whether the user may write the existing file `path`; errno says why not.
bool mayWrite(const fs::path& path) {
#ifdef _WIN32
  return ::_waccess(path.c_str(), 2) == 0;
#else
  return ::access(path.c_str(), W_OK) == 0;
#endif
}

// Gives the new file `fd` the mode of the file `existing` that it replaces,
// and its owner and group as far as the system lets this user (root keeps
// both; a user keeps a group they belong to): before anything is written,
// so that the content is never readable by more users than the old file's
// was. Where the group cannot be kept, the new file's group gets none of
// the old group's rights. Returns the problem, if the mode cannot be set.
std::optional<WriteProblem> takeModeOf(int fd, const fs::path& existing) {
#ifdef _WIN32
  (void)fd;  // a file that may be written has no mode to keep there
  (void)existing;
#else
  struct stat old {};
  if (::stat(existing.c_str(), &old) != 0) return lastError();
  // The owner first, as changing it clears the set-user-ID bits.
  const bool grouped = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                       ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
  const mode_t groups = 02070;  // set-group-ID, and the group's rights
  const mode_t mode = old.st_mode & 07777 & (grouped ? 07777 : ~groups);
  if (::fchmod(fd, mode) != 0) return lastError();
#endif
  return std::nullopt;
}

// Where a write to `path` lands: `path`, or the file that the link at
// `path` names, through any links that follow it (a link's relative name
// is read from its folder); the file need not exist yet, as with shell
// redirection. The system's error after too many links.
std::optional<fs::path> landing(fs::path path, WriteProblem& problem) {
  std::error_code ec;
  for (int links = 0; fs::is_symlink(fs::symlink_status(path, ec)); ++links) {
    if (links == 40) {  // as the system's own limit (ELOOP)
      problem = systemProblem(
          make_error_code(std::errc::too_many_symbolic_link_levels));
      return std::nullopt;
    }
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) {
      problem = systemProblem(ec);
      return std::nullopt;
    }
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return path;
}

// Writes all of `content` to `fd`. Returns the problem, if any.
std::optional<WriteProblem> writeAll(int fd, const std::string& content) {
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const std::size_t size = left < kChunk ? left : kChunk;
    const long long written = writeSome(fd, data, static_cast<unsigned>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return lastError();
    if (written == 0)
      return systemProblem(make_error_code(std::errc::io_error));
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

// The start of a temporary name: the first kTemporaryNamePrefix bytes at
// most of `name`, never ending with a character cut in two.
std::string namePrefix(const std::string& name) {
  std::size_t length = std::min(name.size(), kTemporaryNamePrefix);
  while (length > 0 && length < name.size() &&
         (static_cast<unsigned char>(name[length]) & 0xc0u) == 0x80u) {
    --length;  // name[length] continues the character before it
  }
  return name.substr(0, length);
}

}  // namespace

std::optional<WriteProblem> replaceFile(
    const std::string& path, const std::string& content,
    const std::function<std::uint32_t()>& nameNumber) {
  // A link is kept: the file it names is the one replaced, or written.
  WriteProblem linkProblem;
  const std::optional<fs::path> landed = landing(fs::path(path), linkProblem);
  if (!landed) return linkProblem;
  const fs::path& target = *landed;
  std::error_code ec;
  const fs::file_status existing = fs::status(target, ec);
  const bool replaces = fs::exists(existing);
  if (replaces && !fs::is_regular_file(existing)) {
    return WriteProblem{WriteProblem::Kind::notRegularFile, {}};
  }
  if (replaces && !mayWrite(target)) return lastError();
  const std::string prefix = namePrefix(target.filename().u8string());
  fs::path temporary;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTemporaryNameTries; ++tries) {
    temporary =
        target.parent_path() /
        fs::u8path(prefix + "." + std::to_string(nameNumber()) + ".tmp");
    fd = createNew(temporary);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return lastError();
  Descriptor file(fd);
  std::optional<WriteProblem> problem =
      replaces ? takeModeOf(file.get(), target) : std::nullopt;
  if (!problem) problem = writeAll(file.get(), content);
  if (!file.close() && !problem) problem = lastError();
  if (!problem) {
    fs::rename(temporary, target, ec);
    if (ec) problem = systemProblem(ec);
  }
  if (problem) fs::remove(temporary, ec);
  return problem;
}

std::uint32_t randomNameNumber() {
  try {
    std::random_device device;
    return device();
  } catch (const std::exception&) {
    // No source of random bytes: the clock, and a count of the calls, so
    // that a name taken is not drawn again at once.
    static std::uint32_t calls = 0;
    const auto ticks =
        std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks) ^ (++calls * 2654435761u);
  }
}

}  // namespace walkthrough
