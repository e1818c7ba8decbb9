// Bounded JSON: the limits the game puts on every JSON text it reads, and a parse that keeps
// them.
//
// The parser itself does not recurse, but dumping, copying and comparing a value do, so a
// nesting depth chosen by the input would choose the depth of the stack. A text nested deeper
// than the limit is therefore refused before it is parsed; the size limit is the reader's
// (readRegularFile).
//
//   remote values, their source and their cache     1 MiB, 64 levels (the cache's own
//                                                    envelope adds one)
//   layouts (screens, scenes, templates, level data) 4 MiB, 256 levels (64 levels of
//                                                    objects need about 130)
//
// Errors: never throws; a refusal answers nullopt and the reason with its place
// ("nests deeper than 64 levels at line 1, column 65", "is not JSON: ... at line 2,
// column 7: ..."), without the file (the caller names it). Pure functions, any thread.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace fc {

struct JsonLimits {
  std::size_t maxBytes;
  std::size_t maxDepth;  // arrays and objects inside one another; a scalar is depth 0
};

inline constexpr JsonLimits kRemoteConfigJsonLimits{1024 * 1024, 64};
inline constexpr JsonLimits kLayoutJsonLimits{4 * 1024 * 1024, 256};

// The byte offset of the first bracket that opens a level deeper than maxDepth, or npos.
std::size_t jsonDepthExceededAt(std::string_view text, std::size_t maxDepth);

// The line and column of a byte offset, both counted from 1, and in words ("line 3, column 5").
struct TextPlace {
  std::size_t line = 1;
  std::size_t column = 1;
};
TextPlace placeOf(std::string_view text, std::size_t offset);
std::string lineAndColumn(std::string_view text, std::size_t offset);

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::size_t maxDepth,
                                               std::string& error);

}  // namespace fc
