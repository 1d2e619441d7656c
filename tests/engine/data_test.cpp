/*
 * Checks how records and JSON text turn into one another. FromJson refuses a faulty document with
 * JsonError, while FromJsonMending keeps what it can and lists the path of each fault. Two small
 * records, one nested in the other, supply the field types. Merging of JSON objects and UTF-8
 * coding are tried at the end.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/data/record.h"

namespace hexpour {
namespace {

HEXPOUR_ENUM(Suit, Hearts, Spades);

struct Card {
  Suit suit = Suit::Hearts;
  // A default other than zero tells a field that kept it from one that was cleared.
  int rank = 7;
  HEXPOUR_RECORD(suit, rank);
};

struct Hand {
  std::string owner = "nobody";
  float stake = 0;
  std::vector<bool> shown;
  std::vector<std::shared_ptr<Card>> cards;
  std::optional<Card> trump;
  HEXPOUR_RECORD(owner, stake, shown, cards, trump);
};

TEST(Record, RoundTripsInFieldOrderAsAscii) {
  // The text must come back byte for byte, so ë is written as an escape and the float prints as
  // 0.1, without the extra digits of its value as a double.
  const std::string text =
      R"({"owner":"Zo\u00eb","stake":0.1,"shown":[true,false],"cards":[{"suit":1,"rank":3}],"trump":null})";
  const Hand hand = FromJson<Hand>(Json::Parse(text));
  EXPECT_EQ(hand.owner, "Zoë");
  EXPECT_EQ(NameOf(hand.cards[0]->suit), "Spades");
  EXPECT_EQ(ToJson(hand).Dump(), text);
}

TEST(Record, MissingKeysKeepTheirDefaults) {
  const Hand hand = FromJson<Hand>(Json::Parse(R"({"trump":{"suit":1},"shown":null,"unknown":1})"));
  EXPECT_EQ(hand.owner, "nobody");
  EXPECT_EQ(hand.trump->rank, 7);
}

TEST(Record, RefusesUnsoundText) {
  // Besides bad syntax and wrong types, these hold numbers beyond their field: 1e300 for a float,
  // 2 for an enum that ends at 1, and 2147483648, one above the largest int. The long run of
  // brackets must fail with an error, not exhaust the stack.
  const std::string cases[] = {"",
                               "[]",
                               "{} 1",
                               R"({"owner":5})",
                               R"({"stake":1e300})",
                               R"({"trump":{"suit":2}})",
                               R"({"trump":{"rank":2147483648}})",
                               R"({"trump":{"rank":1.5}})",
                               std::string(100000, '[')};
  for (const std::string& text : cases) {
    EXPECT_THROW(FromJson<Hand>(Json::Parse(text)), JsonError) << text.substr(0, 40);
  }
}

TEST(Record, MendingCostsAFaultOnlyItsOwnField) {
  using testing::StartsWith;
  // A faulty element keeps its place so that later ones keep their index: shown[1] becomes false
  // and cards[1] a null pointer. The rank 3.0 is whole and passes as 3.
  const std::string text = R"({"owner":5,"stake":1e300,"shown":[true,3],"cards":[{"suit":2,"rank":3.0},"x",)"
                           R"({"rank":2147483648},{"rank":-1e19}],"trump":[]})";
  Hand hand;
  std::vector<std::string> mended;
  FromJsonMending(Json::Parse(text), hand, mended);
  EXPECT_EQ(hand.owner, "nobody");
  EXPECT_EQ(hand.stake, Hand{}.stake) << "a number beyond its type is no nearer to the truth at its limit";
  EXPECT_THAT(hand.shown, testing::ElementsAre(true, false));
  ASSERT_EQ(hand.cards.size(), 4u);
  EXPECT_EQ(hand.cards[0]->suit, Suit::Hearts);
  EXPECT_EQ(hand.cards[0]->rank, 3);
  EXPECT_EQ(hand.cards[1], nullptr);
  EXPECT_EQ(hand.cards[2]->rank, Card{}.rank);
  EXPECT_EQ(hand.cards[3]->rank, Card{}.rank);
  EXPECT_FALSE(hand.trump);
  EXPECT_THAT(mended, testing::ElementsAre(StartsWith("owner: "), StartsWith("stake: "),
                                           StartsWith("shown[1]: "), StartsWith("cards[0].suit: "),
                                           StartsWith("cards[1]: "), StartsWith("cards[2].rank: "),
                                           StartsWith("cards[3].rank: "), StartsWith("trump: ")));

  mended.clear();
  EXPECT_EQ(FromJson<Card>(Json::Parse(R"({"rank":12.0})")).rank, 12);
  // Null at the top changes nothing and is no fault, but an array, number or string there still
  // throws.
  FromJsonMending(Json::Parse("null"), hand, mended);
  EXPECT_TRUE(mended.empty());
  for (const char* notARecord : {"[]", "5", R"("x")"}) {
    EXPECT_THROW(FromJsonMending(Json::Parse(notARecord), hand, mended), JsonError) << notARecord;
  }
}

TEST(Json, OverlayMergesObjectsAndReplacesTheRest) {
  Json base = Json::Parse(R"({"a":{"x":[1],"y":2},"b":1})");
  base.Overlay(Json::Parse(R"({"a":{"x":[3]},"c":4})"));
  EXPECT_EQ(base.Dump(), R"({"a":{"x":[3],"y":2},"b":1,"c":4})");
}

TEST(Utf8, RoundTripsAndReplacesMalformedSequences) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  // c0 af is an overlong form of the slash and e2 82 a three-byte character cut short; each pair
  // becomes one replacement character.
  EXPECT_EQ(DecodeUtf8("\xc0\xafx\xe2\x82"), U"\ufffdx\ufffd");
}

}  // namespace
}  // namespace hexpour
