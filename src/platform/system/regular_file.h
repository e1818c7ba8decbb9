// readRegularFile: the whole text of a file the game reads from outside its own writes (the
// remote values' source and cache, layouts), read with a bound.
//
// Only a regular file is read (a symbolic link is followed to one). A FIFO, a device
// (/dev/zero), a socket or a folder is refused before a byte is read, and the open never
// waits (O_NONBLOCK), so a source that would block or never end cannot hold a thread. A file
// larger than maxBytes is refused without being read whole, also when it grows while read.
//
// Errors: never throws. A refusal answers no text and the reason in words, without the path
// (the caller names the file): "no such file", "is a folder, not a file", "is a FIFO, not a
// regular file", "is larger than 1 MiB", or the system's words ("Permission denied").
// Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace fc {

struct FileText {
  std::optional<std::string> text;  // nullopt: refused, see error
  std::string error;
};

FileText readRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

// "1 MiB", "4 MiB", "64 KiB", "100 bytes": a limit in words.
std::string sizeInWords(std::size_t bytes);

}  // namespace fc
