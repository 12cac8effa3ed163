#include "game/app_config.h"

namespace game {

namespace {

const char* kUsage =
    "Usage: pellowick [options]\n"
    "  --phone              phone layout (640 units wide, height from the window's aspect)\n"
    "  --headless           run with no window\n"
    "  --frames N           stop after N frames\n"
    "  --data-dir DIR       keep saves in DIR instead of the per-user data folder\n"
    "  --seed N             seed the random generator\n"
    "  --clock \"YYYY-MM-DD HH:MM\"  start the game clock at that local time\n"
    "  --script FILE        play an input script (implies --headless)\n"
    "  --window             draw in a window even with --script; screenshots read the window\n"
    "  --screenshot FILE    save the last frame as PNG\n"
    "  --dump-save FILE     print a save file as JSON and exit\n"
    "  --room NAME          (debugging) start in the room NAME\n"
    "  --test-mode          development build: the main menu's debug button and the testing room\n"
    "  --version            print the version and exit\n"
    "  --help               print this help and exit\n";

// The main face is Comfortaa; glyphs it lacks come from DejaVu Sans, and
// pictographs (the bird in a supporter's credits name) from Symbola.
eng::FontTable font_table() {
  eng::FontTable t;
  t.dir = "/usr/share/fonts/truetype/";
  t.regular = "comfortaa/Comfortaa-Regular.ttf";
  t.bold = "comfortaa/Comfortaa-Bold.ttf";
  t.fallback_regular = "dejavu/DejaVuSans.ttf";
  t.fallback_bold = "dejavu/DejaVuSans-Bold.ttf";
  t.symbols = "ancient-scripts/Symbola_hint.ttf";
  // Every font the game names, and the roles its screens draw text in.
  t.roles = {
      {"", 28, false},                   // default: body text
      {"fnt_text", 28, false},           // dialog and prompt text
      {"fnt_main", 28, false},           // page numbers, lists
      {"fnt_small", 20, false},          // small notes, captions
      {"fnt_note", 22, false},           // notes and alerts
      {"fnt_bubble", 20, false},         // the talk bubble
      {"fnt_mail_text", 17, false},      // the thank-you lines on letter cards
      {"fnt_title", 56, true},           // screen titles
      {"fnt_heading", 40, true},         // headings on pages
      {"fnt_button", 32, true},          // button labels
      {"fnt_button_small", 24, true},    // labels of small buttons
      {"fnt_name", 30, true},            // bird and NPC names
      {"fnt_item_name", 26, true},       // item names on banners
      {"fnt_quantity", 22, true},        // quantity badges
      {"fnt_counter", 40, true},         // the feather counter
      {"fnt_feathers", 40, true},        // feather amounts, prices, scores
      {"fnt_cardenio_med_L", 48, true},  // pause veils of the mini-games
      {"fnt_credits_short", 60, true},   // credits names of up to 9 letters
      {"fnt_credits_med", 50, true},     // credits names of 10 to 14 letters
      {"fnt_credits_long", 40, true},    // credits names of more than 14 letters
      {"fnt_keyboard", 34, true},        // on-screen keyboard keys
  };
  return t;
}

}  // namespace

eng::AppConfig app_config() {
  eng::AppConfig c;
  c.program = "pellowick";
  c.title = "Pellowick";
  c.data_org = "Pellowick";
  c.data_app = "Pellowick";
  c.usage = kUsage;
  c.width = 1920;
  c.height = 1080;
  c.phone_width = 640;
  c.phone_height = 1136;
  c.fonts = font_table();
  return c;
}

}  // namespace game
