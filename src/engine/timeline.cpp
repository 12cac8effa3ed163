/*
 * Keeps one list of running timelines for all worlds and moves each on by one step per update.
 * Starting and stopping only append or flag entries; flagged ones are erased at the end of an
 * update. An entry names its instance by world and id, looked up afresh on each update.
 */
#include "engine/timeline.h"

#include <algorithm>

#include "engine/world.h"

namespace eng {

namespace {

struct Running {
  uint64_t owner = 0;
  World* world = nullptr;
  std::shared_ptr<const Timeline> tl;
  int position = 0;
  size_t next = 0;  // index of the next moment to run
  bool done = false;
};

std::vector<Running> g_running;

Running* find(const Instance& inst) {
  // A replaced run can still be listed beside its successor until the sweep, so done entries are
  // passed over.
  for (Running& r : g_running)
    if (!r.done && r.owner == inst.id() && r.world == &inst.world()) return &r;
  return nullptr;
}

// Also null when the run's world is not the current one, which makes the update end that run.
Instance* owner_of(const Running& r) {
  if (!World::has_current() || &World::current() != r.world) return nullptr;
  return r.world->by_id(r.owner);
}

}  // namespace

Timeline& Timeline::at(int step, Action action) {
  // Keeps moments sorted with one per step, as the update relies on: adding steps 5, 2, 5 gives
  // moments 2 and 5, the latter with two actions.
  auto it = std::lower_bound(moments_.begin(), moments_.end(), step,
                             [](const Moment& m, int s) { return m.step < s; });
  if (it == moments_.end() || it->step != step) it = moments_.insert(it, Moment{step, {}});
  it->actions.push_back(std::move(action));
  return *this;
}

void timeline_start(Instance& inst, std::shared_ptr<const Timeline> tl) {
  // Flagged, not erased: an action may call this in mid-update, and erasing would shift the
  // indexes.
  if (Running* r = find(inst)) r->done = true;
  if (!tl) return;
  Running r;
  r.owner = inst.id();
  r.world = &inst.world();
  r.tl = std::move(tl);
  // When added by an action, the run is reached in the same update, so its step 0 runs then.
  g_running.push_back(std::move(r));
}

void timeline_stop(const Instance& inst) {
  if (Running* r = find(inst)) r->done = true;
}

bool timeline_running(const Instance& inst) { return find(inst) != nullptr; }

int timeline_position(const Instance& inst) {
  const Running* r = find(inst);
  return r ? r->position : -1;
}

void timeline_update() {
  // Index loop: an action may start, stop or replace timelines (which may grow the list).
  for (size_t i = 0; i < g_running.size(); ++i) {
    if (g_running[i].done) continue;
    Instance* inst = owner_of(g_running[i]);
    if (!inst) {
      g_running[i].done = true;
      continue;
    }
    std::shared_ptr<const Timeline> tl = g_running[i].tl;  // kept alive through the actions
    const int step = g_running[i].position;
    const auto& moments = tl->moments();
    size_t next = g_running[i].next;
    while (next < moments.size() && moments[next].step < step) ++next;
    g_running[i].next = next;
    if (next < moments.size() && moments[next].step == step) {
      g_running[i].next = next + 1;
      for (const Timeline::Action& a : moments[next].actions) {
        // Stop if an action ended the timeline or its instance.
        if (g_running[i].done || !inst->alive()) break;
        a(*inst);
      }
    }
    if (g_running[i].done) continue;
    if (!inst->alive()) {
      g_running[i].done = true;
      continue;
    }
    g_running[i].position = step + 1;
    // With moments at 0 and 3, the fourth update ends the run; an empty timeline ends on its
    // first.
    if (g_running[i].next >= moments.size()) g_running[i].done = true;  // run once
  }
  g_running.erase(std::remove_if(g_running.begin(), g_running.end(), [](const Running& r) { return r.done; }),
                  g_running.end());
}

void timeline_clear() { g_running.clear(); }

void timeline_drop_world(const World* w) {
  g_running.erase(
      std::remove_if(g_running.begin(), g_running.end(), [w](const Running& r) { return r.world == w; }),
      g_running.end());
}

}  // namespace eng
