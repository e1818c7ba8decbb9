/*
 * Reads a whole file into memory under a size limit, reporting a refusal as words in the result.
 * The path is opened first and the checks for kind and size run on the open descriptor, so they
 * hold for the very file that is read. The size found there only sets the first buffer; the read
 * loop enforces the limit again on the bytes that really arrive.
 */
#include "platform/system/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fc {

namespace {

const char* kindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

// Owns the descriptor, so every early return below closes it.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

// Uses a larger unit only when it divides evenly: 65536 gives "64 KiB", 1536 stays "1536 bytes".
std::string sizeInWords(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024, kMiB = 1024 * 1024;
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

FileText readRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileText out;
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    out.error = errno == ENOENT ? "no such file" : std::strerror(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    out.error = std::strerror(errno);
    return out;
  }
  if (S_ISDIR(st.st_mode)) {
    out.error = "is a folder, not a file";
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.error = std::string("is ") + kindOf(st.st_mode) + ", not a regular file";
    return out;
  }
  const std::string tooLarge = "is larger than " + sizeInWords(maxBytes);
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    out.error = tooLarge;
    return out;
  }
  // One byte more than allowed tells a file that grew past the limit meanwhile.
  std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == text.size()) {
      if (text.size() > maxBytes) {
        out.error = tooLarge;
        return out;
      }
      // With a limit of 10 and a file first seen at 4 bytes, the buffer goes 5, 10, 11; filling
      // all 11 proves the file too large.
      text.resize(std::min(maxBytes + 1, text.size() * 2));
    }
    const ssize_t n = ::read(fd.get(), text.data() + have, text.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.error = std::strerror(errno);
      return out;
    }
    if (n == 0) break;
    have += static_cast<std::size_t>(n);
  }
  // Cuts the spare byte, and more if the file shrank meanwhile.
  text.resize(have);
  out.text = std::move(text);
  return out;
}

}  // namespace fc
