// The badge table. A "#" in a description is a line break on the badge list.
#include "game/rewards/badges_table.h"

#include <string>

#include "game/globals.h"

namespace game {

namespace {

// Holds the names and descriptions of the badges and builds global.itemBadges from them. The
// builder empties the table, writes the placeholder row and then fills one row for each badge, so
// that the row number and the badge number agree.
struct BadgeEntry {
  const char* name;
  // Only text: the numbers named here are not read by the checks. A changed threshold in
  // badge_condition needs its description changed by hand.
  const char* desc;
};

// Badges 1 to 24, in number order.
constexpr BadgeEntry kBadges[BADGE_COUNT] = {
    {"Friendly Face", "Meet 25 different#Pimby Birds."},
    {"Social Butterfly", "Meet 50 different#Pimby Birds."},
    {"Bird Whisperer", "Meet 88 different#Pimby Birds."},
    {"Old Friends", "Meet each of the first#64 Pimby Birds."},
    {"Best Buddies", "Reach 10 hearts with#25 Pimby Birds."},
    {"Flock Favourite", "Reach 10 hearts with#50 Pimby Birds."},
    {"Heart of the Garden", "Reach 10 hearts with#88 Pimby Birds."},
    {"Cloud Saver", "Back up your garden#to the cloud."},
    {"Expand Horizons", "Have a bird on all#11 garden spots."},
    {"Nature Walk", "Have 6 Natural birds#in the garden at once."},
    {"Meet and Tweet", "Have 5 Friendly birds#in the garden at once."},
    {"Lotsa Spaghetti", "Have 6 Foodie birds#in the garden at once."},
    {"Bird Gang", "Have 6 Cool birds#in the garden at once."},
    {"LAN Party", "Have 6 Nerdy birds#in the garden at once."},
    {"Garage Band", "Have 5 Bard birds#in the garden at once."},
    {"The Ball", "Have 3 Fancy birds#in the garden at once."},
    {"It's a Date", "Have 5 Romantic birds#in the garden at once."},
    {"Rainbow Avenue", "Have 4 Festive birds#in the garden at once."},
    {"Our Favourite", "Have 11 birds wearing#a favourite hat."},
    {"Going Bananas", "A certain bird, a certain#toy and a certain hat."},
    {"Don't Be Cheesy", "A cheesy bird on a cheesy#toy in a cheesy hat."},
    {"The Big Apple", "A bird, an apple and#a hat for the city."},
    {"Studio Time", "A bird ready to record#a hit in the studio."},
    {"Saved by the Bird", "Have 11 birds wearing#the same hat."},
};

}  // namespace

// Clearing puts all badges back to state 0, so saved states have to be put in after this has run,
// not before.
void scp_badges_db() {
  eng::Table& t = global.itemBadges;
  t.clear();
  // One value for each column, in the order of the BADGE_ constants; a new column needs a value
  // here and a line in the loop below.
  const eng::Value row0[BADGE_COLUMNS] = {0, "None", 0, "spr_badge_locked", "Description"};
  for (int c = 0; c < BADGE_COLUMNS; ++c) t.set(0, c, row0[c]);
  // Row b takes entry b - 1, as the array starts at 0: badge 24 reads kBadges[23].
  for (int b = 1; b <= BADGE_COUNT; ++b) {
    t.set(b, BADGE_ID, b);
    t.set(b, BADGE_NAME, kBadges[b - 1].name);
    t.set(b, BADGE_STATE, 0);
    // The icon name is made from the number, so badge 7 gets "spr_badge_7". The sprites must keep
    // to that pattern.
    t.set(b, BADGE_ICON, "spr_badge_" + std::to_string(b));
    t.set(b, BADGE_DESCRIPTION, kBadges[b - 1].desc);
  }
}


}  // namespace game
