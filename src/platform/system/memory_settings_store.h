// MemorySettingsStore: a SettingsStore that keeps its values in memory only.
//
// Same answers as the persistent store, without a file: tests use it, and SqliteSettingsStore
// uses one as its write-through cache. Lookups by string_view do not allocate. Sets cannot
// fail. Not thread-safe (main thread only, like every SettingsStore).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "platform/system/settings_store.h"

namespace fc {

class MemorySettingsStore final : public SettingsStore {
 public:
  bool hasKey(std::string_view key) const override;
  std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const override;
  std::string getText(std::string_view key, std::string_view fallback = {}) const override;
  void setInt(std::string_view key, std::int32_t value) override;
  void setText(std::string_view key, std::string_view value) override;

  std::size_t size() const { return values_.size(); }

  using Value = std::variant<std::int32_t, std::string>;
  // The value of a key with its type; nullptr when the key is missing.
  const Value* find(std::string_view key) const;

 private:
  // Lets find() take a string_view without building a std::string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept {
      return std::hash<std::string_view>{}(s);
    }
  };
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
};

}  // namespace fc
