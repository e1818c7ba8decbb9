// libFuzzer target: the dialogue script reader and line parser on arbitrary bytes. A line
// either makes its record or fails with LineError; nothing else may happen (no crash, no other
// exception, no sanitizer report), and the records hold valid UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/utf8.h"
#include "story/dialogue_parser.h"
#include "story/script_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = fc::scriptTextToUtf8(bytes);
  if (fc::encodeUtf8(fc::decodeUtf8(text)) != text) std::abort();  // not valid UTF-8
  fc::forEachScriptLine(text, [](std::string_view line) {
    try {
      fc::DialogueLine r = fc::parseScriptLine(line);
      if (r.name.empty() && line.find(';') != 0 && !line.empty()) std::abort();
    } catch (const fc::LineError&) {
    }
  });
  fc::DialogueParser parser;
  try {
    parser.LoadDialogueText(bytes, "fuzz.txt");
  } catch (const fc::ScriptError& e) {
    if (e.line() < 1) std::abort();
  }
  return 0;
}
