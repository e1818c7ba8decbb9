/*
 * Keeps each key's value in one hash map, as either an integer or a text. A set replaces the old
 * value whatever its type, and a typed read answers the fallback for a missing key and for a value
 * of the other type alike.
 */
#include "platform/system/memory_settings_store.h"

namespace fc {

// The pointer leads into the map, so a later set of the same key changes what it shows.
const MemorySettingsStore::Value* MemorySettingsStore::find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool MemorySettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

std::int32_t MemorySettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const auto* v = std::get_if<std::int32_t>(&it->second);
  return v ? *v : fallback;
}

std::string MemorySettingsStore::getText(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

void MemorySettingsStore::setInt(std::string_view key, std::int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    // Only a new key is copied into an owned string.
    values_.emplace(std::string(key), value);
  } else {
    // Also turns a text into an integer.
    it->second = value;
  }
}

void MemorySettingsStore::setText(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else if (auto* s = std::get_if<std::string>(&it->second)) {
    s->assign(value);  // keeps the buffer when a text is rewritten
  } else {
    it->second = std::string(value);
  }
}

}  // namespace fc
