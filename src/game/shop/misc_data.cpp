// The misc catalogue, one item a line, in id order from 1 with no gap: the
// four seed kinds, the whistle, then the stickers for decorating photos.
#include "game/shop/item_catalogue.h"

namespace game {

const std::vector<MiscEntry>& misc_entries() {
  // id, name, price, shiny, type, held by a new player, owned by a new player, description
  static const std::vector<MiscEntry> misc = {
      {1, "Basic Seed", 0, 0, "Seed", 1, 1, "Plain seed, free to put out as often as you like. It lasts 2 hours in the feeder."},
      {2, "Berry Seed", 150, 0, "Seed", 0, 0, "A sweet mix that lasts 3 and a half hours in the feeder, the longest of all."},
      {3, "Nutty Seed", 10, 1, "Seed", 0, 0, "A crunchy mix of nuts. Birds gobble it up in 2 hours."},
      {4, "Golden Seed", 20, 1, "Seed", 0, 0, "A rare golden mix that keeps birds coming for 3 hours."},
      {5, "Whistle", 5, 1, "Whistle", 1, 1, "Blow it to call a bird to every toy in the garden at once."},
      {6, "Heart Sticker", 50, 0, "Sticker", 0, 0, "A red heart to stick on your photos."},
      {7, "Star Sticker", 50, 0, "Sticker", 0, 0, "A bright gold star for your photos."},
      {8, "Flower Sticker", 50, 0, "Sticker", 0, 0, "A pink flower to brighten a photo."},
      {9, "Rainbow Sticker", 80, 0, "Sticker", 0, 0, "A rainbow to arch across a photo."},
      {10, "Cloud Sticker", 50, 0, "Sticker", 0, 0, "A fluffy white cloud."},
      {11, "Sun Sticker", 50, 0, "Sticker", 0, 0, "A smiling sun for a happy photo."},
      {12, "Music Sticker", 60, 0, "Sticker", 0, 0, "Little notes for a musical photo."},
      {13, "Feather Sticker", 60, 0, "Sticker", 0, 0, "A single soft feather."},
      {14, "Sparkle Sticker", 5, 1, "Sticker", 0, 0, "A twinkle of sparkles for a shiny photo."},
      {15, "Crown Sticker", 5, 1, "Sticker", 0, 0, "A tiny crown for a royal photo."},
  };
  return misc;
}

}  // namespace game
