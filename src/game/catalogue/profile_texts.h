#pragma once
// Each bird's three album texts: a description, a quote and a friendship
// letter. Every table holds 150 entries: entry 0 the template's empty text,
// 1 to 136 the birds, 137 to 149 spare slots holding ". . .".
#include <array>
#include <string>

namespace game {

inline constexpr int PROFILE_TEXT_SLOTS = 150;
using ProfileTexts = std::array<std::string, PROFILE_TEXT_SLOTS>;

// The written texts of birds 1 to 136 (entry 0 is bird 1).
const std::array<const char*, 136>& bird_desc_texts();
const std::array<const char*, 136>& bird_quote_texts();
const std::array<const char*, 136>& bird_letter_texts();

// Fill the caller's table with all 150 entries, overwriting what it held.
void scp_bird_desc(ProfileTexts& bird_desc);
void scp_bird_quote(ProfileTexts& bird_quote);
void scp_bird_letter(ProfileTexts& bird_letter);

// One bird's text exactly as stored; "" for an id outside 0 to 149.
std::string scp_bird_desc_get(int birdID);
std::string scp_bird_quote_get(int birdID);
std::string scp_bird_letter_get(int birdID);

}  // namespace game
