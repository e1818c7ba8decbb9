// The writes settings_writer makes, step by step, so the kill test knows what each
// acknowledged step left in the store.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace fc::test {

struct SettingsStep {
  std::string key;
  std::variant<std::int32_t, std::string> value;
};

// Mostly k<n> = n; some texts; every fifth step rewrites "last", switching its type.
inline SettingsStep settingsStep(std::int32_t n) {
  const std::string num = std::to_string(n);
  if (n % 10 == 0) return {"last", n};
  if (n % 5 == 0) return {"last", "step " + num};
  if (n % 5 == 3) return {"k" + num, "text " + num + " \xE2\x9C\x93 \xD9\x86\xD8\xB5"};  // ✓ نص
  return {"k" + num, n};
}

}  // namespace fc::test
