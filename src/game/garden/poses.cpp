/*
 * Plays a spot's bird poses from a table of keyframes, moving the body sprite, its overlays and
 * the hat together. On a step, scp_pose_step checks the pose named in animateState against the
 * stance, and play applies the keyframe whose number equals the spot's frameUp counter. A pose
 * that reaches its end frame names its rest pose and starts the rest timer; scp_pose_rest then
 * starts the choice timer, and scp_pose_choose draws the next pose. Both timers arrive through the
 * alarm hook that install_pose_hooks wraps. The code here resets frameUp but does not advance it.
 */
#include "game/garden/poses.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/value.h"
#include "engine/world.h"
#include "game/globals.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Pose words by their index among a spot's pose fields.
enum Word {
  // The order must match bird_pose_words() and the spot's poseSprites and beakSprites, since
  // show_word indexes all three with these values. W_KEEP is no index and has to be tested before
  // the lookup.
  W_IDLE, W_PREEN, W_LOOKUL, W_LOOKUR, W_LOOKDL, W_DANCE, W_PECK, W_NAP, W_HAPPY, W_SAD, W_SUPERH, W_FLY,
  W_S1_IDLE, W_S1_HAPPY, W_S1_SAD, W_S1_LOOKUL, W_S1_LOOKDL, W_S1_LOOKUR,
  W_S2_IDLE, W_S2_HAPPY, W_S2_SAD, W_S2_LOOKUL, W_S2_LOOKUR, W_KEEP = -1
};

// Where a keyframe puts the hat.
enum Hat { H_KEEP = -10, H_BASE = -3, H_REST = -1, H_0 = 0, H_1 = 1, H_2 = 2, H_3 = 3 };

// One change at one frame. Fields left at their defaults keep what an earlier key set, so {30,
// W_KEEP, 1} swaps the sprite frame and nothing else.
struct Key {
  int frame;
  int word = W_KEEP;  // the pose word shown from here on
  int sf = -1;        // sprite frame (-1: unchanged)
  int hat = H_KEEP;
  bool keepRot = false;  // the hat moves but keeps its rotation
  int hf = -1;           // hat frame (-1: unchanged)
};

// An offset added to the hat's base position, with a rotation, written for a bird that faces 1.
struct Slot {
  double x = 0, y = 0, rot = 0;
};

// The count in heads says how many entries of head are in use; fill_slots copies just those to the
// spot.
struct Slots {
  bool hasRest = false;
  Slot rest;
  int heads = 0;
  Slot head[4];
};

struct Pose {
  const char* name;
  std::vector<Key> keys;
  Key end;        // its frame is the end frame; 0: the pose never ends by itself
  Slots general;  // facing 1
  Slots eyes;     // the same as general unless an "Eyes" hat looks different
  bool mirrors;   // facing -1 negates x and rotation
  bool loops;     // plays again at its end (the flying loop)
  const char* rest;
};

// Takes at most four heads, the size of the array it fills.
Slots slots(std::initializer_list<Slot> heads, bool hasRest = false, Slot rest = {}) {
  Slots s;
  s.hasRest = hasRest;
  s.rest = rest;
  for (const Slot& h : heads) s.head[s.heads++] = h;
  return s;
}
// Works on its own copy, so the general slots it starts from stay as they were.
Slots with_head0(Slots s, Slot h0) {
  s.head[0] = h0;
  return s;
}

// The rhythm every look pose shares: frame 0 from 1 to 29, then 1, 0, 1, 0
// three frames apart, held until 69.
std::vector<Key> look_keys(int word, int hf = -1) {
  return {{1, word, 0, H_0, false, hf}, {30, W_KEEP, 1}, {33, W_KEEP, 0}, {36, W_KEEP, 1}, {39, W_KEEP, 0}};
}

// Keyframes that alternate slots with sprite frames: frame n shows (sf, slot sf).
std::vector<Key> frame_slot_keys(int word, std::initializer_list<std::pair<int, int>> steps) {
  std::vector<Key> out;
  bool first = true;
  for (auto [frame, sf] : steps) {
    // Only the first key names the word; later keys keep it and change sprite frame and hat slot
    // together. Step {4, 1} becomes sprite frame 1 with the hat in head slot 1.
    out.push_back({frame, first ? word : W_KEEP, sf, sf});
    first = false;
  }
  return out;
}

std::vector<Pose> build_poses() {
  std::vector<Pose> p;
  const Slots none;
  auto add = [&](const char* name, std::vector<Key> keys, Key end, Slots general, bool mirrors, const char* rest,
                 const Slots* eyes = nullptr, bool loops = false) {
    // Without an eyes set the general one is copied, so fill_slots can read either set without a
    // further test.
    p.push_back({name, std::move(keys), end, general, eyes ? *eyes : general, mirrors, loops, rest});
  };
  // The rest pose draws itself every frame (see scp_anm_Idle); it has no keys.
  add("Idle", {}, {0}, slots({}, true, {-4, -22}), true, "Idle");
  {
    Slots g = slots({{-4, -22, 10}, {1, -21, -10}, {2, -19, -14}});
    Slots e = with_head0(g, {-4, -22, 0});
    // The body keeps the idle word until frame 15; then preen frames 0, 1, 2 run round twice, each
    // with the head slot of the same number, and 0 is held until the end at 38.
    add("IdlePreen",
        {{1, W_IDLE, 0},
         {15, W_PREEN, 0, H_0, false, 1},
         {19, W_KEEP, 1, H_1},
         {22, W_KEEP, 2, H_2},
         {25, W_KEEP, 0, H_0},
         {28, W_KEEP, 1, H_1},
         {32, W_KEEP, 2, H_2},
         {35, W_KEEP, 0, H_0}},
        {38}, g, true, "Idle", &e);
  }
  {
    Slots g = slots({{-1, -22, -14}});
    Slots e = slots({{-1, -24, -10}});
    add("IdleLookUL", look_keys(W_LOOKUL), {69}, g, true, "Idle", &e);
  }
  {
    Slots g = slots({{-4, -22, 10}});
    Slots e = slots({{-4, -22, 7}});
    add("IdleLookUR", look_keys(W_LOOKUR, 1), {69}, g, true, "Idle", &e);
  }
  add("IdleLookDL", look_keys(W_LOOKDL), {69}, slots({{-6, -22, 14}}), true, "Idle");
  // Idle and dance pictures alternate, so each key names its word. Idle keys put the hat in the
  // rest slot, dance keys in the head slot numbered like the sprite frame, and the end key brings
  // both back to rest.
  add("IdleDance",
      {{1, W_IDLE, 0, H_REST, true},
       {3, W_DANCE, 0, H_0},
       {6, W_DANCE, 1, H_1},
       {9, W_IDLE, 0, H_REST},
       {12, W_DANCE, 0, H_0},
       {15, W_DANCE, 1, H_1},
       {18, W_DANCE, 0, H_0},
       {21, W_DANCE, 2, H_2},
       {24, W_IDLE, 0, H_REST},
       {27, W_DANCE, 3, H_3},
       {30, W_IDLE, 0, H_REST},
       {33, W_DANCE, 2, H_2},
       {36, W_IDLE, 0, H_REST},
       {39, W_DANCE, 3, H_3}},
      {42, W_IDLE, 0, H_REST}, slots({{-4, -28, 0}, {-4, -14, 0}, {-13, -16, 15}, {2, -16, -15}}, true, {-4, -22}),
      true, "Idle");
  {
    std::vector<Key> k = {{1, W_IDLE, 0, H_REST}, {15, W_PECK, 0, H_0, false, 2}};
    for (auto [f, sf] : {std::pair{21, 1}, {24, 0}, {30, 1}, {33, 0}, {36, 1}, {39, 0}, {45, 1}, {51, 0}, {57, 1}})
      k.push_back({f, W_KEEP, sf, sf});
    // Mirroring is off, so the slot offsets are used unchanged when the bird faces -1 as well.
    add("IdlePeck", k, {60}, slots({{-4, -22, 0}, {-8, -22, 0}}, true, {-4, -22}), false, "Idle");
  }
  {
    std::vector<Key> k = {{1, W_IDLE, 0}};
    auto rest = frame_slot_keys(W_NAP, {{3, 0},   {150, 1}, {190, 0}, {210, 1}, {240, 0}, {284, 2}, {344, 1},
                                        {374, 2}, {434, 1}, {464, 2}, {524, 1}, {614, 2}, {644, 1}, {704, 2},
                                        {734, 1}, {794, 2}, {824, 1}, {854, 0}, {857, 1}, {960, 0}});
    k.insert(k.end(), rest.begin(), rest.end());
    // The nap is the longest pose. The stuck guard in install_pose_hooks acts above the same 1000,
    // so a pose with a later end frame would be cut short unless the guard is raised with it.
    add("IdleNap", k, {1000, W_IDLE, 0, H_BASE}, slots({{-3, -14, 0}, {-3, -14, 0}, {-5, -12, 4}}), true, "Idle");
  }
  add("ActHappy",
      frame_slot_keys(W_HAPPY, {{1, 0}, {4, 1}, {7, 2}, {10, 1}, {13, 0}, {16, 1}, {19, 2}, {22, 1}, {25, 0}, {28, 1},
                                {31, 2}, {34, 1}}),
      {37, W_KEEP, -1, H_0, true}, slots({{-4, -28, 0}, {-4, -22, 0}, {-4, -18, 0}}), true, "Idle");
  // Has no slots and no hat keys, so the hat stays where the previous pose left it.
  add("ActSuperHappy", {{1, W_SUPERH, 0}, {6, W_KEEP, 1}, {12, W_KEEP, 0}, {18, W_KEEP, 1}}, {24}, none, true, "Idle");
  add("ActSad", frame_slot_keys(W_SAD, {{1, 0}, {6, 1}, {12, 0}, {18, 1}}), {24, W_KEEP, -1, H_REST, true},
      slots({{-4, -22, 0}, {-4, -22, 4}}, true, {-4, -22}), true, "Idle");
  // With loops set, reaching 19 just puts the counter back to 0: the wing frames start over and no
  // rest timer is set.
  add("ActFly",
      {{1, W_FLY, 0, H_0, true}, {4, W_KEEP, 1}, {7, W_KEEP, 2}, {10, W_KEEP, 3}, {13, W_KEEP, 4}, {16, W_KEEP, 5}},
      {19}, slots({{-4, -18, 0}}), true, "Idle", nullptr, true);

  const Key headEnd{0, W_KEEP, -1, H_0};
  // Ends a perch pose with the hat back in head slot 0. Passing hf 0 also undoes the hat frame 1
  // that S1LookUR and S2LookUR set in their first key.
  auto endAt = [&](int frame, int hf = -1) {
    Key k = headEnd;
    k.frame = frame;
    k.hf = hf;
    return k;
  };
  // The special perches' rest loops, reactions and looks.
  add("S1Idle", {{1, W_S1_IDLE, 0, H_0}, {30, W_S1_HAPPY, 0, H_1}, {36, W_S1_IDLE, 0, H_0}}, endAt(40),
      slots({{6, -8, 0}, {6, -8, 0}}), false, "S1Idle");
  const Slots s1react = slots({{6, -8, 0}, {4, -8, 4}});
  add("S1Happy", frame_slot_keys(W_S1_HAPPY, {{1, 0}, {7, 1}, {13, 0}, {19, 1}}), endAt(25), s1react, false, "S1Idle");
  // The last key is at 25 but the end is at 65, so sprite frame 0 is held for 40 frames.
  add("S1Sad", frame_slot_keys(W_S1_SAD, {{1, 0}, {7, 1}, {13, 0}, {19, 1}, {25, 0}}), endAt(65), s1react, false,
      "S1Idle");
  add("S1LookUL", look_keys(W_S1_LOOKUL), endAt(69), slots({{9, -12, -14}}), false, "S1Idle");
  add("S1LookUR", look_keys(W_S1_LOOKUR, 1), endAt(69, 0), slots({{4, -12, 10}}), false, "S1Idle");
  add("S1LookDL", look_keys(W_S1_LOOKDL), endAt(69), slots({{2, -8, 10}}), false, "S1Idle");
  add("S2Idle", {{1, W_S2_IDLE, 0, H_0}, {30, W_S2_HAPPY, 0, H_1}, {36, W_S2_IDLE, 0, H_0}}, endAt(40),
      slots({{1, 0, 0}, {1, 0, 0}}), false, "S2Idle");
  add("S2Happy", frame_slot_keys(W_S2_HAPPY, {{1, 0}, {7, 1}, {13, 0}, {19, 1}}), endAt(25),
      slots({{1, 0, 0}, {0, 0, 4}}), false, "S2Idle");
  add("S2Sad", frame_slot_keys(W_S2_SAD, {{1, 0}, {7, 1}, {13, 0}, {19, 1}}), endAt(25), slots({{1, 0, 0}, {2, 0, 0}}),
      false, "S2Idle");
  {
    Slots g = slots({{6, 0, -10}});
    Slots e = slots({{4, -4, -5}});
    add("S2LookUL", look_keys(W_S2_LOOKUL), endAt(69), g, false, "S2Idle", &e);
  }
  {
    Slots g = slots({{-2, 0, 10}});
    Slots e = slots({{2, 0, 6}});
    add("S2LookUR", look_keys(W_S2_LOOKUR, 1), endAt(69, 0), g, false, "S2Idle", &e);
  }
  return p;
}

const std::unordered_map<std::string, Pose>& poses() {
  // Built on the first call and shared by all spots. The table is constant afterwards, so whatever
  // differs from bird to bird has to live in the spot's own fields.
  static const std::unordered_map<std::string, Pose> table = [] {
    std::unordered_map<std::string, Pose> m;
    for (Pose& p : build_poses()) m.emplace(p.name, std::move(p));
    return m;
  }();
  return table;
}

std::string hat_type(const obj_bird_spot& s) {
  // A cell that holds no text gives an empty type, which fill_slots treats like any hat that is
  // not "Eyes".
  const eng::Value& v = global.itemHats.get(s.hat(), HAT_PLACE);
  return v.is_text() ? v.text() : std::string();
}

// Shows pose word `w`: its body, its colour mask and its beak overlay.
void show_word(obj_bird_spot& s, int w) {
  // Needs a real word: W_KEEP, cast to size_t, would index far past the arrays.
  const size_t i = static_cast<size_t>(w);
  s.bodySprite = s.poseSprites[i];
  s.beakSpecialSprite = s.beakSprites[i];
  s.babyColorSprite = std::string("spr_bcolor_") + bird_pose_words()[i];
}

// Fills the spot's slot fields for its hat and facing. A neck hat moves with
// the head, as a head hat does, so that it stays round the neck on every
// pose and perch; its base offset puts it below the head.
void fill_slots(obj_bird_spot& s, const Pose& p) {
  const std::string type = hat_type(s);
  const Slots& sl = type == "Eyes" ? p.eyes : p.general;
  // Facing -1 flips x and rotation but not y: preen slot 1, {1, -21, -10}, becomes x -1, y -21,
  // rotation 10.
  const double m = (p.mirrors && s.faceSide == -1) ? -1 : 1;
  // A pose without a rest slot leaves the idleDefault fields of an earlier pose in place, so its
  // keys should not use H_REST.
  if (sl.hasRest) {
    s.idleDefaultX = m * sl.rest.x;
    s.idleDefaultY = sl.rest.y;
  }
  for (int k = 0; k < sl.heads; ++k) {
    s.headX[static_cast<size_t>(k)] = m * sl.head[k].x;
    s.headY[static_cast<size_t>(k)] = sl.head[k].y;
    s.headRot[static_cast<size_t>(k)] = m * sl.head[k].rot;
  }
}

void hat_base(const obj_bird_spot& s, double& bx, double& by) {
  bx = global.itemHats.num(s.hat(), HAT_X);
  by = global.itemHats.num(s.hat(), HAT_Y);
}

// Reads the offsets that fill_slots stored in the spot, so that call must come first. The hat is
// placed from its base each time, not moved from its last position, so errors cannot add up.
void apply_key(obj_bird_spot& s, const Key& k) {
  if (k.word != W_KEEP) show_word(s, k.word);
  if (k.sf >= 0) s.select_frame = k.sf;
  if (k.hat != H_KEEP) {
    double bx, by;
    hat_base(s, bx, by);
    if (k.hat == H_BASE) {
      s.hatX = bx;
      s.hatY = by;
      s.hatRot = 0;
    } else if (k.hat == H_REST) {
      s.hatX = bx + s.idleDefaultX;
      s.hatY = by + s.idleDefaultY;
      if (!k.keepRot) s.hatRot = 0;
    } else {
      // With a hat base of (2, 3) and the bird facing 1, dance frame 21 uses head slot 2, {-13,
      // -16, 15}, and puts the hat at (-11, -13) with rotation 15.
      const size_t h = static_cast<size_t>(k.hat);
      s.hatX = bx + s.headX[h];
      s.hatY = by + s.headY[h];
      if (!k.keepRot) s.hatRot = s.headRot[h];
    }
  }
  if (k.hf >= 0) s.hatFrame = k.hf;
}

void play(obj_bird_spot& s, const Pose& p) {
  // Refilled on every call, not just on keyframes, so a change of hat or facing is in the offsets
  // by the next key.
  fill_slots(s, p);
  const int f = static_cast<int>(s.frameUp);
  // Keys belong to whole frames; at a count such as 3.5 nothing is applied.
  if (static_cast<double>(f) != s.frameUp) return;
  for (const Key& k : p.keys)
    if (k.frame == f) {
      apply_key(s, k);
      break;
    }
  if (p.end.frame > 0 && f == p.end.frame) {
    // The end key runs before the state changes, so the hat is already in its closing place when
    // the rest pose takes over.
    apply_key(s, p.end);
    s.frameUp = 0;
    if (p.loops) return;
    s.select_frame = 0;
    s.animateState = p.rest;
    start_pose_timer(s, kRestPoseTimer, 1);
  }
}

void play_named(obj_bird_spot& s, const char* name) { play(s, poses().at(name)); }

bool normal_family(const std::string& stance) { return stance == "Normal" || stance == "Peck"; }

}  // namespace

std::string pose_rest_for(const std::string& stance) {
  if (stance == "Special1") return "S1Idle";
  if (stance == "Special2") return "S2Idle";
  return "Idle";
}

// ActFly is tested first, because its name has no perch prefix and would otherwise count as a
// normal pose. A known name starting with S1 or S2 belongs to that perch, and the remaining ones
// to the stances Normal and Peck.
bool pose_played_for(const std::string& pose, const std::string& stance) {
  if (pose == "ActFly") return stance == "Fly";
  if (!poses().count(pose)) return false;
  if (pose.rfind("S1", 0) == 0) return stance == "Special1";
  if (pose.rfind("S2", 0) == 0) return stance == "Special2";
  return normal_family(stance);
}

// The bounds are whole numbers while r may have a fraction: 2.5 fits no Normal range and falls
// through to IdlePreen, just as 95 does. In Peck such a value gives IdlePeck, and 29.5 on Special1
// gives S1LookDL. A stance without a list keeps the current pose.
std::string pose_choice(const std::string& stance, double r, const std::string& current) {
  auto in = [r](double a, double b) { return r >= a && r <= b; };
  if (stance == "Normal") {
    if (in(0, 2)) return "IdleNap";
    if (in(3, 50)) return "IdleLookUL";
    if (in(51, 65)) return "IdleLookUR";
    if (in(66, 80)) return "IdleLookDL";
    if (in(81, 90)) return "IdleDance";
    return "IdlePreen";
  }
  if (stance == "Peck") {
    if (in(0, 10)) return "IdlePreen";
    if (in(11, 20)) return "IdleLookUL";
    if (in(21, 30)) return "IdleLookUR";
    if (in(31, 40)) return "IdleLookDL";
    if (in(41, 50)) return "IdleDance";
    if (r == 51) return "IdleNap";
    return "IdlePeck";
  }
  if (stance == "Special1") {
    if (in(0, 29)) return "S1LookUL";
    if (in(30, 70)) return "S1LookUR";
    return "S1LookDL";
  }
  if (stance == "Special2") return in(0, 50) ? "S2LookUL" : "S2LookUR";
  return current;
}

// The special perches have a single glad reaction, so "superhappy" becomes S1Happy or S2Happy
// there. A kind other than "sad" and "superhappy" counts as happy.
std::string reaction_pose(const std::string& stance, const std::string& kind) {
  const std::string prefix = stance == "Special1" ? "S1" : stance == "Special2" ? "S2" : "";
  if (!prefix.empty()) return prefix + (kind == "sad" ? "Sad" : "Happy");
  if (kind == "sad") return "ActSad";
  return kind == "superhappy" ? "ActSuperHappy" : "ActHappy";
}

// The pose under way is dropped without its end key, so its sprite and hat frames are cleared
// here. A counter of 0 lets the reaction begin at its first key, which sits at frame 1.
void scp_start_reaction(obj_bird_spot& self, const std::string& kind) {
  self.frameUp = 0;
  self.select_frame = 0;
  self.hatFrame = 0;
  self.animateState = reaction_pose(self.stance, kind);
}

// Rounds up to whole frames, with 1 as the least: 12.3 gives 13, while 0 and 0.4 both give 1. A
// second call for the same timer replaces the count still running.
void start_pose_timer(obj_bird_spot& self, int timer, double frames) {
  // A delay below one frame still runs out on the next frame.
  self.alarm[static_cast<size_t>(timer)] = std::max(1, static_cast<int>(std::ceil(frames)));
}

// A pose that does not suit the stance is not played, so it cannot reach its end and start the
// rest timer. The choice timer or the stuck guard then has to bring the next pose.
void scp_pose_step(obj_bird_spot& self) {
  if (pose_played_for(self.animateState, self.stance)) scp_anm(self, self.animateState);
}

// Shows the resting picture at once and leaves animateState alone, since play has already set it
// to the rest pose.
void scp_pose_rest(obj_bird_spot& self) {
  self.frameUp = 0;
  double bx, by;
  hat_base(self, bx, by);
  int word = -1;
  double dx = 0, dy = 0;
  if (normal_family(self.stance)) {
    word = W_IDLE;
  } else if (self.stance == "Special1") {
    // Perches carry their own hat offset: with a hat base of (2, 3), this one puts the hat at (10,
    // 17) until a keyframe moves it.
    word = W_S1_IDLE, dx = 8, dy = 14;
  } else if (self.stance == "Special2") {
    word = W_S2_IDLE, dx = 6, dy = 22;
  }
  // Under another stance, such as "Fly", body and hat stay as they are; the counter and the choice
  // timer are still set.
  if (word >= 0) {
    show_word(self, word);
    self.hatX = bx + dx;
    self.hatY = by + dy;
    self.hatFrame = 0;
    self.hatRot = 0;
  }
  start_pose_timer(self, kPoseChoiceTimer, eng::world().random().real(0, 100));
}

void scp_pose_choose(obj_bird_spot& self) {
  const std::string& a = self.animateState;
  // A happy reaction is left to finish. The choice timer is not started again here, because the
  // end of the reaction starts the rest timer and that leads to the next choice.
  if (a == "ActHappy" || a == "S1Happy" || a == "S2Happy") return;
  self.frameUp = 0;
  self.select_frame = 0;
  // When the stance has no list the same name comes back, but with the counters already at 0 that
  // pose starts over.
  self.animateState = pose_choice(self.stance, eng::world().random().real(0, 100), self.animateState);
}

// Plays a pose without looking at the stance, which scp_pose_step does beforehand. Idle has no
// keys, so play would fill its slots and show nothing; it goes to its own function instead. An
// unknown name changes nothing and returns false.
bool scp_anm(obj_bird_spot& self, const std::string& pose) {
  if (pose == "Idle") {
    scp_anm_Idle(self);
    return true;
  }
  auto it = poses().find(pose);
  if (it == poses().end()) return false;
  play(self, it->second);
  return true;
}

// Sets picture and hat on each call instead of at keyframes, so a new hat or facing shows on the
// next one. It has no end frame; the choice timer is what replaces it.
void scp_anm_Idle(obj_bird_spot& self) {
  const Pose& p = poses().at("Idle");
  fill_slots(self, p);
  show_word(self, W_IDLE);
  double bx, by;
  hat_base(self, bx, by);
  self.hatX = bx + self.idleDefaultX;
  self.hatY = by + self.idleDefaultY;
  self.hatRot = 0;
}

// These wrappers skip the stance check as well. Each name must be in the table, because at()
// throws on a missing key.
void scp_anm_IdlePreen(obj_bird_spot& self) { play_named(self, "IdlePreen"); }
void scp_anm_IdleLookUL(obj_bird_spot& self) { play_named(self, "IdleLookUL"); }
void scp_anm_IdleLookUR(obj_bird_spot& self) { play_named(self, "IdleLookUR"); }
void scp_anm_IdleLookDL(obj_bird_spot& self) { play_named(self, "IdleLookDL"); }
void scp_anm_IdleDance(obj_bird_spot& self) { play_named(self, "IdleDance"); }
void scp_anm_IdlePeck(obj_bird_spot& self) { play_named(self, "IdlePeck"); }
void scp_anm_IdleNap(obj_bird_spot& self) { play_named(self, "IdleNap"); }
void scp_anm_ActHappy(obj_bird_spot& self) { play_named(self, "ActHappy"); }
void scp_anm_ActSuperHappy(obj_bird_spot& self) { play_named(self, "ActSuperHappy"); }
void scp_anm_ActSad(obj_bird_spot& self) { play_named(self, "ActSad"); }
void scp_anm_ActFly(obj_bird_spot& self) { play_named(self, "ActFly"); }
void scp_anm_S1Idle(obj_bird_spot& self) { play_named(self, "S1Idle"); }
void scp_anm_S1Happy(obj_bird_spot& self) { play_named(self, "S1Happy"); }
void scp_anm_S1Sad(obj_bird_spot& self) { play_named(self, "S1Sad"); }
void scp_anm_S1LookUL(obj_bird_spot& self) { play_named(self, "S1LookUL"); }
void scp_anm_S1LookUR(obj_bird_spot& self) { play_named(self, "S1LookUR"); }
void scp_anm_S1LookDL(obj_bird_spot& self) { play_named(self, "S1LookDL"); }
void scp_anm_S2Idle(obj_bird_spot& self) { play_named(self, "S2Idle"); }
void scp_anm_S2Happy(obj_bird_spot& self) { play_named(self, "S2Happy"); }
void scp_anm_S2Sad(obj_bird_spot& self) { play_named(self, "S2Sad"); }
void scp_anm_S2LookUL(obj_bird_spot& self) { play_named(self, "S2LookUL"); }
void scp_anm_S2LookUR(obj_bird_spot& self) { play_named(self, "S2LookUR"); }

// Assigns pose_step, created and step outright but chains alarm, so an alarm handler that should
// keep working has to be in place before this runs.
void install_pose_hooks() {
  SpotHooks& h = spot_hooks();
  h.pose_step = [](obj_bird_spot& s) { scp_pose_step(s); };
  h.created = [](obj_bird_spot& s) {
    // The random delay keeps spots created together from all choosing a pose on the same frame.
    start_pose_timer(s, kPoseChoiceTimer, eng::world().random().real(0, 100));
  };
  // The stuck guard: a counter past the longest pose means nothing plays.
  h.step = [](obj_bird_spot& s) {
    if (s.frameUp > 1000) start_pose_timer(s, kPoseChoiceTimer, 1);
  };
  auto prev = h.alarm;
  // Holds its own copy of the earlier handler. Alarm numbers other than the two pose timers go on
  // to it, and an empty one is passed over.
  h.alarm = [prev](obj_bird_spot& s, int n) {
    if (n == kRestPoseTimer) {
      scp_pose_rest(s);
    } else if (n == kPoseChoiceTimer) {
      scp_pose_choose(s);
    } else if (prev) {
      prev(s, n);
    }
  };
}

}  // namespace game
