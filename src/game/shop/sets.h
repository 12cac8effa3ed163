#pragma once
// The four seasonal sets (Spooky, Jolly, Lovely, Lucky): what each grants,
// their ownership file "sets.dat", the grant and the 300-shiny purchase, and
// the two set buttons of the recolor store's Sets tab, which ask the status
// server whether their set is still on sale.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/instance.h"

namespace game {

inline constexpr int kSetCount = 4;
inline constexpr double kSetPrice = 300;  // shiny feathers
inline constexpr const char* kSetsFile = "sets.dat";
inline constexpr const char* kSetStatusPath = "/special/setStatus.ini";
// The set buttons' card.
inline constexpr double kSetButtonW = 216, kSetButtonH = 250;

struct SeasonalSet {
  const char* name;            // the key in "sets.dat"
  int award_id;                // 1..4, the award dialog's "Set" id
  int garden;                  // garden style made owned and available
  std::vector<int> toys;       // made owned
  std::vector<int> hats_unlocked;  // made owned (ever unlocked)
  std::vector<int> hats_held;      // hold at least one copy
  int button;                  // the set button it marks when bought (1 or 2)
  const char* popup;           // the pop-up key after a purchase
};

// The four sets, by award id (index 0 is Spooky, id 1).
std::span<const SeasonalSet> seasonal_sets();
// The set of an award id 1..4, or nullptr.
const SeasonalSet* seasonal_set(int award_id);

// 1 when "sets.dat" records the set as owned, else 0 (a missing or damaged file: 0).
int scp_set_check(const std::string& name);
// Records the set as owned in "sets.dat". False when it could not be written.
bool scp_set_save(const std::string& name);

// Grants the set (award id 1..4): its garden style, toys and hats, the list
// rebuilds and the saves. Granting an owned set again runs every step again,
// but a held hat keeps the copies the player has (at least one).
void scp_set_ownage(int award_id);
void scp_spooky_set_ownage();
void scp_jolly_set_ownage();
void scp_lovely_set_ownage();
void scp_lucky_set_ownage();

// Buys the set for 300 shiny feathers. An owned set is not charged again;
// too few shiny feathers raise the no-afford reaction and change nothing.
// True when the set was bought.
bool scp_buy_set(int award_id);
void scp_buy_set_spooky();
void scp_buy_set_jolly();
void scp_buy_set_lovely();
void scp_buy_set_lucky();

// Reads a set status out of a status file's text: the number under `key` in
// section "sets" when it is exactly 0 or 1, else 2 (no answer).
int set_status_from_ini(const std::string& text, const std::string& key);

// A set button: button 1 sells the Lovely set, button 2 the Lucky set.
class obj_sets_btn : public eng::Instance {
  OBJECT_TYPE(obj_sets_btn, eng::Instance)
 public:
  int setStatus = 2;   // 1 on sale, 0 withdrawn, 2 no answer
  int setBrought = 0;  // 1 when the button's set is owned
  int request = 0;     // the status request in flight (0: none)

  virtual int which() const { return 1; }
  std::string set_name() const { return which() == 1 ? "Lovely" : "Lucky"; }
  std::string status_key() const { return which() == 1 ? "set1" : "set2"; }
  std::string prompt_key() const { return which() == 1 ? "Buy Set 1" : "Buy Set 2"; }

  void on_create() override;
  void on_async(const eng::AsyncEvent& e) override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  bool hit(double px, double py) const override;
};
class obj_sets_btn1 : public obj_sets_btn {
  OBJECT_TYPE(obj_sets_btn1, obj_sets_btn)
};
class obj_sets_btn2 : public obj_sets_btn {
  OBJECT_TYPE(obj_sets_btn2, obj_sets_btn)
 public:
  int which() const override { return 2; }
};

// The inventory's hat and toy lists and the garden styles menu's list,
// rebuilt after a grant or a store purchase.
void rebuild_inventory_after_grant();

// Registers the set answers of the "Buy Set" prompts and the award's set grant.
void install_sets();

}  // namespace game
