#pragma once
// A bird's profile page in the album: the bird in its hat on its backdrop,
// its name or nickname, album number, ten hearts, six fact boxes, its quote,
// description and three rows of favourites. What it shows grows with the
// bird's hearts; help hotspots explain what unlocks each box. Its buttons step
// between met birds and open the photo album, the treats list and dress-up,
// give a nickname (8 hearts), read the letter (9) and collect the gift hat (10).
#include <array>
#include <functional>
#include <string>

#include "engine/instance.h"
#include "game/album/bird_figure.h"
#include "game/frame/button.h"

namespace game {

inline constexpr int kProfileDepth = -1020;
// The longest nickname, on both layouts.
inline constexpr int kNicknameLimit = 12;
// The hearts at which the page's buttons open.
inline constexpr int kNicknameHearts = 8;
inline constexpr int kLetterHearts = 9;
inline constexpr int kGiftHearts = 10;

// One favourite slot as the page shows it.
enum class FavFace { Hidden, Silhouette, Found };
struct Favourite {
  int id = 0;
  FavFace face = FavFace::Hidden;
  std::string back, front;  // toys: back and front; treats: front only; hats: via `hat`
  HatLook hat;
};

class obj_birds_profile : public eng::Instance {
  OBJECT_TYPE(obj_birds_profile, eng::Instance)

  int birdID = 0;
  int birdUniqueID = 0;
  std::string birdName, birdNickname;
  int albumNo = 0;
  int metState = 0, visits = 0, treatsGiven = 0, hatsGiven = 0;
  int hearts = 0;
  BirdLook look;
  std::string backdropSprite;
  std::string description, letter;
  std::string homeTown = "???", birdType = "???", birthday = "???", quote = "???";
  std::array<Favourite, 3> favToys, favTreats, favHats;
  std::array<std::string, 6> poseSprites, poseColours;
  int spiritGone = 0;

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;

  // The name the page shows: the nickname, or the name when there is none.
  std::string shown_name() const;
};

// Fills the open page for a bird (creating the gift button at 10 hearts).
void scp_bird_profile_fill(obj_birds_profile& page, int birdID);
// Whether a favourite hat counts as found; a hat the bird owns sets and saves its flag.
int scp_bird_profile_fav_hat(int birdID, int hatID, int flagColumn);
// Picks the six decorative poses in a random order.
void scp_bird_profile_poses(obj_birds_profile& page);
// Steps the page to the next or previous met bird in album order.
void scp_bird_profile_next_page(obj_birds_profile& page);
void scp_bird_profile_prev_page(obj_birds_profile& page);

// Opens the page for a bird seated in the garden: the album list behind it,
// menu area "Bird Profile", tier 3; back returns to the bare garden.
void scp_open_bird_profile_from_garden(int birdID);

// Gives the page's bird a nickname: surrounding blanks trimmed, cut to the
// nickname limit; an empty text gives the bird its own name back. Saves the bird table.
void scp_bird_set_nickname(obj_birds_profile& page, const std::string& text);

// A help hotspot over a box of the page: a release raises its conversation.
class obj_birds_tut_popup : public eng::Instance {
  OBJECT_TYPE(obj_birds_tut_popup, eng::Instance)

  std::string key;
  double halfW = 50, halfH = 30;

  bool hit(double px, double py) const override;
  void on_draw(eng::Canvas&) override {}
  void on_left_release() override;
};
// Creates one hotspot with its box.
obj_birds_tut_popup& scp_bird_profile_tut(const std::string& key, double x, double y, double w, double h, int depth);

// The page's buttons. Each acts on a release only at tier 3 with nothing paused and no alert.
class obj_profile_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_profile_btn, obj_generic_btn)
 protected:
  // The common guard; the page under the button, or null when it may not act.
  obj_birds_profile* guarded_page() const;
};

#define PW_PROFILE_BUTTON(name)                \
  class name : public obj_profile_btn {        \
    OBJECT_TYPE(name, obj_profile_btn)         \
    void on_create() override;                 \
    void on_left_release() override;           \
  };
PW_PROFILE_BUTTON(obj_birds_profile_btn_larrow)
PW_PROFILE_BUTTON(obj_birds_profile_btn_rarrow)
PW_PROFILE_BUTTON(obj_birds_btn_album)
PW_PROFILE_BUTTON(obj_birds_btn_treats)
PW_PROFILE_BUTTON(obj_birds_btn_quotes)
PW_PROFILE_BUTTON(obj_birds_btn_dressup)
PW_PROFILE_BUTTON(obj_birds_btn_letter)
#undef PW_PROFILE_BUTTON

// The nickname button; on phones it waits for the text dialog's answer.
class obj_birds_btn_name_edit : public obj_profile_btn {
  OBJECT_TYPE(obj_birds_btn_name_edit, obj_profile_btn)

  int requestID = 0;  // the open text dialog's request, 0 none

  void on_create() override;
  void on_left_release() override;
  void on_async(const eng::AsyncEvent& e) override;
};

// The gift hat, only on the page of a bird with 10 hearts.
class obj_birds_btn_gift : public obj_profile_btn {
  OBJECT_TYPE(obj_birds_btn_gift, obj_profile_btn)

  int birdID = 0;
  int received = 0;  // copied from bird column 40
  int pulse = 0;     // steps left of the pulse, counting down from 10

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The friendship letter over the page.
class obj_bird_profile_letter : public eng::Instance {
  OBJECT_TYPE(obj_bird_profile_letter, eng::Instance)

  std::string letterText = ". . .";
  std::string birdSprite;
  eng::Colour babyColor = eng::c_white;
  int ready = 0;  // 1 from 30 frames after it opens

  void on_create() override;
  void on_alarm(int n) override;
  void on_global_left_release() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// Calls the album makes into screens other parts build; each logs once
// "not built: ..." until its owner sets it.
struct AlbumHooks {
  // The bird's photo album, opened from its profile page.
  std::function<void(int birdID)> open_photo_album;
};
AlbumHooks& album_hooks();

// Logs "not built: <what>" the first time a missing part is asked for.
void album_not_built(const std::string& what);
// The character pop-up of a key, or a "not built" log line while it is missing.
void album_npc_popup(const std::string& key);

}  // namespace game
