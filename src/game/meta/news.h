#pragma once
// The news screen over the phone title: What's new, Rate and Store, and the
// release-notes panel. The read marker "newsCheck.dat" is in saves/news_marker.h.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/saves/news_marker.h"

namespace game {

// The band of the news screen.
inline constexpr double kNewsBandHeight = 570;
inline constexpr double kNewsBanGap = 12;  // between the title ribbon and the close button
// The release-notes list area (phones).
inline constexpr double kNewsListSize = 532;
inline constexpr double kNewsListLeft = 54;

class obj_news : public eng::Instance {
  OBJECT_TYPE(obj_news, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The picture at the top of the band.
class obj_news_ban : public eng::Instance {
  OBJECT_TYPE(obj_news_ban, eng::Instance)
  void on_create() override;
};

// What the news buttons share: they act only while the panel is closed.
class obj_btn_news : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_news, obj_generic_btn)

  int newsCheck = 1;       // 1: read, no unread mark
  double alertSpeed = 0;   // frame of the unread mark, 0 to 2

  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
  virtual void act() {}
};

class obj_btn_news_whatsnew : public obj_btn_news {
  OBJECT_TYPE(obj_btn_news_whatsnew, obj_btn_news)
  void on_create() override;
  void act() override;
};

class obj_btn_news_rate : public obj_btn_news {
  OBJECT_TYPE(obj_btn_news_rate, obj_btn_news)
  void on_create() override;
  void act() override;
};

class obj_btn_news_store : public obj_btn_news {
  OBJECT_TYPE(obj_btn_news_store, obj_btn_news)
  void on_create() override;
  void act() override;
};

// The release-notes panel: a list of rows that the pointer drags up and down.
class obj_news_whatsnew_info : public eng::Instance {
  OBJECT_TYPE(obj_news_whatsnew_info, eng::Instance)

  std::vector<std::vector<std::string>> newsUpdate;  // one note a row, its text in column 0
  double listLeft = 0, listTop = 0;
  double list_max_Y = 0;  // how far the list moves up from its start
  double scrollY = 0;     // how far it has moved up
  int grab = 0;
  double grabFrom = 0;    // pointer y plus scrollY at the press

  void on_create() override;
  void on_destroy() override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

// One release note of the panel.
class obj_news_item : public eng::Instance {
  OBJECT_TYPE(obj_news_item, eng::Instance)

  std::string newsDesc;
  double list_max_Y = 0;

  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  // Drawn by the panel into its list-area surface, whose corner is (list_left, list_top).
  void draw_into(eng::Canvas& c, double list_left, double list_top) const;
};

// Fills the panel's release notes.
void scp_news_updates(obj_news_whatsnew_info& panel);
// The back step of the open panel: back to the news screen.
void scp_news_whatsnew_close();

// The news page's back steps.
void install_news();

}  // namespace game
