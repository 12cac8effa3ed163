// The credits room's objects.
#include "game/meta/credits.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The fallback also covers a sprite whose width is zero, since the strip and cloud layouts place
// their pieces by multiples of this width.
double sprite_width(const std::string& name, double fallback) {
  const eng::SpriteInfo* s = eng::sprites().info(name);
  return s && s->width > 0 ? s->width : fallback;
}

// Frame animation at `per_frame` images a game frame, whatever the sprite's own speed.
void animate(eng::Instance& i, double per_frame) {
  // image_speed is a factor on the sprite's own speed, so dividing cancels that speed: 0.3 wanted
  // on a sprite of speed 0.5 gives 0.6. A sprite that is unknown or has no speed takes per_frame
  // as it is.
  const eng::SpriteInfo* s = eng::sprites().info(i.sprite_index);
  i.image_speed = s && s->speed > 0 ? per_frame / s->speed : per_frame;
}

eng::TweenSpec frames(double n, eng::Ease e, eng::TweenMode m = eng::TweenMode::Once) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = e;
  s.mode = m;
  return s;
}

eng::TweenSpec seconds(double n, eng::Ease e, eng::TweenMode m = eng::TweenMode::Once) {
  eng::TweenSpec s = frames(n, e, m);
  s.seconds = true;
  return s;
}

}  // namespace

// ---- names ----

int credit_name_length(const std::string& name) {
  // In UTF-8 the bytes after a character's first have the form 10xxxxxx. An accented letter of two
  // bytes therefore counts once, and the font choice follows what is seen rather than the byte
  // count.
  int n = 0;
  for (unsigned char ch : name)
    if ((ch & 0xC0) != 0x80) ++n;  // count the first byte of each character
  return n;
}

// Longer names get another font and a lower text position: 9 characters take the short font, 10 to
// 14 the medium one, 15 the long one. A '#' counts as a character here although it is drawn as a
// line break.
void credit_name_font(int length, std::string& font, double& offsetY) {
  if (length > 14) {
    font = "fnt_credits_long";
    offsetY = 183;
  } else if (length >= 10) {
    font = "fnt_credits_med";
    offsetY = 180;
  } else {
    font = "fnt_credits_short";
    offsetY = 175;
  }
}

double credit_name_scale(const std::string& font) {
  return font == "fnt_credits_short" ? 0.45 : font == "fnt_credits_med" ? 0.5 : 0.55;
}

std::vector<std::string> credit_names() {
  // Supporters who asked to be named, as they wished to appear.
  static const char* kSpecial[] = {
      "Tamsin \"Tam\" Orrowby", "Wren#and Family", "Élodie Marchetti", "Søren Lindqvist", "Birdie 🐦",
      "\"Captain\" Pemberton", "Zoë Quill", "Nightjar Club", "Ana Luísa Prado", "Hugo \"Feathers\" Brandt"};
  static const char* kFirst[] = {"Maren", "Otis",  "Ilse",  "Jasper", "Noor",   "Felix", "Rosalind",
                                 "Bram",  "Cleo",  "Dario", "Esme",   "Gideon", "Hana",  "Ivo"};
  static const char* kLast[] = {"Ashdown", "Bellweather", "Crane",   "Dunmore", "Fairhollow",
                                "Greaves", "Holloway",    "Kestrel", "Lark",    "Moss"};
  // Entry 0 stays empty because the controller raises its counter before it reads a name, so the
  // first balloon shows entry 1.
  std::vector<std::string> names(kCreditNameCount + 1);
  size_t special = 0;
  int k = 0;
  for (int i = 1; i <= kCreditNameCount; ++i) {
    // Supporters take entries 7, 22, 37 and so on, 15 apart. Once the list is used up, which is
    // after entry 142, such entries get a generated name like the others.
    if (i % 15 == 7 && special < std::size(kSpecial)) {
      names[i] = kSpecial[special++];
      continue;
    }
    // Adding k / 14 shifts the last names when the first names start over: k = 0 pairs first name
    // 0 with last name 0, while k = 14 pairs first name 0 with last name (1 + 14) % 10 = 5.
    names[i] = std::string(kFirst[k % std::size(kFirst)]) + " " + kLast[(k / std::size(kFirst) + k) % std::size(kLast)];
    // Only generated names advance k, so a supporter's entry does not skip a pairing.
    ++k;
  }
  return names;
}

// ---- the controller ----

void obj_control_credits::on_create() {
  eng::World& w = world();
  scp_define_dimensions();
  game_audio().stop_all();
  scp_create_cursor();
  w.create<obj_credits_back>(global.ww - 60, global.hh - 60, kCreditsBackDepth);
  w.create<obj_credits_bg_scroll>(0, 0, kCreditsBgDepth);
  w.create<obj_credits_clouds_front>(0, 0, kCreditsCloudsFrontDepth);
  w.create<obj_credits_clouds_back>(0, 0, kCreditsCloudsBackDepth);
  // The options are loaded before the music switch and volume are read on the next line.
  scp_data_load("options");
  if (global.music == 1) game_audio().play("snd_music_credits", 10, false, global.musVolume);
  balloonCount = 0;
  eng::timeline_start(*this, tml_credits());
  w.create<obj_control_birds>(0, 0, depth());
  // Holds the side the next balloon takes, so the first one rises right of centre.
  balloonSide = "Right";
  creditNames = credit_names();
  creditNamesLength = static_cast<int>(creditNames.size());
}

// Releases one balloon and arms itself again 30 steps later. Creation leaves this alarm unarmed,
// so the stream begins when alarm 0 is first set. It ends by returning before the re-arm once the
// counter reaches the length of the name list.
void obj_control_credits::on_alarm(int n) {
  if (n != 0) return;
  ++balloonCount;
  if (balloonCount >= creditNamesLength) return;
  double offset = 150;
  if (balloonSide == "Right") {
    balloonSide = "Left";
  } else {
    offset = -150;
    balloonSide = "Right";
  }
  auto& b = world().create<obj_credits_balloon>(global.ww / 2 + offset, global.hh + 300, kCreditsBalloonDepth);
  b.balloonCount = balloonCount;
  b.textDisplay = creditNames[balloonCount];
  credit_name_font(credit_name_length(b.textDisplay), b.fontText, b.typeOffsetY);
  alarm[0] = 30;
}

// ---- the back button ----

void obj_credits_back::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_credits_back";
  image_alpha = 0;
  viewBtn = 0;
}

void obj_credits_back::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  // A release while the button is live does not restart the fade or its alarms; the button has to
  // run out first.
  if (viewBtn != 0) return;
  fadeTween = eng::tween(this, &image_alpha, 0, 1, frames(30, eng::Ease::QuadOut));
  scaleX = eng::tween(this, &image_xscale, 0.9, 1, frames(30, eng::Ease::BackOut));
  scaleY = eng::tween(this, &image_yscale, 0.9, 1, frames(30, eng::Ease::BackOut));
  // The two-step wait keeps the release that reveals the button from also pressing it, because
  // on_left_release acts only while viewBtn is 1.
  alarm[0] = 2;    // live
  alarm[1] = 60;   // fades away
  alarm[2] = 120;  // no longer live
}

void obj_credits_back::on_alarm(int n) {
  if (n == 0) viewBtn = 1;
  if (n == 1) fadeTween = eng::tween(this, &image_alpha, 1, 0, frames(30, eng::Ease::Linear));
  if (n == 2) viewBtn = 0;
}

void obj_credits_back::on_left_release() {
  if (viewBtn != 1) return;
  game_audio().stop_all();
  scp_fade_transition("Title From Game", kFadeWhite, 0.1);
  scp_snd_btn_close();  // after the stop, so that it is heard
}

void obj_credits_back::on_draw(eng::Canvas& c) { draw_self(c, 0); }

// ---- the backdrop strip ----

void obj_credits_bg_scroll::on_create() {
  for (int i = 0; i < 8; ++i) {
    sprite_bg[i] = "spr_credits_bg_" + std::to_string(i);
    sprite_bg_width[i] = sprite_width(sprite_bg[i], 1280);
  }
  bottomLeftY = global.hh;
  x = 0;
  eng::tween(this, &x, 0, end_x(), seconds(270, eng::Ease::Linear));
}

// With strips of 1280 the scroll ends at -(8960 + 640) = -9600, or at -(8960 - 640) = -8320 in
// desktop mode. The last strip's right edge then stands at 640 or at 1920. The sum takes all eight
// strips to be as wide as the last.
double obj_credits_bg_scroll::end_x() const {
  const double w = sprite_bg_width[7];
  return global.desktopMode == 0 ? -(7 * w + w / 2) : -(7 * w - w / 2);
}

void obj_credits_bg_scroll::on_step() {
  // Once a strip comes into view the one after it is painted ahead, long
  // before the scroll reaches it.
  const int next = paintedAheadTo + 1;
  if (next >= 8) return;
  double left = x;
  // Finds the left edge of the strip last painted ahead. With paintedAheadTo at 2 and strips of
  // 1280 that is x + 2560, and strip 3 is requested once this is no greater than the screen width.
  // At most one strip is requested per step.
  for (int i = 0; i < paintedAheadTo; ++i) left += sprite_bg_width[i];
  if (left > global.ww) return;
  world().canvas().paint_ahead({sprite_bg[next]});
  paintedAheadTo = next;
}

void obj_credits_bg_scroll::on_draw(eng::Canvas& c) {
  for (int i = 0; i < 8; ++i) {
    const double tx = x + i * sprite_bg_width[i];
    // Strips wholly off either side are skipped.
    if (tx > global.ww || tx + sprite_bg_width[i] < 0) continue;
    c.sprite(sprite_bg[i], 0, {tx, bottomLeftY});
  }
}

// ---- cloud layers ----

void obj_credits_clouds::setup(const std::string& sprite, double speed) {
  sprite_index = sprite;
  image_speed = 0;
  cloudSpeed = speed;
  w = sprite_width(sprite, 1920);
  // Three copies side by side form the moving band; each is moved and wrapped on its own in
  // on_step.
  cloudsMoveX1 = 0;
  cloudsMoveX2 = w;
  cloudsMoveX3 = 2 * w;
  bottomLeftY = global.hh;
}

void obj_credits_clouds::on_step() {
  // A look is painted ahead shortly before the timeline starts fading it in
  // (one not yet faded in is not drawn, so nothing else asks for it).
  constexpr int kLookLead = 60;
  ++age;
  // The age grows by one per step, so the equality holds in a single step for each moment and the
  // request is not repeated.
  for (int moment : {10, 17, 18})
    if (age == tml_credits_step(moment) - kLookLead) world().canvas().paint_offered({sprite_index});
  for (double* cx : {&cloudsMoveX1, &cloudsMoveX2, &cloudsMoveX3}) {
    // A copy that has passed its own width to the left goes back to the right end instead of
    // moving in that step. With w at 1920, a copy beyond -1920 lands at 3832.
    if (*cx >= -w) {
      *cx -= cloudSpeed;
    } else {
      *cx = 2 * w - 8;
    }
  }
  // alphaStage picks the one look that brightens, while the others keep their value. At 0.003 a
  // step, a look starting from 0 is full after 334 steps, and the clamp below removes the
  // overshoot.
  if (alphaStage == 1) alphaCloud1 += 0.003;
  if (alphaStage == 2) alphaCloud2 += 0.003;
  if (alphaStage == 3) alphaCloud3 += 0.003;
  for (double* a : {&alphaCloud0, &alphaCloud1, &alphaCloud2, &alphaCloud3}) *a = std::clamp(*a, 0.0, 1.0);
  // Once fadeStart is set the layer sinks one pixel a step and destroys itself below 4000. From a
  // screen height of 720 that takes 3281 steps.
  if (fadeStart == 1) {
    bottomLeftY += 1;
    if (bottomLeftY > 4000) destroy();
  }
}

void obj_credits_clouds::on_draw(eng::Canvas& c) {
  const double alphas[4] = {alphaCloud0, alphaCloud1, alphaCloud2, alphaCloud3};
  // Later looks are drawn over earlier ones. At stage 2, for example, look 0 is dropped while look
  // 1 stays underneath as look 2 brightens over it.
  for (int frame = 0; frame < 4; ++frame) {
    // A look stops being drawn once the stage is two past it.
    if (frame < 3 && alphaStage > frame + 1) continue;
    // A look not yet faded in shows nothing: it is not drawn, so its picture
    // is neither painted nor uploaded before it is seen.
    if (alphas[frame] <= 0) continue;
    for (double cx : {cloudsMoveX1, cloudsMoveX2, cloudsMoveX3})
      c.sprite(sprite_index, frame, {cx, bottomLeftY, 1, 1, 0, eng::c_white, alphas[frame]});
  }
}

// ---- the bird timeline's holder ----

void obj_control_birds::on_create() { eng::timeline_start(*this, tml_birds()); }

// ---- balloons ----

void obj_credits_balloon::on_create() {
  sprite_index = "spr_credits_balloon";
  image_speed = 0;
  fontColor = eng::c_white;
  eng::Random& r = world().random();
  balloonColor = static_cast<int>(r.range(0, 5));
  signColor = static_cast<int>(r.range(0, 5));
  State = "Normal";
  tween_GoUp = eng::tween(this, &y, global.hh + 300, -500, seconds(12, eng::Ease::Linear));
  // The random wait starts each balloon's sway at a different moment, so neighbours do not swing
  // in step.
  alarm[0] = static_cast<int>(r.range(1, 30));
}

void obj_credits_balloon::on_alarm(int n) {
  // A balloon popped before its sway began must not start it now, since the sway and the fall
  // would both write x.
  if (n != 0 || State != "Normal") return;
  const double side = world().random().range(0, 1) == 0 ? 50 : -50;
  tween_SideToSide =
      eng::tween(this, &x, xstart, xstart + side, seconds(4, eng::Ease::QuadInOut, eng::TweenMode::Patrol));
}

void obj_credits_balloon::on_step() {
  // This limit lies just short of the rise's end at -500, so the balloon is removed while the
  // tween is still carrying it.
  if (y < -480) {
    scp_log("Balloon " + std::to_string(balloonCount) + " Floated Away");
    destroy();
  }
}

void obj_credits_balloon::on_left_release() {
  // A second release on a falling balloon must not restart the drop or make another star burst.
  if (State == "Popped") return;
  State = "Popped";
  // Both moves are stopped before the drop starts because the drop writes x and y itself.
  eng::tween_stop(tween_GoUp);
  eng::tween_stop(tween_SideToSide);
  tween_Drop = eng::tween2(this, &x, &y, x, y, x, y + global.hh, seconds(2, eng::Ease::QuadIn));
  world().create<obj_star_poof_control>(x, y, kCreditsStarDepth);
}

void obj_credits_balloon::on_draw(eng::Canvas& c) {
  // After a pop only the sign and its name are drawn, and they fall together.
  if (State == "Normal") c.sprite(sprite_index, balloonColor, {x, y});
  c.sprite("spr_cre_textballoon", signColor, {x, y + 170});
  c.set_font(fontText);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(fontColor, 1);
  std::string text = textDisplay;
  std::replace(text.begin(), text.end(), '#', '\n');
  const double k = credit_name_scale(fontText);
  // Wrap width and line spacing are divided by the text scale so that they keep their size on
  // screen: at a scale of 0.5 both are passed doubled.
  c.text(x, y + typeOffsetY, text, k, k, kCreditNameWrap / k, kCreditNameSep / k);
}

// ---- star bursts ----

void obj_star_poof_control::on_create() {
  eng::Random& r = world().random();
  for (int& f : poofStar) f = static_cast<int>(r.range(0, 11));
  scp_log("obj_balloon_popped");
  // Ten stars 36 degrees apart, from 0 to 324, fill the circle. The random speeds keep the ring
  // uneven.
  for (int i = 0; i < 10; ++i) {
    auto& s = world().create<obj_star_poof>(x, y, depth());
    s.direction = 36.0 * i;
    s.speed = static_cast<double>(r.range(6, 10));
    s.image_index = poofStar[i];
    s.image_speed = 0;
  }
  alarm[0] = 120;
}

void obj_star_poof_control::on_alarm(int n) {
  if (n == 0) destroy();
}

void obj_star_poof::on_create() {
  sprite_index = "spr_star_poof";
  image_speed = 0;
  scp_log("obj_star_poof");
  alarm[0] = 200;
}

void obj_star_poof::on_alarm(int n) {
  if (n == 0) destroy();
}

void obj_star_poof::on_step() {
  const double rad = direction * kPi / 180;
  x += std::cos(rad) * speed + 1;
  // Screen y grows downward, so the sine is subtracted and a direction of 90 moves the star up.
  // The extra 1 on x above drifts the whole burst to the right.
  y -= std::sin(rad) * speed;
  // Losing 0.05 a step, a fully opaque star is invisible after about 20 steps, well before its
  // alarm removes it at 200.
  image_alpha = std::max(0.0, image_alpha - 0.05);
  image_angle += 2;
}

// ---- the closing veil ----

void obj_black_slow_fade::on_step() { alpha += 0.003; }

void obj_black_slow_fade::on_draw(eng::Canvas& c) {
  // alpha keeps growing after the veil is complete, so it is capped here. Counted from 0, full
  // black comes after 334 steps.
  c.rect(0, 0, global.ww, global.hh, eng::c_black, std::min(alpha, 1.0));
}

// ---- fly-by birds ----

void obj_credits_bird::on_create() {
  image_xscale = -1;
  image_speed = 0.3;
}

void obj_credits_bird::on_step() {
  // Birds leave on the right; the 150 pixels of margin let them clear the edge before they are
  // removed.
  if (x > global.ww + 150) destroy();
}

// ---- story birds ----

void obj_credits_story_bird::start_flying(const std::string& fly_sprite, const std::string& nap_sprite, int nap_delay,
                                          bool turn_at_nap) {
  sprite_index = fly_sprite;
  napSprite = nap_sprite;
  napDelay = nap_delay;
  turnAtNap = turn_at_nap;
  image_xscale = -1;
  // Must follow the sprite assignment, because animate reads the speed of the sprite now set.
  animate(*this, 0.3);
  middleHeight = global.hh / 2;
  alarm[0] = 300;  // the hover begins
}

void obj_credits_story_bird::on_alarm(int n) {
  if (n == 0 || n == 1) {
    // Once the landing has begun a hover step ends at once and arms nothing.
    if (stop_flying == 1) return;
    // The two moves take turns, each arming the other.
    const bool second = n == 1;
    double tx = x, ty = y;
    // The derived bird chooses the target. Alarm 0 asks for the first move and alarm 1 for the
    // second.
    hover(second, tx, ty);
    (second ? tween2 : tween1) = eng::tween2(this, &x, &y, x, y, tx, ty, seconds(4, eng::Ease::BackInOut));
    alarm[second ? 0 : 1] = 120;
  } else if (n == 9) {
    // The nap: every move ends, the first nap frame shows still.
    for (eng::TweenId t : {startTween, tween1, tween2, goSitDown}) eng::tween_stop(t);
    sprite_index = napSprite;
    image_index = 0;
    image_speed = 0;
    if (turnAtNap) image_xscale = 1;
    // The first nap frame holds for this many steps before alarm 10 starts the nap's frame count.
    alarm[10] = napDelay;
  } else if (n == 10) {
    sleepTime = 1;
    frameUp = 0;
  }
}

// Gives the nap image to switch to at this count, or -1 to keep the present one. Image 1 set at
// 150, for example, holds until 190 brings back image 0.
int story_bird_nap_frame(int count) {
  switch (count) {
    case 3: case 190: case 240: return 0;
    case 150: case 210: case 344: case 434: case 524: case 644: case 734: case 824: return 1;
    case 284: case 374: case 464: case 614: case 704: case 794: return 2;
    default: return -1;
  }
}

void obj_credits_story_bird::on_step() {
  if (sleepTime != 1) return;
  const int f = story_bird_nap_frame(frameUp);
  if (f >= 0) image_index = f;
  ++frameUp;
  // Counts up to 250 play once, then 251 to 850 repeat as a loop of 600. Image 0 is set only in
  // the opening, so the loop alternates between 1 and 2.
  if (frameUp >= 851) frameUp = 251;
}

// Flies the bird to its resting place. The flag makes pending hover alarms end without arming
// another, and alarm 9 has the same 120 frames as the flight, so the nap begins on arrival.
void obj_credits_story_bird::land(double sx, double sy) {
  stop_flying = 1;
  goSitDown = eng::tween2(this, &x, &y, x, y, sx, sy, frames(120, eng::Ease::BackInOut));
  alarm[9] = 120;
}

void obj_credits_bird_fly_spirit::on_create() {
  start_flying("spr_bird_act_fly_1", "spr_bird_idle_nap_1", 160, false);
  const bool desk = global.desktopMode == 1;
  startTween = eng::tween2(this, &x, &y, x, y, desk ? 400 : 100, 500, seconds(desk ? 16 : 10, eng::Ease::BackInOut));
}

// The first move is relative to the present height, the second returns to a fixed point, so the
// dips do not add up. In desktop mode with a screen height of 720 the bird goes to x 420 and 25
// lower, then back to 400, 360.
void obj_credits_bird_fly_spirit::hover(bool second, double& tx, double& ty) const {
  const double entry = global.desktopMode == 1 ? 400 : 100;  // where its flight in ends
  tx = second ? entry : entry + 20;
  ty = second ? global.hh / 2 : y + 25;
}

namespace {
// The first story bird's position, or the corner when it is gone.
void lead_position(const eng::Instance& self, double& lx, double& ly) {
  lx = 0;
  ly = global.hh;
  if (auto* lead = self.world().find<obj_credits_bird_fly_spirit>()) {
    lx = lead->x;
    ly = lead->y;
  }
}
}  // namespace

void obj_credits_bird_fly_seadawn::on_create() {
  start_flying("spr_bird_act_fly_52", "spr_bird_idle_nap_52", 60, true);
  double lx, ly;
  lead_position(*this, lx, ly);
  // The target is taken from the first bird's position at this moment and does not follow it. The
  // flight lasts 300 frames, the same as the wait before the first hover set in start_flying.
  startTween = eng::tween2(this, &x, &y, x, y, lx + 100, ly + 140, frames(300, eng::Ease::QuadIn));
}

// It keeps below and to the right of the first bird.
void obj_credits_bird_fly_seadawn::hover(bool second, double& tx, double& ty) const {
  lead_position(*this, tx, ty);
  // The first bird's position is read anew for each move. With it at 400, 360 the first move goes
  // to 520, 520 and the second to 500, 500.
  tx += second ? 100 : 120;
  ty += second ? 140 : 160;
}

// ---- the pop flash ----

void obj_credits_balloon_pop::on_create() {
  sprite_index = "spr_star_poof";
  // The flash swells for 10 frames, then keeps its final size until the alarm removes it at 30.
  eng::tween(this, &image_xscale, 0.9, 1.1, frames(10, eng::Ease::BackInOut));
  eng::tween(this, &image_yscale, 0.9, 1.1, frames(10, eng::Ease::BackInOut));
  alarm[0] = 30;
}

void obj_credits_balloon_pop::on_alarm(int n) {
  if (n == 0) destroy();
}

}  // namespace game
