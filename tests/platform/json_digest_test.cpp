// JSON answers of the online services and the password digest.
#include <gtest/gtest.h>

#include "platform/digest.h"
#include "platform/json.h"

using platform::JsonValue;

// Pins down how service answers are decoded, how values are encoded and how text is hashed.
// json_decode_answer gives callers one shape to read: an object stays as it is, while a list or a
// bare text is put under the key "default". The digest works on UTF-16 units, so the last test
// covers the conversion from UTF-8 by itself.
TEST(JsonAnswer, EveryAnswerDecodesToAnObject) {
  JsonValue v;
  ASSERT_TRUE(platform::json_decode_answer(R"({"code":3003,"message":"No."})", v));
  EXPECT_EQ(v["code"].number(), 3003);
  EXPECT_EQ(v["message"].text(), "No.");
  ASSERT_TRUE(platform::json_decode_answer(R"([{"___class":"GIFTS","n":[1,{"a":null}]}])", v));
  ASSERT_TRUE(v["default"].is_list());
  EXPECT_EQ(v["default"].items()[0]["___class"].text(), "GIFTS");
  EXPECT_TRUE(v["default"].items()[0]["n"].items()[1]["a"].is_null());
  ASSERT_TRUE(platform::json_decode_answer(R"("Authentication needed")", v));
  EXPECT_EQ(v["default"].text(), "Authentication needed");
  // v still holds the previous answer on entry, so the null check shows that a failed decode
  // clears it.
  for (const char* bad : {"", "<html>500</html>", "{\"a\":", "[1,2"}) {
    EXPECT_FALSE(platform::json_decode_answer(bad, v)) << bad;
    EXPECT_TRUE(v.is_null()) << bad;
  }
  // Nesting past the limit is refused rather than followed.
  std::string deep(200, '[');
  // The brackets balance, so depth is the only reason to refuse this text.
  deep += std::string(200, ']');
  EXPECT_FALSE(platform::json_decode_answer(deep, v));
}

TEST(JsonAnswer, EncodingKeepsWholeNumbersWholeAndTextsEscaped) {
  JsonValue v = JsonValue::object();
  v.set("notes", "Attempted");
  v.set("received", "TRUE");
  v.set("n", 20);
  v.set("q", "say \"hi\"\n");
  // Keys come out in alphabetical order, not in the order they were set, and 20 has no decimal
  // part.
  EXPECT_EQ(platform::json_encode(v), R"({"n":20,"notes":"Attempted","q":"say \"hi\"\n","received":"TRUE"})");
}

TEST(Digest, Sha1OverUtf16LowByteFirst) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {
      {"password", "e891557e6f9c261c70a78562b268c53f232ba0ab"},
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"p\xC3\xA4ssword", "abc0ad4a961eafe8ca6e6f93f1b9d88aa44e53ee"},                // U+00E4
      {"a\xE2\x82\xAC\xF0\x9F\x98\x80", "f4ab0ce1e7d5c6b51062406cdde0ae7bcc8e5887"},  // euro, a surrogate pair
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::sha1_hex_utf16(c.text), c.digest) << c.text;
    EXPECT_EQ(platform::sha1_hex_utf16(c.text), platform::sha1_hex_utf16(c.text));
  }
  // Not the digest of the UTF-8 bytes.
  EXPECT_NE(platform::sha1_hex_utf16("password"), "5bc321d213e91c51bdc9f308e3206873acf1293f");
}

TEST(Digest, MalformedUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape would otherwise take the b as another digit.
  EXPECT_EQ(platform::utf8_to_utf16("a\xFF" "b"), std::u16string(u"a\uFFFDb"));
  EXPECT_EQ(platform::utf8_to_utf16("\xC3"), std::u16string(u"\uFFFD"));          // cut short
  EXPECT_EQ(platform::utf8_to_utf16("\xED\xA0\x80"), std::u16string(u"\uFFFD"));  // a lone surrogate
  // A character above U+FFFF becomes two units, here D83D and DE00.
  EXPECT_EQ(platform::utf8_to_utf16("\xF0\x9F\x98\x80"), std::u16string(u"\U0001F600"));
}
