#pragma once
// Which picture each catalogue row shows: the family of pictures of the kind
// of thing its name names ("Flower Pot" a pot, "Garden Swing" a swing). The
// catalogue builds the sprite names from these, so a picture always follows
// its own row's name.
#include <string>

namespace game {

// The picture family of a toy by the kind its name names (what birds peck at
// is a dish, a basket or food); "" when the name names no kind with a picture.
std::string toy_picture_family(const std::string& name, const std::string& stance);
// The picture family of a treat by its name; "" when none.
std::string treat_picture_family(const std::string& name);
// The picture family of a hat by its name and where it is worn ("Head",
// "Eyes", "Neck"); "" when none.
std::string hat_picture_family(const std::string& name, const std::string& place);
// The picture a hat's name adds to the front of its family's picture ("Skull Bow" a
// skull, "Kitty Beanie" cat's ears, "Moon Crown" a moon); nothing on what is worn over
// the eyes, ears on the head only; "" when none, or when the family is that picture
// already ("Heart Hat").
std::string hat_picture_motif(const std::string& name, const std::string& family, const std::string& place);
// The picture family of a misc item (a seed bag, the whistle, a sticker) by its name; "" when none.
std::string misc_picture_family(const std::string& name);
// The colour word a name names ("Blueberries" -> "blue", "Golden Seed" -> "gold"), which the
// picture then wears; "" when the name names no colour.
std::string picture_colour(const std::string& name);
// The sprite word of a way of sitting: "Normal" -> "normal", "Special1" -> "special1".
std::string stance_word(const std::string& stance);

}  // namespace game
