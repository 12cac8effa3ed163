/*
 * Owns the live instances and the current room, and runs one frame as a fixed chain of stages:
 * begin step, alarms, input, step, tweens and timelines, added systems, end step, animation, async
 * results, drawing. Destroying an instance only marks it dead; loops and lookups skip it from then
 * on, and remove_dead frees it later, when nothing is iterating. A pending room change or the end
 * of the game is carried out after the frame is drawn. The most recently made world is the current
 * one and remembers the one before it.
 */
#include "engine/save_writer.h"
#include "engine/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio.h"
#include "engine/sprites.h"
#include "engine/timeline.h"
#include "engine/tween.h"

namespace eng {

namespace {
World* g_current = nullptr;
}

// The null canvas stands in until set_canvas is called, because draw() dereferences canvas_
// without a check.
World::World() : canvas_(make_null_canvas()) {
  previous_ = g_current;
  g_current = this;
  room_.name = "";
}

World::~World() {
  // Instances leave with the world; their clean-up runs, not their destroy.
  cleanup_all();
  // Tweens and timelines of this world's instances go with them.
  tween_drop_world(this);
  timeline_drop_world(this);
  // Cleared from borrower to owner: lists_of_ points into types_, whose lists point at the
  // instances list_ owns.
  lists_of_.clear();
  types_.clear();
  list_.clear();
  wait_for_saves();
  if (g_current == this) g_current = previous_;
}

World& World::current() {
  if (!g_current) throw std::logic_error("no world");
  return *g_current;
}
bool World::has_current() { return g_current != nullptr; }

void World::set_canvas(std::unique_ptr<Canvas> c) { canvas_ = std::move(c); }

// ---- rooms ----

void World::add_room(RoomDef def) {
  // The name is copied first because the move on the next line may empty def. A room already
  // stored under that name is replaced.
  std::string name = def.name;
  rooms_[name] = std::move(def);
}

bool World::has_room(const std::string& name) const { return rooms_.count(name) != 0; }

// An unknown name is ignored and leaves an earlier request standing; of several valid requests in
// a frame, the last wins.
void World::goto_room(const std::string& name) {
  if (has_room(name)) pending_room_ = name;
}

void World::start_room(const std::string& name) {
  pending_room_ = name;
  change_room();
}

// Changes only room_, the working copy. The definition in rooms_ keeps its size, so entering the
// room again restores it.
void World::set_room_size(int w, int h) {
  room_.width = w;
  room_.height = h;
}

bool World::layer_background_visible(const std::string& layer, bool visible) {
  for (auto& b : room_.backgrounds) {
    if (b.name == layer) {
      b.visible = visible;
      return true;
    }
  }
  return false;
}

bool World::layer_exists(const std::string& layer) const {
  if (room_.instance_layers.count(layer)) return true;
  for (auto& b : room_.backgrounds)
    if (b.name == layer) return true;
  return false;
}

// Instance layers win over backgrounds of the same name. A result of 0 can also mean an unknown
// layer; layer_exists tells the two apart.
int World::layer_depth(const std::string& layer) const {
  auto it = room_.instance_layers.find(layer);
  if (it != room_.instance_layers.end()) return it->second;
  for (auto& b : room_.backgrounds)
    if (b.name == layer) return b.depth;
  return 0;
}

void World::game_end(int status) {
  ending_ = true;
  exit_status_ = status;
}

void World::change_room() {
  if (pending_room_.empty()) return;
  auto it = rooms_.find(pending_room_);
  // Cleared before any handler runs, so a goto_room made by the creation code is kept as a new
  // request instead of being wiped here.
  pending_room_.clear();
  if (it == rooms_.end()) return;
  // Leaving a room removes its instances without their destroy handlers.
  for (auto& p : list_) {
    // Persistent instances are carried into the new room. For the rest, cleaned_ makes sure the
    // clean-up handler runs once at most.
    if (p->alive_ && !p->persistent) {
      p->alive_ = false;
      if (!p->cleaned_) {
        p->cleaned_ = true;
        p->on_cleanup();
      }
    }
  }
  remove_dead();
  room_ = it->second;
  view_x_ = view_y_ = 0;
  if (room_.creation) room_.creation();
  // Reaches both the persistent instances and those the creation code has just made, but not ones
  // made by these handlers.
  for_all([](Instance& i) { i.on_room_start(); });
}

// ---- instances ----

void World::adopt(std::unique_ptr<Instance> inst, double x, double y, int depth) {
  // The raw pointer is taken before ownership moves into list_. It stays good when list_ grows,
  // since only the unique_ptrs move, not the instances.
  Instance* p = inst.get();
  p->world_ = this;
  p->id_ = next_id_++;
  p->order_ = next_order_++;
  p->x = p->xstart = x;
  p->y = p->ystart = y;
  p->depth_ = depth;
  list_.push_back(std::move(inst));
  by_id_[p->id_] = p;
  // Looks up the type lists for the instance's dynamic type. Only the first instance of a type is
  // tested against every list; with lists for two types, that is two casts once, and later
  // instances are appended directly. type_list() clears this cache whenever it makes a new list.
  auto [lists, fresh] = lists_of_.try_emplace(std::type_index(typeid(*p)));
  if (fresh)
    for (auto& [type, tl] : types_)
      if (tl->is(p)) lists->second.push_back(tl.get());
  for (TypeList* tl : lists->second) tl->items.push_back(p);
  order_dirty_ = true;
  // Runs last, when the instance has its id, world and position and is in every list, so the
  // handler can look itself up or create others.
  p->on_create();
}

// A destroyed instance stays in by_id_ until remove_dead, so the alive_ test is what makes it read
// as gone at once.
Instance* World::by_id(uint64_t id) const {
  auto it = by_id_.find(id);
  if (it == by_id_.end() || !it->second->alive_) return nullptr;
  return it->second;
}

std::vector<Instance*> World::by_type_name(const std::string& type) {
  std::vector<Instance*> out;
  for (auto& p : list_)
    if (p->alive_ && p->is_a(type)) out.push_back(p.get());
  return out;
}

int World::instance_count() const {
  int n = 0;
  for (auto& p : list_)
    if (p->alive_) ++n;
  return n;
}

void World::remove_dead() {
  // Some loop still holds positions or pointers into the lists; the dead wait for a later call.
  if (iterating_ > 0) return;
  size_t before = list_.size();
  for (auto& p : list_) {
    if (!p->alive_) by_id_.erase(p->id_);
  }
  // The type lists drop the dead first: the instances go with list_'s erase.
  for (auto& [type, tl] : types_)
    tl->items.erase(std::remove_if(tl->items.begin(), tl->items.end(), [](Instance* i) { return !i->alive_; }),
                    tl->items.end());
  list_.erase(std::remove_if(list_.begin(), list_.end(), [](const std::unique_ptr<Instance>& p) { return !p->alive_; }),
              list_.end());
  // order_ may still point at the freed instances, so it must be rebuilt before its next use.
  if (list_.size() != before) order_dirty_ = true;
}

// Takes persistent instances too. Those already cleaned are passed over, so the destructor can
// call this again after the game has ended.
void World::cleanup_all() {
  for (auto& p : list_) {
    if (!p->cleaned_) {
      p->cleaned_ = true;
      p->alive_ = false;
      p->on_cleanup();
    }
  }
}

int World::add_system(FrameSystem s) {
  systems_.push_back(std::move(s));
  return static_cast<int>(systems_.size()) - 1;
}

// ---- the frame ----

namespace {

// The backspace key's code (the platform's, which is the ASCII backspace).
constexpr int kBackspaceKey = 8;

// Removes the last character (not byte) of a UTF-8 text.
void drop_last_typed(std::string& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    // Bytes of the form 10xxxxxx continue a character, so popping goes on until the lead byte is
    // gone. For the two bytes C3 A9, A9 masks to 80 and the loop continues; C3 masks to C0 and it
    // stops.
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

void World::run_input() {
  std::vector<InputEvent> events;
  // Takes the whole queue, so input queued by a handler waits for the next frame and can't disturb
  // the loop over events.
  events.swap(pending_input_);
  auto under_pointer = [this](auto&& fn) {
    // The position is read once for the whole pass. Every visible instance whose box holds the
    // point gets the event, not just the topmost.
    const double px = input_.mouse_x, py = input_.mouse_y;
    for_all([&](Instance& i) {
      if (i.visible && i.hit(px, py)) fn(i);
    });
  };
  bool pressed_now = false;
  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputKind::Move:
        input_.mouse_x = e.x;
        input_.mouse_y = e.y;
        break;
      case InputKind::LeftPress:
        input_.mouse_x = e.x;
        input_.mouse_y = e.y;
        input_.left_down = true;
        pressed_now = true;
        under_pointer([](Instance& i) { i.on_left_press(); });
        for_all([](Instance& i) { i.on_global_left_press(); });
        break;
      case InputKind::LeftRelease:
        input_.mouse_x = e.x;
        input_.mouse_y = e.y;
        input_.left_down = false;
        under_pointer([](Instance& i) { i.on_left_release(); });
        for_all([](Instance& i) { i.on_global_left_release(); });
        break;
      case InputKind::MiddleRelease:
        for_all([](Instance& i) { i.on_global_middle_release(); });
        break;
      case InputKind::RightRelease:
        for_all([](Instance& i) { i.on_global_right_release(); });
        break;
      case InputKind::WheelUp:
        for_all([](Instance& i) { i.on_wheel_up(); });
        break;
      case InputKind::WheelDown:
        for_all([](Instance& i) { i.on_wheel_down(); });
        break;
      case InputKind::KeyPress:
        // The key state and typed text change before the handlers run, so they see the result of
        // this key.
        input_.keys_down.insert(e.key);
        input_.last_key = e.key;
        // Backspace takes the last character off the typed-text buffer.
        if (e.key == kBackspaceKey) drop_last_typed(input_.keyboard_string);
        for_all([&](Instance& i) { i.on_key_press(e.key); });
        break;
      case InputKind::KeyRelease:
        input_.keys_down.erase(e.key);
        for_all([&](Instance& i) { i.on_key_release(e.key); });
        break;
      case InputKind::Text:
        input_.keyboard_string += e.text;
        break;
      case InputKind::AppPause:
        input_.app_paused = true;
        // Pause and resume both count, so a pause and resume within one frame still shows in the
        // counter although app_paused ends false.
        ++input_.pause_events;
        break;
      case InputKind::AppResume:
        input_.app_paused = false;
        ++input_.pause_events;
        break;
      case InputKind::Touch2Press:
      case InputKind::Touch2Move:
        input_.touch2_down = true;
        input_.touch2_x = e.x;
        input_.touch2_y = e.y;
        break;
      case InputKind::Touch2Release:
        input_.touch2_down = false;
        input_.touch2_x = e.x;
        input_.touch2_y = e.y;
        break;
      case InputKind::Wake:
        // A sleep the platform did not report: it counts as a return from the background.
        input_.app_paused = false;
        ++input_.pause_events;
        ++input_.wake_events;
        break;
    }
  }
  // Held: every frame the button stays down after the frame it went down in.
  if (input_.left_down && !pressed_now) {
    under_pointer([](Instance& i) { i.on_left_held(); });
    for_all([](Instance& i) { i.on_global_left_held(); });
  }
}

// Sorted again only after an instance is added, removed or given another depth. The list includes
// dead and invisible instances; callers filter them.
const std::vector<Instance*>& World::draw_order() {
  if (order_dirty_) {
    order_.clear();
    for (auto& p : list_) order_.push_back(p.get());
    // Largest depth first (farthest); ties in creation order.
    std::stable_sort(order_.begin(), order_.end(), [](Instance* a, Instance* b) { return a->depth_ > b->depth_; });
    order_dirty_ = false;
  }
  return order_;
}

void World::draw() {
  Canvas& c = *canvas_;
  c.begin_frame(room_.clear);
  c.set_gui(false);
  c.set_view(view_x_, view_y_, room_.width, room_.height);
  c.set_gui_size(gui_width(), gui_height());
  draw_backgrounds(c);
  // While this is raised remove_dead frees nothing, so the pointers in the copy stay valid through
  // all three passes even if a handler destroys instances or starts a room.
  ++iterating_;
  // Copy: a draw handler may create or re-order instances.
  std::vector<Instance*> order = draw_order();
  for (Instance* i : order)
    if (i->alive_ && i->visible) i->on_draw(c);
  c.set_gui(true);
  for (Instance* i : order)
    if (i->alive_ && i->visible) i->on_draw_gui(c);
  for (Instance* i : order)
    if (i->alive_ && i->visible) i->on_draw_gui_end(c);
  --iterating_;
  c.end_frame();
}

void World::draw_backgrounds(Canvas& c) {
  // Farthest first.
  std::vector<const BackgroundLayer*> bgs;
  for (auto& b : room_.backgrounds)
    if (b.visible) bgs.push_back(&b);
  // These depths order backgrounds only among themselves: the callers draw all backgrounds before
  // any instance, whatever the instance's depth.
  std::stable_sort(bgs.begin(), bgs.end(), [](auto* a, auto* b) { return a->depth > b->depth; });
  for (auto* b : bgs) {
    if (b->sprite.empty()) {
      c.rect(0, 0, room_.width, room_.height, b->colour, b->alpha);
    } else if (b->tiled) {
      c.sprite_tiled(b->sprite, 0, b->x, b->y, c_white, b->alpha);
    } else if (b->stretch) {
      c.sprite_stretched(b->sprite, 0, 0, 0, room_.width, room_.height, c_white, b->alpha);
    } else {
      SpriteDraw d;
      d.x = b->x;
      d.y = b->y;
      d.alpha = b->alpha;
      c.sprite(b->sprite, 0, d);
    }
  }
}

// Returns before drawing when the target can't be set. Otherwise it guards and copies the draw
// order just as draw() does.
bool World::draw_room_layer(SurfaceId target, const std::function<bool(const Instance&)>& include) {
  Canvas& c = *canvas_;
  if (!c.surface_set_target(target)) return false;
  c.set_gui(false);
  draw_backgrounds(c);
  ++iterating_;
  std::vector<Instance*> order = draw_order();
  for (Instance* i : order)
    if (i->alive_ && i->visible && (!include || include(*i))) i->on_draw(c);
  --iterating_;
  c.surface_reset_target();
  return true;
}

void World::step_frame() {
  ++frame_;
  saves_frame_begin();
  if (clock_.fixed()) clock_.advance(1.0 / kFrameRate);
  for_all([](Instance& i) { i.on_begin_step(); });
  for_all([](Instance& i) {
    for (int n = 0; n < kAlarmCount; ++n) {
      // A handler may destroy its own instance; its remaining alarms must then not ring.
      if (!i.alive_) break;
      if (i.alarm[n] > 0) {
        --i.alarm[n];
        if (i.alarm[n] == 0) {
          // Reset before the handler so that it can set the same alarm again. An alarm of 3 counts
          // 2, 1, 0 and rings on the third pass; one at 0 or below is idle.
          i.alarm[n] = -1;
          i.on_alarm(n);
        }
      }
    }
  });
  run_input();
  for_all([](Instance& i) { i.on_step(); });
  // Tweens and timelines, the sound model's clock, then the added systems.
  tween_update();
  timeline_update();
  audio().update(1.0 / kFrameRate);
  for (size_t s = 0; s < systems_.size(); ++s) systems_[s]();
  for_all([](Instance& i) { i.on_end_step(); });
  // Sprite animation advances after the end step.
  for_all([](Instance& i) {
    if (i.image_speed == 0 || i.sprite_index.empty()) return;
    const SpriteInfo* s = sprites().info(i.sprite_index);
    if (!s || s->frames <= 1) return;
    i.image_index += i.image_speed * s->speed;
    // Wraps by whole cycles and keeps the fraction: with 4 frames, 9.5 / 4 truncates to 2, leaving
    // 9.5 - 8 = 1.5.
    if (i.image_index >= s->frames) i.image_index -= s->frames * static_cast<int>(i.image_index / s->frames);
  });
  if (!pending_async_.empty()) {
    std::vector<PendingAsync> events;
    // Results posted by these handlers go into the emptied queue and are delivered next frame. One
    // whose target has died is dropped.
    events.swap(pending_async_);
    for (auto& pa : events) {
      if (pa.target) {
        if (Instance* i = by_id(pa.target)) i->on_async(pa.e);
      } else {
        for_all([&](Instance& i) { i.on_async(pa.e); });
      }
    }
  }
  draw();
  if (after_frame) after_frame();
  // Instances destroyed during the frame are kept until here, so references held by its handlers
  // stay usable.
  remove_dead();
  // Ending beats a pending room change, because this branch returns before change_room.
  if (ending_) {
    cleanup_all();
    remove_dead();
    ended_ = true;
    // The game ends only once everything it saved is on disk.
    saves_frame_end();
    wait_for_saves();
    return;
  }
  change_room();
  saves_frame_end();
}

// ---- Instance ----

void Instance::destroy() {
  if (!alive_) return;
  // Marked dead before the handlers, so a nested destroy() returns at once and by_id no longer
  // finds it. The object itself remains usable while they run.
  alive_ = false;
  on_destroy();
  if (!cleaned_) {
    cleaned_ = true;
    on_cleanup();
  }
}

void Instance::set_depth(int d) {
  if (d == depth_) return;
  depth_ = d;
  // There is no world to tell before adoption, and adopt() then overwrites the depth with its own
  // argument.
  if (world_) world_->depth_changed();
}

void Instance::named_fields(NamedFields& out) const {
  out.emplace_back("x", x);
  out.emplace_back("y", y);
  out.emplace_back("depth", depth_);
  out.emplace_back("visible", visible);
  out.emplace_back("sprite_index", sprite_index);
  out.emplace_back("image_index", image_index);
}

// Builds the full list on each call and takes the first entry with that name; out is left
// untouched when there is none.
bool Instance::field(std::string_view name, Value& out) const {
  NamedFields all;
  named_fields(all);
  for (auto& [n, v] : all)
    if (n == name) {
      out = std::move(v);
      return true;
    }
  return false;
}

// The mask sprite, when set, replaces the drawn one. Rotation is not considered. Returns false
// with the outputs unset when there is no known sprite.
bool Instance::bbox(double& l, double& t, double& r, double& b) const {
  const std::string& name = mask_index.empty() ? sprite_index : mask_index;
  if (name.empty()) return false;
  const SpriteInfo* s = sprites().info(name);
  if (!s) return false;
  double x1 = x - s->xorig * image_xscale;
  double x2 = x + (s->width - s->xorig) * image_xscale;
  double y1 = y - s->yorig * image_yscale;
  double y2 = y + (s->height - s->yorig) * image_yscale;
  // A negative scale swaps the edges. With x 100, origin 10, width 40 and scale -1, x1 is 110 and
  // x2 is 70, so the box runs from 70 to 110.
  l = std::min(x1, x2);
  r = std::max(x1, x2);
  t = std::min(y1, y2);
  b = std::max(y1, y2);
  return true;
}

bool Instance::hit(double px, double py) const {
  double l, t, r, b;
  if (!bbox(l, t, r, b)) return false;
  // The edges themselves don't count, so a box of zero width or height is never hit.
  return px > l && px < r && py > t && py < b;
}

// Gives the centre of the box, which need not be the instance's origin, and falls back to its
// position when it has no box.
void Instance::reach_point(double& px, double& py) const {
  double l, t, r, b;
  if (bbox(l, t, r, b)) {
    px = (l + r) / 2;
    py = (t + b) / 2;
  } else {
    px = x;
    py = y;
  }
}

// Frame, place and blend come from the caller; scale, angle and alpha stay the instance's own.
void Instance::draw_self_at(Canvas& c, double frame, double px, double py, Colour blend) const {
  if (sprite_index.empty()) return;
  SpriteDraw d;
  d.x = px;
  d.y = py;
  d.xscale = image_xscale;
  d.yscale = image_yscale;
  d.angle = image_angle;
  d.blend = blend;
  d.alpha = image_alpha;
  c.sprite(sprite_index, frame, d);
}

}  // namespace eng
