#ifndef COUNTING_SORT_WALKTHROUGH_PLATFORM_REPLACE_FILE_H_
#define COUNTING_SORT_WALKTHROUGH_PLATFORM_REPLACE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <system_error>

namespace walkthrough {

// How many temporary names replaceFile tries before it gives up.
constexpr int kTemporaryNameTries = 16;

// The most bytes of the page's own name that a temporary name begins with.
constexpr std::size_t kTemporaryNamePrefix = 32;

// Why a file was not written, as data, for the edge to say in the reader's
// language: something other than a regular file stands at the path, or the
// system refused, for the reason `error` holds.
struct WriteProblem {
  enum class Kind { notRegularFile, system };
  Kind kind = Kind::system;
  std::error_code error;  // Kind::system only
};

// Writes `content` to `path` through a new file beside it, then renames that
// over `path`, so that a failure leaves neither a partial file nor a
// temporary one. What stands at `path` is never destroyed: a path that names
// anything but a regular file (a folder, a device, a FIFO) is refused and
// left as it is, and a file the user may not write is refused with the
// system's reason. A file that is replaced keeps its mode, and its owner
// and group where the system lets this user (else its group's rights go);
// a link is followed, through links after it, and the file it names is
// replaced or written, the link kept. The temporary file is created
// exclusively: a name
// that exists already, as a file or as a link, is never opened, written or
// followed; the next name is tried instead. Each name is NAME.N.tmp in
// `path`'s folder, with N from `nameNumber` and NAME the first
// kTemporaryNamePrefix bytes at most of `path`'s own name (its last
// component), cut where a UTF-8 character starts: at most 47 bytes, so that
// a name short enough for the page is short enough for the temporary file.
// `path` is in the system's narrow encoding, as the command line gives it
// (on Windows, its ANSI code page); the cut is made in its UTF-8 form.
// Returns the problem, if there is one.
std::optional<WriteProblem> replaceFile(
    const std::string& path, const std::string& content,
    const std::function<std::uint32_t()>& nameNumber);

// A random number for temporary names, from std::random_device, or from the
// clock where random_device cannot give one. Never throws.
std::uint32_t randomNameNumber();

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_PLATFORM_REPLACE_FILE_H_
