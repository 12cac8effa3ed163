#pragma once
// The online account screen over the title, with the pieces the frame
// reaches: the request holder and the gift button.
#include "engine/instance.h"

namespace game {

// The online account screen: log-in page ("BE Marrowfen Nest") or, once
// logged in, the account page ("BE Logged In").
class obj_be_marrowfen_nest : public eng::Instance {
  OBJECT_TYPE(obj_be_marrowfen_nest, eng::Instance)

  void on_create() override;
  void on_destroy() override;
};

// The account page's request holder, in which the gift requests run.
class obj_be_async : public eng::Instance {
  OBJECT_TYPE(obj_be_async, eng::Instance)
};

// The account page's gift button; while it exists, closing an alert asks for the next gift.
class obj_be_btn_gift : public eng::Instance {
  OBJECT_TYPE(obj_be_btn_gift, eng::Instance)
};

// Gives the next online gift not yet received, run in the request holder.
void scp_be_give_gifts(obj_be_async& holder);

}  // namespace game
