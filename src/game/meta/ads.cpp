// The ad glue. The ad controller exists only on phones with an ad network;
// this desktop build creates none, so each call finds nothing to drive.
#include "game/meta/ads.h"

namespace game {

void scp_ads_banner_show() {}
void scp_ads_banner_remove() {}
void scp_ads_popup_show() {}

}  // namespace game
