#pragma once
// The collection page: ten progress rows (a check box, "count / total" and a
// label) in a scroll list, computed once when the page opens. An overlay of
// the garden room, menu area "Collect".
#include <array>
#include <string>

#include "engine/canvas.h"
#include "game/frame/button.h"
#include "game/frame/scroll_list.h"
#include "game/rewards/collection.h"

namespace game {

inline constexpr int kCollectScreenDepth = -1000;

class obj_collect : public obj_scroll_holder {
  OBJECT_TYPE(obj_collect, obj_scroll_holder)

  std::array<CollectRow, kCollectRows> collect{};
  std::string section = "Birds";
  uint64_t banner = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

class obj_collect_item : public obj_scroll_item {
  OBJECT_TYPE(obj_collect_item, obj_scroll_item)

  std::string collectStats;
  int collectCheck = 0;
  std::string collectString;

  void on_create() override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_collect_ban : public eng::Instance {
  OBJECT_TYPE(obj_collect_ban, eng::Instance)
  void on_create() override;
};

// The tab and total buttons of the page's set: a release builds the rows'
// table again on the page (the rows keep what they showed); a tab also sets
// the page's section to its label. The page makes none of them.
class obj_collect_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_collect_btn, obj_generic_btn)

  std::string label = "Birds";
  bool tab = true;

  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The fades "Collect" and "Main From Collect".
void install_collect_screen();

}  // namespace game
