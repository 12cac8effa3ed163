// The text-input dialog's stand-in: what it answers and when.
#include <gtest/gtest.h>

#include <vector>

#include "engine/world.h"
#include "platform/text_dialog.h"
#include "support/harness.h"

namespace {

class Catcher : public eng::Instance {
 public:
  std::vector<eng::AsyncEvent> got;
  void on_async(const eng::AsyncEvent& e) override {
    if (e.kind == platform::kDialogEvent) got.push_back(e);
  }
};

TEST(TextDialog, ConfirmCancelAndASecondDialog) {
  test::Harness h;
  auto& c = h.world().create<Catcher>(0, 0, 0);
  const int a = platform::text_dialog_open("Enter Email", "");
  h.type("robin@example.com");
  h.key("enter");
  ASSERT_EQ(c.got.size(), 1u);
  EXPECT_EQ(c.got[0].id, a);
  EXPECT_EQ(c.got[0].status, 1);
  EXPECT_EQ(c.got[0].result, "robin@example.com");
  // Escape cancels; the typed text does not come back nor stay in the buffer.
  const int b = platform::text_dialog_open("Enter Password", "", true);
  h.type("hunter2");
  h.key("escape");
  ASSERT_EQ(c.got.size(), 2u);
  EXPECT_EQ(c.got[1].id, b);
  EXPECT_EQ(c.got[1].status, 0);
  EXPECT_EQ(c.got[1].result, "");
  EXPECT_EQ(h.world().input().keyboard_string, "");
  // Opening a second dialog cancels the first; the text is cut to the limit.
  const int d1 = platform::text_dialog_open("One", "");
  const int d2 = platform::text_dialog_open("Two", std::string(150, 'x'));
  h.key("enter");
  ASSERT_EQ(c.got.size(), 4u);
  EXPECT_EQ(c.got[2].id, d1);
  EXPECT_EQ(c.got[2].status, 0);
  EXPECT_EQ(c.got[3].id, d2);
  EXPECT_EQ(c.got[3].result, std::string(platform::kDialogTextLimit, 'x'));
  EXPECT_EQ(h.world().count<platform::TextDialogBox>(), 0);
  // Its OK and Cancel answer taps too.
  for (bool ok : {true, false}) {
    platform::text_dialog_open("Tap", "abc");
    auto* box = h.world().find<platform::TextDialogBox>();
    ASSERT_NE(box, nullptr);
    double b[4];
    ok ? box->ok_box(b) : box->cancel_box(b);
    h.tap((b[0] + b[2]) / 2, (b[1] + b[3]) / 2);
    ASSERT_FALSE(h.world().exists<platform::TextDialogBox>());
    EXPECT_EQ(c.got.back().status, ok ? 1 : 0);
    EXPECT_EQ(c.got.back().result, ok ? "abc" : "");
  }
}

}  // namespace
