// TextureCache<Value>: values (textures and what goes with them) by a string key, under a byte
// budget, dropping the least recently drawn first.
//
// find() counts as drawing the value (it moves to the front); contains() does not. insert()
// puts a value at the front with the bytes it costs, then drops values from the back while the
// total is over the budget, but never the last one: a value bigger than the whole budget still
// stays until the next insert. Inserting a key that is cached replaces its value.
// useRenderer() empties the cache when the renderer differs from the one its textures were made
// for (textures belong to one renderer); a new cache counts as made for none (null).
//
// A pointer or reference to a value stays valid until that value is dropped: by an insert(),
// a clear() or a useRenderer() with another renderer. The cache knows nothing about what a value
// holds; its bytes are what insert() was told. Nothing throws but allocation.
//
// Threading: none of its own; the owner guards it.
#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;

namespace fc {

template <typename Value>
class TextureCache {
 public:
  explicit TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Null when the key is not cached.
  Value* find(std::string_view key) {
    auto found = index_.find(key);
    if (found == index_.end()) return nullptr;
    order_.splice(order_.begin(), order_, found->second);
    return &found->second->value;
  }
  bool contains(std::string_view key) const { return index_.count(key) != 0; }

  Value& insert(std::string key, Value value, std::size_t bytes) {
    if (auto existing = index_.find(key); existing != index_.end()) {
      bytes_ -= existing->second->bytes;
      order_.erase(existing->second);
      index_.erase(existing);
    }
    order_.push_front(Entry{std::move(key), std::move(value), bytes});
    index_.emplace(order_.front().key, order_.begin());
    bytes_ += bytes;
    while (bytes_ > budget_ && order_.size() > 1) {
      const Entry& victim = order_.back();
      bytes_ -= victim.bytes;
      index_.erase(victim.key);
      order_.pop_back();
    }
    return order_.front().value;
  }

  void useRenderer(const SDL_Renderer* renderer) {
    if (renderer == renderer_) return;
    clear();
    renderer_ = renderer;
  }

  void clear() {
    index_.clear();
    order_.clear();
    bytes_ = 0;
  }

  std::size_t size() const { return order_.size(); }
  std::size_t bytes() const { return bytes_; }
  std::size_t budget() const { return budget_; }

 private:
  struct Entry {
    std::string key;  // the index's string_view keys point into this
    Value value;
    std::size_t bytes = 0;
  };

  std::size_t budget_;
  std::size_t bytes_ = 0;
  const SDL_Renderer* renderer_ = nullptr;
  std::list<Entry> order_;  // most recently drawn first
  std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index_;
};

}  // namespace fc
