#pragma once
// The world: the live instances, the current room and the frame loop, with
// the input, clock, random generator and canvas the frame uses.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/canvas.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/instance.h"
#include "engine/random.h"

namespace eng {

inline constexpr int kFrameRate = 30;

// A named background layer of a room: a colour fill or a (tiled) sprite.
struct BackgroundLayer {
  std::string name;
  bool visible = true;
  int depth = 1000000;
  std::string sprite;  // empty: a colour fill
  Colour colour = c_black;
  bool tiled = false;
  bool stretch = false;
  double x = 0, y = 0;
  double alpha = 1;
};

// A room: a size, named background and instance layers, and creation code.
struct RoomDef {
  std::string name;
  int width = 1920;
  int height = 1080;
  Colour clear = c_black;
  std::vector<BackgroundLayer> backgrounds;
  std::map<std::string, int> instance_layers;  // name -> depth
  std::function<void()> creation;              // runs when the room starts
};

// A typed reference to an instance that reads as none once the instance is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(uint64_t id) : id_(id) {}
  T* get() const;
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  uint64_t id() const { return id_; }
  bool operator==(const Handle& o) const { return id_ == o.id_; }

 private:
  uint64_t id_ = 0;
};

// Something that runs once a frame at the tweens-and-timelines stage.
using FrameSystem = std::function<void()>;

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the game runs in (the most recently made one that still lives).
  static World& current();
  static bool has_current();

  // ---- rooms ----
  void add_room(RoomDef def);
  bool has_room(const std::string& name) const;
  // Starts a room at once (first room of a run, or tests).
  void start_room(const std::string& name);
  // Asks for a room change; it happens at the end of the current frame.
  void goto_room(const std::string& name);
  const std::string& room() const { return room_.name; }
  RoomDef& room_def() { return room_; }
  int room_width() const { return room_.width; }
  int room_height() const { return room_.height; }
  void set_room_size(int w, int h);
  // Shows or hides a named background layer; false when the room has no such layer.
  bool layer_background_visible(const std::string& layer, bool visible);
  bool layer_exists(const std::string& layer) const;
  // Depth of a named layer (instance or background), or 0.
  int layer_depth(const std::string& layer) const;
  // Ends the game at the end of this frame; clean-up handlers run.
  void game_end(int status = 0);
  bool ended() const { return ended_; }
  int exit_status() const { return exit_status_; }

  // ---- instances ----
  // Creates an instance of T at (x, y) and depth; its create handler runs before this returns.
  template <class T, class... Args>
  T& create(double x, double y, int depth, Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    adopt(std::move(owned), x, y, depth);
    return ref;
  }
  // Creates an instance on a named instance layer.
  template <class T, class... Args>
  T& create_layer(double x, double y, const std::string& layer, Args&&... args) {
    return create<T>(x, y, layer_depth(layer), std::forward<Args>(args)...);
  }
  // Visits every live instance of T and its subtypes in creation order. Safe
  // while instances are created (not visited) and destroyed (skipped).
  template <class T, class F>
  void for_each(F&& f) {
    if constexpr (std::is_same_v<T, Instance>) {
      ++iterating_;
      const size_t n = list_.size();
      for (size_t i = 0; i < n; ++i) {
        Instance* p = list_[i].get();
        if (p->alive_) f(*p);
      }
      --iterating_;
    } else {
      // The type's own list: items only grow at the end while this runs, so
      // positions stay valid and instances made meanwhile are not visited.
      TypeList& tl = type_list<T>();
      ++iterating_;
      const size_t n = tl.items.size();
      for (size_t i = 0; i < n; ++i) {
        Instance* p = tl.items[i];
        if (p->alive_) f(*as<T>(p));
      }
      --iterating_;
    }
  }
  // Every live instance (of any type), creation order.
  template <class F>
  void for_all(F&& f) {
    for_each<Instance>(std::forward<F>(f));
  }
  template <class T>
  int count() {
    int n = 0;
    for (Instance* p : type_list<T>().items) n += p->alive_;
    return n;
  }
  template <class T>
  bool exists() {
    for (Instance* p : type_list<T>().items)
      if (p->alive_) return true;
    return false;
  }
  // The k-th live instance of T (0 first), or null.
  template <class T>
  T* find(int k = 0) {
    for (Instance* p : type_list<T>().items) {
      if (!p->alive_) continue;
      if (k-- == 0) return as<T>(p);
    }
    return nullptr;
  }
  // Destroys every instance of each of the types, in the order given (destroy handlers run).
  template <class... T>
  void destroy_all() {
    (for_each<T>([](T& t) { t.destroy(); }), ...);
  }
  template <class T>
  Handle<T> handle(const T& t) const {
    return Handle<T>(t.id());
  }
  // The live instance with this id, or null.
  Instance* by_id(uint64_t id) const;
  // Instances by type name (including subtypes), creation order.
  std::vector<Instance*> by_type_name(const std::string& type);
  int instance_count() const;

  // ---- the frame ----
  // Runs one whole frame.
  void step_frame();
  uint64_t frame() const { return frame_; }
  // Adds a system run each frame at the tweens-and-timelines stage; returns its id.
  int add_system(FrameSystem s);
  // Queues input for the next input stage.
  void queue_input(InputEvent e) { pending_input_.push_back(std::move(e)); }
  // Queues an asynchronous result for the next delivery stage. A target of 0 sends it to every instance.
  void post_async(AsyncEvent e, uint64_t target = 0) { pending_async_.push_back({std::move(e), target}); }
  // Called when an instance's depth changes.
  void depth_changed() { order_dirty_ = true; }

  InputState& input() { return input_; }
  Clock& clock() { return clock_; }
  Random& random() { return random_; }
  Canvas& canvas() { return *canvas_; }
  void set_canvas(std::unique_ptr<Canvas> c);
  // Interface layer size (defaults to the room size when 0).
  void set_gui_size(double w, double h) {
    gui_w_ = w;
    gui_h_ = h;
  }
  double gui_width() const { return gui_w_ > 0 ? gui_w_ : room_.width; }
  double gui_height() const { return gui_h_ > 0 ? gui_h_ : room_.height; }
  // The room view: the region of the room shown on the screen.
  void set_view(double x, double y) {
    view_x_ = x;
    view_y_ = y;
  }
  double view_x() const { return view_x_; }
  double view_y() const { return view_y_; }
  // The pointer in interface units.
  double gui_mouse_x() const { return (input_.mouse_x - view_x_) * gui_width() / room_.width; }
  double gui_mouse_y() const { return (input_.mouse_y - view_y_) * gui_height() / room_.height; }

  // Draws the room layer alone (backgrounds and the instances' room drawing,
  // no interface layer) into a surface as large as the room, keeping only the
  // instances `include` accepts (all when empty). For pictures taken of the
  // room: whatever stands in the interface layer stays out. False when the
  // surface can't be drawn into.
  bool draw_room_layer(SurfaceId target, const std::function<bool(const Instance&)>& include = {});

  // Called once at the end of every frame (the driver hooks screenshots here).
  std::function<void()> after_frame;

 private:
  friend class Instance;
  void adopt(std::unique_ptr<Instance> inst, double x, double y, int depth);
  void remove_dead();
  void change_room();
  void run_input();
  void draw();
  void draw_backgrounds(Canvas& c);
  const std::vector<Instance*>& draw_order();
  void cleanup_all();

  // The instances of one type and its subtypes, creation order (dead ones
  // stay until the end of the frame). Made on the type's first query and kept
  // up to date as instances are made and removed, so queries need no casts.
  struct TypeList {
    bool (*is)(Instance*) = nullptr;
    std::vector<Instance*> items;
  };
  // An instance of the type's list as that type (a cast across for a mix-in).
  template <class T>
  static T* as(Instance* p) {
    if constexpr (std::is_base_of_v<Instance, T> && !std::is_same_v<T, Instance>)
      return static_cast<T*>(p);
    else
      return dynamic_cast<T*>(p);
  }
  template <class T>
  TypeList& type_list() {
    auto it = types_.find(std::type_index(typeid(T)));
    if (it != types_.end()) return *it->second;
    auto tl = std::make_unique<TypeList>();
    tl->is = [](Instance* p) { return dynamic_cast<T*>(p) != nullptr; };
    for (auto& p : list_)
      if (tl->is(p.get())) tl->items.push_back(p.get());
    lists_of_.clear();  // a new list may take instances of types already seen
    return *types_.emplace(std::type_index(typeid(T)), std::move(tl)).first->second;
  }

  std::vector<std::unique_ptr<Instance>> list_;
  std::unordered_map<std::type_index, std::unique_ptr<TypeList>> types_;
  // For each type of instance made, the type lists it belongs to: worked out
  // (a cast for each list) for the first instance of the type, not for each.
  std::unordered_map<std::type_index, std::vector<TypeList*>> lists_of_;
  std::unordered_map<uint64_t, Instance*> by_id_;
  std::vector<Instance*> order_;
  bool order_dirty_ = true;
  int iterating_ = 0;
  uint64_t next_id_ = 100000;
  uint64_t next_order_ = 0;

  std::map<std::string, RoomDef> rooms_;
  RoomDef room_;
  std::string pending_room_;
  bool ended_ = false;
  bool ending_ = false;
  int exit_status_ = 0;

  uint64_t frame_ = 0;
  std::vector<FrameSystem> systems_;
  std::vector<InputEvent> pending_input_;
  struct PendingAsync {
    AsyncEvent e;
    uint64_t target;
  };
  std::vector<PendingAsync> pending_async_;

  InputState input_;
  Clock clock_;
  Random random_;
  std::unique_ptr<Canvas> canvas_;
  double gui_w_ = 0, gui_h_ = 0;
  double view_x_ = 0, view_y_ = 0;
  World* previous_ = nullptr;
};

template <class T>
T* Handle<T>::get() const {
  if (id_ == 0 || !World::has_current()) return nullptr;
  return dynamic_cast<T*>(World::current().by_id(id_));
}

// The current world, for game scripts.
inline World& world() { return World::current(); }

}  // namespace eng
