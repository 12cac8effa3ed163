#pragma once
// The news screen over the title.
#include "engine/instance.h"

namespace game {

class obj_news : public eng::Instance {
  OBJECT_TYPE(obj_news, eng::Instance)

  void on_create() override;
  void on_destroy() override;
};

// 1 when "newsCheck.dat" exists and its "version" equals verNo, else 0.
int scp_check_read_update();

}  // namespace game
