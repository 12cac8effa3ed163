#pragma once
// Timelines: an ordered list of moments, each a step number and actions. An
// instance runs a timeline from step 0, one step per frame, and each moment's
// actions run as that instance when its step comes. A timeline runs once and
// ends with its instance.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Instance;
class World;

class Timeline {
 public:
  using Action = std::function<void(Instance&)>;
  struct Moment {
    int step = 0;
    std::vector<Action> actions;
  };

  // Adds an action at a step; actions of one step run in the order they were added.
  Timeline& at(int step, Action action);
  // Adds an action that runs as the instance seen as T (skipped when it is not a T).
  template <class T, class F>
  Timeline& at_as(int step, F&& f) {
    return at(step, [fn = std::forward<F>(f)](Instance& i) {
      if (T* t = dynamic_cast<T*>(&i)) fn(*t);
    });
  }
  // The moments by step.
  const std::vector<Moment>& moments() const { return moments_; }
  // The step of the last moment, or -1 when there is none.
  int last_step() const { return moments_.empty() ? -1 : moments_.back().step; }

 private:
  std::vector<Moment> moments_;
};

// Starts `tl` on `inst` from step 0, in place of any timeline it runs.
void timeline_start(Instance& inst, std::shared_ptr<const Timeline> tl);
// Stops the instance's timeline.
void timeline_stop(const Instance& inst);
bool timeline_running(const Instance& inst);
// The step the instance's timeline will run next (the number of frames it has run), or -1 with none.
int timeline_position(const Instance& inst);
// Runs one step of every running timeline; the world runs it at its tweens stage.
void timeline_update();
void timeline_clear();
// Drops the timelines of a world that is going away.
void timeline_drop_world(const World* w);

}  // namespace eng
