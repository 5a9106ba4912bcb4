#include "walkthrough/platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <random>
#include <system_error>

#ifndef O_BINARY
#define O_BINARY 0  // only Windows tells text files from binary ones
#endif

namespace walkthrough {

namespace {

// An open file descriptor, closed once.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes the file; false if that fails, as it may when data is flushed.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string lastError() { return std::generic_category().message(errno); }

// Writes all of `content` to `fd`. Returns the problem, if any.
std::optional<std::string> writeAll(int fd, const std::string& content) {
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const std::size_t size = left < kChunk ? left : kChunk;
    const auto written = ::write(fd, data, static_cast<unsigned>(size));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? lastError() : "nothing was written";
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> replaceFile(
    const std::string& path, const std::string& content,
    const std::function<std::uint32_t()>& nameNumber) {
  std::string temporary;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kTemporaryNameTries; ++tries) {
    temporary = path + "." + std::to_string(nameNumber()) + ".tmp";
    fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_BINARY, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return lastError();
  Descriptor file(fd);
  std::optional<std::string> problem = writeAll(file.get(), content);
  if (!file.close() && !problem) problem = lastError();
  std::error_code ec;
  if (!problem) {
    std::filesystem::rename(temporary, path, ec);
    if (ec) problem = ec.message();
  }
  if (problem) std::filesystem::remove(temporary, ec);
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
