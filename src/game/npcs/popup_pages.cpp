// The pages of every character pop-up the game raises, and the pop-up's hooks
// into the redeem codes.
#include "game/npcs/popup_pages.h"

#include <map>

#include "engine/registry.h"

namespace game {

namespace {

// One line of a conversation: who speaks, which box, and the text.
struct Line {
  const char* who;  // "Josie", "Vorav", "Zoey", "Dom", "Ima" or "Violet"
  // 0 for the first box, 1 for the second; passed on unchanged to the page.
  int box;
  std::string text;
};

using Talk = std::vector<Line>;

// Lower-cases the plain letters A to Z by hand, so the result does not hang on a locale: "Josie"
// gives "spr_npc_josie". A new speaker therefore needs a picture whose name follows the same
// pattern.
std::string face_of(const std::string& who) {
  std::string lower;
  for (char ch : who) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return "spr_npc_" + lower;
}

// Every page of one speaker in the first box.
Talk alone(const char* who, std::initializer_list<const char*> pages) {
  Talk t;
  for (const char* p : pages) t.push_back({who, 0, p});
  return t;
}

// Builds all the talks on the first call and returns the same map from then on, so the page lookup
// and the list of keys cannot drift apart. Being a local static, it does not depend on the order
// in which other globals are initialised.
const std::map<std::string, Talk>& talks() {
  static const std::map<std::string, Talk> t = [] {
    // Entries are written with `m[key] = ...`, so a key used twice keeps only the later talk,
    // without any warning.
    std::map<std::string, Talk> m;
    // The first-run tutorial: Josie walks the player through.
    m["Tutorial Pop 0"] = alone("Josie", {
        "Hello there, and welcome to your\nvery own garden!",
        "Birds drop by all day long,\nin real time, even while you're away.",
        "Toys and seed are what bring them in.\nEvery visit leaves you a few feathers.",
        "Without a toy to play on, though,\nno bird will stop by at all.",
        "So let's get you your first toy!",
        "Tap the menu button, then open the shop.",
    });
    // The numbers in the keys need not run on. A key is matched as a whole, capitals and spaces
    // included, so "Tutorial Pop 1" simply finds no pages.
    m["Tutorial Pop 3"] = alone("Josie", {
        "This is the shop! Toys, treats and hats\nall live in here.",
        "Tap the Garden Swing and buy it.",
    });
    // The line breaks are part of the text and reach the page as written here; nothing on the way
    // to `PopupPage` wraps a long line.
    m["Tutorial Pop 6"] = alone("Josie", {
        "Lovely choice! Birds adore a swing.",
        "Let's pick up a treat too.\nOpen the Treats tab and buy the one I point to.",
        "After that, a hat from the Hats tab.\nBirds look so sweet in them!",
    });
    m["Tutorial Pop 14"] = alone("Josie", {
        "That's everything we need from the shop.",
        "Now head to your inventory\nand place the swing in your garden.",
    });
    m["Tutorial Pop 18"] = alone("Josie", {
        "Your swing is ready,\nand a bird will come to this spot soon.",
        "The more toys you put out,\nthe more birds will visit.",
        "But birds get hungry!\nTap the feeder and fill it with seed.",
    });
    m["Tutorial Pop 20"] = alone("Josie", {
        "Basic seed is free, and birds keep\nvisiting until it runs out.",
        "Normally a bird takes a little while\nto arrive.",
        "A whistle brings them in at once,\nthough!",
        "Open the main menu and use a whistle.",
    });
    // The last page speaks of a treat already bought, which is what "Tutorial Pop 6" asks for.
    // Changing what one tutorial talk asks of the player means checking the talks after it.
    m["Tutorial Pop 23"] = alone("Josie", {
        "Look, your very first visitor!",
        "Whistles are rare, so save the next one\nfor a special day. The shop has more.",
        "Birds keep coming on their own\nuntil the seed runs out.",
        "Come back to the game later\nand you'll find new visitors.",
        "Now give this bird the treat you bought.\nOpen your inventory!",
    });
    m["Tutorial Pop 28"] = alone("Josie", {
        "It loved the treat!",
        "Treats are never required, just a kindness.\nThey help a bird warm up to you faster.",
        "Now let's try that hat on it!",
    });
    m["Tutorial Pop 33"] = alone("Josie", {
        "Wonderful, you've got the basics down!",
        "My friends and I keep shops around town.\nFind us through the main menu's chat button.",
        "Feathers are how you pay for everything.",
        "Here are a few to start you off.",
        "Have fun, and see you around the garden!",
    });
    // The garden.
    m["No Seed"] = alone("Vorav", {"Out of special seed? I sell more in the\nshop's misc area. Come see me."});
    // The dress-up screen of a bird without hats.
    m["No Hats 1"] = alone("Zoey", {"This bird doesn't have any hats yet!",
                                   "Give it one from the garden and it'll\nshow up in here."});
    m["No Hats 2"] = alone("Zoey", {"Still no hats? Oh, it'd look darling\nin one, I just know it."});
    // Written line by line because `alone` puts every page in box 0, while Dom's reply belongs in
    // box 1.
    m["No Hats 3"] = {{"Zoey", 0, "No hats here yet..."},
                      {"Dom", 1, "Maybe it likes its head the way it is."},
                      {"Zoey", 0, "Nonsense. Every bird needs a hat!"}};
    m["No Hats 4"] = alone("Zoey", {"I'll stop asking, I promise.\nBut a hat would be lovely!"});
    // The album's help spots: what each box of a bird's page waits for.
    m["Home Box"] = {{"Vorav", 0, "This box shows where the bird comes from."},
                     {"Josie", 1, "It tells you once you've earned\nits first heart."}};
    // The number of hearts is plain text, not read from the rule that opens the box. These talks
    // climb from one heart for the home box to ten for the gift box, so a changed threshold needs
    // its sentence changed by hand as well.
    m["Type Box"] = {{"Vorav", 0, "Every bird has a type."},
                     {"Dom", 1, "You'll see it at two hearts."},
                     {"Vorav", 0, "Toys have types too. Matching ones\nare a bird's favourite kind of fun."}};
    m["Birthday Box"] = {{"Ima", 0, "Birds have birthdays, you know!"},
                         {"Zoey", 1, "Really? Do they have parties?"},
                         {"Ima", 0, "Only small ones."},
                         {"Ima", 0, "Reach three hearts and\nthe bird will tell you its day."}};
    m["Fav Toys Box"] = {{"Dom", 0, "Each bird has three favourite toys."},
                         {"Dom", 0, "At four hearts you'll see their shapes here."},
                         {"Josie", 1, "Put one out and find out who loves it!"}};
    m["Fav Treats Box"] = {{"Ima", 0, "Three favourite treats live here."},
                           {"Ima", 0, "Their shapes show up at five hearts."},
                           {"Vorav", 1, "Treats raise friendship faster\nthan anything else."},
                           {"Ima", 0, "Especially the favourite ones!"}};
    m["Fav Hats Box"] = {{"Zoey", 0, "Ooh, the hats box! My favourite."},
                         {"Zoey", 0, "Every bird has three favourite hats."},
                         {"Dom", 1, "Only three?"},
                         {"Zoey", 0, "Three FAVOURITE ones, Dom."},
                         {"Zoey", 0, "You'll see their shapes at six hearts."},
                         {"Dom", 1, "I'll stick to my cap."}};
    // Josie and Dom both answer from box 1 here. A box is a place on the screen and not tied to a
    // speaker; the face is worked out from `who` for each page.
    m["Quote Box"] = {{"Violet", 0, "Birds have lots to say, once\nthey trust you."},
                      {"Violet", 0, "At seven hearts a bird shares\nits own saying with you."},
                      {"Josie", 1, "Some of them are very wise!"},
                      {"Dom", 1, "Some of them are very silly."},
                      {"Violet", 0, "Both kinds are worth keeping."}};
    m["Name Box"] = {{"Josie", 0, "Want to give this bird a nickname?"},
                     {"Josie", 0, "Reach eight hearts first."},
                     {"Zoey", 1, "Then you can call it whatever you like!"},
                     {"Josie", 0, "Something kind, please."},
                     {"Zoey", 1, "Sir Fluffington!"},
                     {"Josie", 0, "...Something kind AND sensible."}};
    m["Letter Box"] = {{"Violet", 0, "Good friends write to each other."},
                       {"Violet", 0, "When a bird reaches about nine hearts..."},
                       {"Violet", 0, "...it sends you a letter of its own."},
                       {"Ima", 1, "I still keep all of mine."},
                       {"Violet", 0, "Keep being kind to this one."},
                       {"Violet", 0, "Its letter will find you."}};
    m["Gift Box"] = {{"Dom", 0, "See that spot by the bird?"},
                     {"Dom", 0, "Something's waiting there."},
                     {"Zoey", 1, "A surprise!"},
                     {"Dom", 0, "Only for its very best friend."},
                     {"Zoey", 1, "That means all ten hearts."},
                     {"Dom", 0, "It takes time."},
                     {"Zoey", 1, "But it's worth it!"},
                     {"Dom", 0, "Keep visiting. It'll get there."}};
    // The photo import.
    m["Gallery Full"] = alone("Josie", {"It looks like your album is full\nright now.",
                                       "If you want to import more pictures,\nyou'll have to delete some.\nSorry about that."});
    // The seasonal sets just received.
    for (const char* set : {"Spooky", "Jolly", "Lovely", "Lucky"}) {
      // Gives "Spooky Set" for the first round, and so the key "Spooky Set Buy". Another set needs
      // only its word in the list above, provided these pages hold true for it.
      const std::string name = std::string(set) + " Set";
      // Starts the talk empty; the loop below appends its seven pages.
      m[name + " Buy"] = alone("Zoey", {});
      // The first page contains `name`, which is put together at run time, so the literals that
      // `alone` takes will not do. The other pages are wrapped in `std::string` because a braced
      // list in a range-for must have a single element type.
      for (const std::string& p : {"Your " + name + " has arrived!", std::string("Its hats and toys are in your\ninventory already."),
                                   std::string("And its recolors are in my shop now,\nwhenever you want them."),
                                   std::string("If you'd like extra copies of its hats,\nI sell those too."),
                                   std::string("The set came with a brand new\ngarden design as well!"),
                                   std::string("You'll find the set's items at the\nend of your inventory."),
                                   std::string("Enjoy it, and show me how it looks!")})
        m[name + " Buy"].push_back({"Zoey", 0, p});
    }
    // Test pop-ups of one, two and three pages (the debug menu's keys 1 to 3).
    m["Greeting Test 1"] = alone("Josie", {"Hello! This is a one-page test."});
    m["Greeting Test 2"] = {{"Josie", 0, "Hello! This is page one of two."},
                            {"Vorav", 1, "And I'm page two, in the second box."}};
    // The third page returns to box 0, so this talk covers the change of box in both directions.
    m["Greeting Test 3"] = {{"Josie", 0, "Hello! Page one of three."},
                            {"Zoey", 1, "Page two, down here!"},
                            {"Josie", 0, "And page three. That's all!"}};
    return m;
  }();
  return t;
}

}  // namespace

// Returned by reference: a hook set through this call is the one that `scp_popup_dialog` later
// runs.
PopupHooks& popup_hooks() { return eng::reset_value<PopupHooks>(); }

void scp_popup_dialog(PopupContent& popup, const std::string& key) {
  // The pages below are appended, so a pop-up filled a second time would otherwise keep its old
  // ones. `message` and `prize` are not touched here.
  popup.talkDialog.clear();
  auto it = talks().find(key);
  if (it != talks().end())
    for (const Line& l : it->second) popup.talkDialog.push_back({l.text, l.who, face_of(l.who), l.box});
  // Has to stay last: clearing or filling after it would lose or mix up the pages the codes wrote
  // for their own keys.
  popup_hooks().code_dom_dialog(popup, key);
}

// Collected once from `talks()`, so a new talk is listed without a second edit. The order is the
// map's, by character and not by number: "Tutorial Pop 14" comes before "Tutorial Pop 3".
const std::vector<std::string>& popup_own_keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k;
    for (const auto& [key, talk] : talks()) k.push_back(key);
    return k;
  }();
  return keys;
}

}  // namespace game
