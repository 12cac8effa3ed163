#include "game/frame/fit.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/registry.h"
#include "engine/sprites.h"

namespace game {

TextFit scp_fit_text(eng::Canvas& c, const std::string& text, double w, double h, bool wrap, double max_scale,
                     double sep, double min_scale) {
  TextFit fit;
  if (w <= 0 || h <= 0 || text.empty()) {
    fit.scale = max_scale;
    return fit;
  }
  // Each step tries one scale: first on one line, then wrapped at the box
  // width (in unscaled units, so a smaller text holds more per line).
  for (double s = max_scale; s >= min_scale - 1e-9; s -= 0.025) {
    const eng::TextSize one = c.measure(text, -1, sep);
    if (one.w * s <= w && one.h * s <= h) return {s, -1};
    if (wrap) {
      const double at = w / s;
      const eng::TextSize many = c.measure(text, at, sep);
      if (many.w * s <= w + 0.5 && many.h * s <= h) return {s, at};
    }
  }
  fit.scale = min_scale;
  fit.wrap = wrap ? w / min_scale : -1;
  return fit;
}

void scp_draw_text_fit(eng::Canvas& c, const FitBox& box, const std::string& text, bool wrap, double max_scale,
                       double outline, eng::Colour outline_colour, double sep, eng::HAlign align) {
  // The outline stands around the letters, so they get that much less room.
  const TextFit fit = scp_fit_text(c, text, box.w - 2 * outline, box.h - 2 * outline, wrap, max_scale, sep);
  const bool left = align == eng::HAlign::Left;
  const double x = left ? box.cx - box.w / 2 + outline : box.cx;
  c.set_align(left ? eng::HAlign::Left : eng::HAlign::Center, eng::VAlign::Middle);
  if (outline > 0)
    c.text_outline(x, box.cy, text, outline, outline_colour, 8, fit.scale, fit.scale, fit.wrap, sep);
  else
    c.text(x, box.cy, text, fit.scale, fit.scale, fit.wrap, sep);
}

eng::SpriteDraw scp_fit_sprite(const std::string& sprite, const FitBox& box, double max_scale) {
  eng::SpriteDraw d;
  d.x = box.cx;
  d.y = box.cy;
  const eng::SpriteInfo* info = eng::sprites().info(sprite);
  if (!info || info->width <= 0 || info->height <= 0) return d;
  const double s = std::min({max_scale, box.w / info->width, box.h / info->height});
  d.xscale = d.yscale = s;
  // The picture's centre, not its origin, goes to the box's centre.
  d.x = box.cx + (info->xorig - info->width / 2.0) * s;
  d.y = box.cy + (info->yorig - info->height / 2.0) * s;
  return d;
}

namespace {

// The painted part of frame 0 of the layers, relative to their origin: left, top, right, bottom.
std::array<double, 4> painted_bounds(const std::vector<std::string>& layers) {
  double l = 1e9, t = 1e9, r = -1e9, b = -1e9;
  for (const std::string& name : layers) {
    const eng::SpriteInfo* info = name.empty() ? nullptr : eng::sprites().info(name);
    const eng::Pixels* px = info ? eng::sprites().pixels(name, 0) : nullptr;
    if (!px) continue;
    for (int j = 0; j < px->height; ++j)
      for (int i = 0; i < px->width; ++i)
        if (px->rgba[(static_cast<size_t>(j) * px->width + i) * 4 + 3] > 0) {
          l = std::min(l, i - info->xorig), r = std::max(r, i + 1 - info->xorig);
          t = std::min(t, j - info->yorig), b = std::max(b, j + 1 - info->yorig);
        }
  }
  return {l, t, r, b};
}

}  // namespace

eng::SpriteDraw scp_fit_painted(const std::vector<std::string>& layers, const FitBox& box, double max_scale) {
  // The painted bounds, relative to the sprites' origin, found once per set of layers.
  static std::map<std::string, std::array<double, 4>> known;
  static const bool reset = eng::add_registry_reset([] { known.clear(); });
  (void)reset;
  std::string key;
  for (const std::string& name : layers) key += name + "|";
  auto found = known.find(key);
  if (found == known.end()) found = known.emplace(key, painted_bounds(layers)).first;
  const auto [l, t, r, b] = found->second;
  eng::SpriteDraw d;
  d.x = box.cx;
  d.y = box.cy;
  if (r <= l || b <= t) return layers.empty() ? d : scp_fit_sprite(layers.front(), box, max_scale);
  const double s = std::min({max_scale, box.w / (r - l), box.h / (b - t)});
  d.xscale = d.yscale = s;
  d.x = box.cx - (l + r) / 2 * s;
  d.y = box.cy - (t + b) / 2 * s;
  return d;
}

}  // namespace game
