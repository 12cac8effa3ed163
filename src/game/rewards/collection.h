#pragma once
// The collection's counters over the bird table, the item catalogues and the
// garden styles, and the ten rows of the collection page. Rare rows count in
// neither a count nor its total.
#include <array>
#include <string>

namespace game {

int scp_get_birdsTotal(const std::string& kind = "Normal");
int scp_get_birdsVisited(const std::string& kind = "Normal");
int scp_get_birdsMet(const std::string& kind = "Normal");
int scp_get_birdsMaxFriendship(const std::string& kind = "Normal");
int scp_get_birdsFavToys(const std::string& kind = "Normal");
int scp_get_birdsFavTreats(const std::string& kind = "Normal");
int scp_get_birdsFavHats(const std::string& kind = "Normal");
int scp_get_toysTotal(const std::string& kind = "Normal");
int scp_get_toys(const std::string& kind = "Normal");
int scp_get_treatsTotal(const std::string& kind = "Normal");
int scp_get_treats(const std::string& kind = "Normal");
int scp_get_hatsTotal(const std::string& kind = "Normal");
int scp_get_hats(const std::string& kind = "Normal");
int scp_get_gardensTotal(const std::string& kind = "Normal");
int scp_get_gardens(const std::string& kind = "Normal");

// 1 when the count has reached its total exactly, else 0.
int scp_checkmark_compare(int count, int total);

// One row of the page: the figure ("12 / 136"), its tick and its label.
struct CollectRow {
  std::string figure;
  int check = 0;
  std::string label;
};
inline constexpr int kCollectRows = 10;
// The page's ten rows, in page order.
std::array<CollectRow, kCollectRows> scp_collect_get_data();

}  // namespace game
