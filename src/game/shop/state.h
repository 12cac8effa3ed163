#pragma once
// The item catalogues with the player's owned and quantity columns.
#include <string>

#include "engine/table.h"

namespace game {

struct ShopState {
  eng::Table itemToys;
  eng::Table itemGifts;
  eng::Table itemHats;
  eng::Table itemMisc;
  int itemToysHeight = 0, itemToysLength = 0;
  int itemGiftsHeight = 0, itemGiftsLength = 0;
  int itemHatsHeight = 0, itemHatsLength = 0;
  int itemMiscHeight = 0, itemMiscLength = 0;
  // The seed list of the feeder menu: row 0 a placeholder, then one row per
  // seed kind (misc columns 0 to 8); its height counts row 0.
  eng::Table invSeeds;
  int invSeedsHeight = 0;
  // The inventory's lists, rebuilt from the catalogues and never saved: row 0
  // a placeholder, then a copy of each held item's catalogue row in id order.
  eng::Table invToys, invGifts, invHats, invStickers, invMisc;
  int invToysHeight = 0, invGiftsHeight = 0, invHatsHeight = 0, invStickersHeight = 0, invMiscHeight = 0;
  int page = 1;  // current page of the paged screens, from 1
  // Tab flags of the shop and the inventory.
  int sectionToys = 0, sectionGifts = 0, sectionHats = 0, sectionMisc = 0;
  int sectionSets = 0;  // the recolor store's Sets tab
  int itemHeight = 0;  // page count of the open paged list
  // The shop's lists in display order: row 0 a placeholder, then one item id a row.
  eng::Table shopToys, shopGifts, shopHats, shopMisc;
  int shopToysHeight = 0, shopGiftsHeight = 0, shopHatsHeight = 0, shopMiscHeight = 0;
  // The recolor store's lists (recolor_lists.h): catalogue rows copied in store order.
  eng::Table invRecolorToys, invRecolorHats;
  int invRecolorToysHeight = 0, invRecolorHatsHeight = 0;
  // The address of the status server the set buttons ask (empty: none, the
  // buttons keep "no answer"); its file is "/special/setStatus.ini" below it.
  std::string setStatusUrl;
  long setStatusTimeoutMs = 5000;
};

}  // namespace game
