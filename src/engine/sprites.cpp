// Placeholder registry; the art issue replaces this with the real one.
#include "engine/sprites.h"

#include <map>

namespace eng {

struct SpriteRegistry::Entry {
  SpriteInfo info;
  bool found = false;
};
struct SpriteRegistry::Impl {
  std::vector<SpriteFamily> families;
  std::map<std::string, Entry> cache;
  std::map<std::string, Pixels> added;
  std::string asset_dir;
};

SpriteRegistry::Impl* SpriteRegistry::impl() {
  if (!impl_) impl_ = std::make_shared<Impl>();
  return impl_.get();
}

SpriteRegistry& SpriteRegistry::get() {
  static SpriteRegistry r;
  return r;
}

const SpriteInfo* SpriteRegistry::info(const std::string& name) {
  auto* I = impl();
  auto it = I->cache.find(name);
  if (it == I->cache.end()) {
    Entry e;
    for (auto f = I->families.rbegin(); f != I->families.rend(); ++f) {
      if (f->describe(name, e.info)) {
        e.found = true;
        break;
      }
    }
    it = I->cache.emplace(name, e).first;
  }
  return it->second.found ? &it->second.info : nullptr;
}

const Pixels* SpriteRegistry::pixels(const std::string&, int) { return nullptr; }
void SpriteRegistry::add_family(SpriteFamily family) {
  impl()->families.push_back(std::move(family));
  impl()->cache.clear();
}
void SpriteRegistry::add_sprite(const std::string& name, Pixels frame0, double xorig, double yorig) {
  Entry e;
  e.found = true;
  e.info.width = frame0.width;
  e.info.height = frame0.height;
  e.info.xorig = xorig;
  e.info.yorig = yorig;
  impl()->cache[name] = e;
  impl()->added[name] = std::move(frame0);
}
void SpriteRegistry::remove_sprite(const std::string& name) {
  impl()->cache.erase(name);
  impl()->added.erase(name);
}
void SpriteRegistry::flush_pixels() {}
void SpriteRegistry::set_asset_dir(const std::string& dir) { impl()->asset_dir = dir; }
uint64_t SpriteRegistry::generation(const std::string&) { return 0; }

}  // namespace eng
