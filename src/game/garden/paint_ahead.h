#pragma once
// The pictures the garden and the screens most often opened from it (the main
// menu, the shop, the mail) need, painted ahead while the loading veil covers
// the garden, so none of those screens paints its pictures in its first frame.
#include <string>
#include <vector>

namespace game {

// The sprites painted ahead for a garden showing `backdrop` ("" none).
std::vector<std::string> garden_paint_ahead_list(const std::string& backdrop, bool desktop);

// Asks the canvas to paint them (it does nothing where nothing is rasterized).
void scp_paint_ahead_garden();

// The pictures of the first letters the mail screen shows (their birds and
// hearts), painted ahead when the mailbox appears.
std::vector<std::string> mail_paint_ahead_list();
void scp_paint_ahead_mail();

}  // namespace game
