#pragma once
// The surface draw memo: a canvas over another that skips a surface's draws
// when they only draw again what the surface already holds.
#include <memory>

#include "engine/canvas.h"

namespace eng {

std::unique_ptr<Canvas> make_surface_memo(std::unique_ptr<Canvas> inner);

}  // namespace eng
