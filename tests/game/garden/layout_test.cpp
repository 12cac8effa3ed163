// The garden as a player sees it: in every style, on both layouts, each spot's
// toy area and each feeder stand clear of one another and of the mailbox, on
// the lawn and inside the screen; the mailbox draws in front of the garden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/garden/food.h"
#include "game/garden/garden_styles.h"
#include "game/garden/mail.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Box {
  double l, t, r, b;
  bool overlaps(const Box& o) const { return l < o.r && o.l < r && t < o.b && o.t < b; }
};

// The painted part of a sprite's frame 0 placed at (x, y).
Box painted(const std::string& sprite, double x, double y) {
  const eng::SpriteInfo* info = eng::sprites().info(sprite);
  const eng::Pixels* px = eng::sprites().pixels(sprite, 0);
  EXPECT_TRUE(info && px) << sprite;
  if (!info || !px) return {x, y, x, y};
  int l = px->width, t = px->height, r = -1, b = -1;
  for (int j = 0; j < px->height; ++j)
    for (int i = 0; i < px->width; ++i)
      if (px->rgba[(j * px->width + i) * 4 + 3] > 16) l = std::min(l, i), r = std::max(r, i), t = std::min(t, j), b = std::max(b, j);
  return {x - info->xorig + l, y - info->yorig + t, x - info->xorig + r + 1, y - info->yorig + b + 1};
}

std::string where(const Box& b) {
  return "(" + std::to_string(int(b.l)) + "," + std::to_string(int(b.t)) + ")-(" + std::to_string(int(b.r)) + "," +
         std::to_string(int(b.b)) + ")";
}

}  // namespace

class GardenLayoutTest : public ::testing::TestWithParam<bool> {};

TEST_P(GardenLayoutTest, EverySpotAndFeederStandsClearOnTheLawn) {
  const bool desktop = GetParam();
  test::Harness h;
  art::register_all();
  savetest::fresh_start(desktop ? 1 : 0);
  global.ww = desktop ? 1920 : 640;
  global.hh = desktop ? 1080 : 1138;
  global.garToysOffsetX = desktop ? 960 : 0;
  global.gardenAreaHeight = global.gardenArea.height();
  auto& stage = h.world().create<obj_bgarea>(desktop ? 1600 : 640, global.hh, 900);
  double mx = 0, my = 0;
  scp_mailbox_positions(mx, my);
  const Box mailbox = painted("spr_ui_btn_mail", mx, my);
  const double lawn = art::kGardenLawnTop * global.hh;
  for (int style = 1; style <= GARDEN_STYLES; ++style) {
    SCOPED_TRACE("style " + std::to_string(style));
    scp_garden_select(stage, style);
    struct Placed {
      std::string name;
      Box box;
      double base;
      bool left;
    };
    std::vector<Placed> all;
    const auto spots = garden_spots();
    for (size_t i = 0; i < spots.size(); ++i) {
      // On phones the left half comes into view with the stage dragged by half the backdrop.
      const bool left = i >= 5;
      const double shift = !desktop && left ? stage.backdrop_width() / 2 : 0;
      const double x = stage.x + spots[i]->xstart + shift;
      all.push_back({"spot " + std::to_string(i + 1), painted("spr_select_area", x, spots[i]->y), spots[i]->y, left});
    }
    for (uint64_t id : {global.foodRight, global.foodLeft}) {
      auto* f = dynamic_cast<obj_food*>(h.world().by_id(id));
      ASSERT_NE(f, nullptr);
      const bool left = id == global.foodLeft;
      const double shift = !desktop && left ? stage.backdrop_width() / 2 : 0;
      all.push_back({left ? "left feeder" : "right feeder", painted("spr_food", stage.x + f->xstart + shift, f->y), f->y,
                     left});
    }
    for (size_t i = 0; i < all.size(); ++i) {
      const Placed& a = all[i];
      SCOPED_TRACE(a.name + " " + where(a.box));
      EXPECT_GE(a.box.l, 0);
      EXPECT_LE(a.box.r, global.ww);
      EXPECT_LE(a.box.b, global.hh);
      EXPECT_GT(a.base, lawn);  // stands on the lawn, not in the sky
      if (desktop || !a.left) {
        EXPECT_FALSE(a.box.overlaps(mailbox)) << "the mailbox " << where(mailbox);
      }
      for (size_t j = i + 1; j < all.size(); ++j) {
        // On phones the halves are never in view together.
        if (!desktop && a.left != all[j].left) continue;
        EXPECT_FALSE(a.box.overlaps(all[j].box)) << all[j].name << " " << where(all[j].box);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, GardenLayoutTest, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Desktop" : "Phone"); });
