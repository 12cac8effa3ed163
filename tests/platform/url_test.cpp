// Which addresses may reach the browser.
#include <gtest/gtest.h>

#include <string>

#include "platform/url.h"

TEST(Url, OnlyPlainWebAddressesAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://www.pellowick.example/", true},
      {"http://www.pellowick.example/help?x=1&y=2", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://a.example/ b", false},
      {"https://a.example/\nrm -rf", false},
      {"", false},
  };
  std::string opened;
  platform::set_url_opener([&](const std::string& u) {
    opened = u;
    return true;
  });
  for (const auto& c : cases) {
    // Emptied for each case, so a refused address must leave "" behind and not the previous case's
    // address.
    opened.clear();
    EXPECT_EQ(platform::url_allowed(c.url), c.allowed) << c.url;
    EXPECT_EQ(platform::open_url(c.url), c.allowed) << c.url;
    EXPECT_EQ(opened, c.allowed ? c.url : "") << c.url;
  }
  platform::set_url_opener(nullptr);
}
