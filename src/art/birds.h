#pragma once
// Birds: 136 round birds in their own colours, in 23 pose words, with the
// colour layer of each pose and the special beak overlays.
#include <cairo.h>

#include <string>
#include <string_view>

namespace art {

struct BirdColours {
  unsigned body, belly, wing, beak;
  int crest;  // 0 none, 1 tuft, 2 tall crest
  int cheek;  // 1: blushed cheeks
};

// Row k is bird k; row 0 stands for no bird.
extern const BirdColours kBirdColours[137];

inline constexpr int kBirdCount = 136;
inline constexpr int kBirdWidth = 112;
inline constexpr int kBirdHeight = 120;
inline constexpr double kBirdXOrigin = 50;
inline constexpr double kBirdYOrigin = 64;

// The 23 pose words and the frames the art holds for each (-1: not a pose word).
int bird_pose_frames(std::string_view pose);

// Whether bird `id` comes only from the nest (its body shows the tint layer).
bool bird_is_nest_only(int id);

// Where a pose frame draws the bird's head: the centre and half sizes of its
// box, in pixels from the bird's drawing point, facing left as the art does.
struct HeadBox {
  double cx = 0, cy = 0, rx = 0, ry = 0;
};
// False for a pose word the art doesn't hold.
bool bird_head(const std::string& pose, int frame, HeadBox& out);

// Paints bird `id` in `pose` at `frame` into a kBirdWidth by kBirdHeight image.
void paint_bird(cairo_t* cr, int id, const std::string& pose, int frame);

}  // namespace art
