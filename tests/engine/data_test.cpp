#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/data/record.h"

namespace hexpour {
namespace {

HEXPOUR_ENUM(Suit, Hearts, Spades);

struct Card {
  Suit suit = Suit::Hearts;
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

TEST(Json, OverlayMergesObjectsAndReplacesTheRest) {
  Json base = Json::Parse(R"({"a":{"x":[1],"y":2},"b":1})");
  base.Overlay(Json::Parse(R"({"a":{"x":[3]},"c":4})"));
  EXPECT_EQ(base.Dump(), R"({"a":{"x":[3],"y":2},"b":1,"c":4})");
}

TEST(Utf8, RoundTripsAndReplacesMalformedSequences) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé€😀")), "aé€😀");
  EXPECT_EQ(DecodeUtf8("\xc0\xafx\xe2\x82"), U"\ufffdx\ufffd");
}

}  // namespace
}  // namespace hexpour
