/*
 * Pins the byte layout of the four record images. Expected images are built by hand from literal
 * offsets and small byte helpers, independent of the encoder, and compared whole with what it
 * produces. The field tests change one field at a time, so a misplaced field shows up under its
 * own name. Round trips and damaged images then cover the decoders.
 */
#include "common/records.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zorq {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first. Going through the unsigned type gives negative values their two's complement
// bytes: -2 becomes 0xFFFE, so FE FF.
Bytes int16Bytes(std::int16_t value) {
  auto raw = static_cast<std::uint16_t>(value);
  return {static_cast<std::uint8_t>(raw & 0xFF), static_cast<std::uint8_t>(raw >> 8)};
}

// A length byte, the characters, zeros up to the capacity.
Bytes stringBytes(std::string_view text, std::size_t capacity) {
  // One byte more than the capacity, for the length. "none" with capacity 22 gives 23 bytes: 4,
  // the four letters and 18 zeros. The text must not be longer than the capacity, as the copy
  // below does not check it.
  Bytes bytes(capacity + 1, 0);
  bytes[0] = static_cast<std::uint8_t>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) bytes[i + 1] = static_cast<std::uint8_t>(text[i]);
  return bytes;
}

// Overwrites part of an image. It returns void because ASSERT_LE needs that; a failed check leaves
// only this function, and the caller goes on with the image unchanged.
template <std::size_t Size>
void place(std::array<std::uint8_t, Size>& image, std::size_t offset, const Bytes& bytes) {
  // Equality is allowed, for a field that ends the record: a noun's gameWin is one byte at 267 of
  // 268.
  ASSERT_LE(offset + bytes.size(), Size);
  std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// One field set to a value other than its default, and the bytes that this
// must change in the image, at the field's documented offset.
template <typename Record>
struct FieldCase {
  std::string field;
  std::function<void(Record&)> set;
  // Written as a literal in each case rather than summed from the preceding widths, so one wrong
  // width cannot shift the expectation along with the code.
  std::size_t offset;
  Bytes bytes;
};

// Setting only this field changes the default image only at its offset.
template <typename Record, typename Image, typename Encode>
void expectFieldsAtTheirOffsets(const std::vector<FieldCase<Record>>& cases,
                                const Image& defaultImage, Encode encode) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // A fresh record for each case keeps earlier changes from adding up.
    Record record;
    c.set(record);
    Image expected = defaultImage;
    // Replaces the whole field, padding included, so a new name leaves nothing of the default
    // "none" behind.
    place(expected, c.offset, c.bytes);
    // Comparing the full image also catches a field that spills into its neighbours.
    EXPECT_EQ(encode(record), expected);
  }
}

// The strings take 31, 23 and 81 bytes, which puts them at 0, 31 and 54; the numbers and flags
// from 135 on stay zero.
RoomImage defaultRoomImage() {
  RoomImage image{};
  place(image, 0, stringBytes("none", 30));
  place(image, 31, stringBytes("none", 22));
  place(image, 54, stringBytes("none", 80));
  return image;
}

NounImage defaultNounImage() {
  NounImage image{};
  place(image, 0, stringBytes("none", 22));
  place(image, 128, stringBytes("none", 22));
  // Weight and size, both 1 by default.
  place(image, 238, {1, 0});
  place(image, 240, {1, 0});
  // The movable flag, the only one that is true in a default noun.
  image[258] = 1;
  return image;
}

CreatureImage defaultCreatureImage() {
  CreatureImage image{};
  place(image, 0, stringBytes("none", 22));
  place(image, 221, {3, 0});
  // The default time threshold of -1.
  place(image, 223, {0xFF, 0xFF});
  return image;
}

CommandImage defaultCommandImage() {
  CommandImage image{};
  // The words begin after the 2-byte verb code and three 23-byte strings: 2 + 69 = 71.
  for (std::size_t word = 0; word < 30; ++word) place(image, 71 + 2 * word, {169, 0});
  return image;
}

// Literals instead of the size constants, so that changing a constant fails here and cannot
// silently alter the file format.
TEST(RecordImages, HaveTheirDocumentedSizes) {
  EXPECT_EQ(encodeRoom(RoomRecord{}).size(), 174u);
  EXPECT_EQ(encodeNoun(NounRecord{}).size(), 268u);
  EXPECT_EQ(encodeCreature(CreatureRecord{}).size(), 228u);
  EXPECT_EQ(encodeCommand(CommandRecord{}).size(), 131u);
}

TEST(RecordImages, DefaultRoomIsNoneNamesAndZeros) {
  RoomImage image = encodeRoom(RoomRecord{});
  // The length byte and letters are checked directly first, without relying on stringBytes.
  EXPECT_EQ(image[0], 4);
  EXPECT_EQ(std::string(image.begin() + 1, image.begin() + 5), "none");
  EXPECT_EQ(image, defaultRoomImage());
}

TEST(RecordImages, DefaultNounHasWeightSizeOneAndIsMovable) {
  EXPECT_EQ(encodeNoun(NounRecord{}), defaultNounImage());
}

TEST(RecordImages, DefaultCreatureHasThresholdThreeAndTimeThresholdMinusOne) {
  EXPECT_EQ(encodeCreature(CreatureRecord{}), defaultCreatureImage());
}

TEST(RecordImages, DefaultCommandHasEmptyStringsAndEveryWordEmpty) {
  EXPECT_EQ(encodeCommand(CommandRecord{}), defaultCommandImage());
}

// Multi-byte values such as 0x1234 have two different bytes, so a swapped byte order fails: the
// image must hold 34 12. Exit n lies at 133 + 2 * n and is set to n + 256; exit 3 thus expects 03
// 01 at offset 139. Each lambda copies the loop variable because it runs only after the loop has
// ended.
TEST(RecordImages, RoomFieldsLieAtTheirOffsets) {
  std::vector<FieldCase<RoomRecord>> cases = {
      {"name", [](RoomRecord& r) { r.name = "Hall of Echoes"; }, 0,
       stringBytes("Hall of Echoes", 30)},
      {"roomVerb", [](RoomRecord& r) { r.roomVerb = "CLIMB"; }, 31, stringBytes("CLIMB", 22)},
      {"roomSynonyms", [](RoomRecord& r) { r.roomSynonyms = " ROPE VINE "; }, 54,
       stringBytes(" ROPE VINE ", 80)},
      {"specialExit", [](RoomRecord& r) { r.specialExit = 0x0123; }, 159, int16Bytes(0x0123)},
      {"reservedFlag", [](RoomRecord& r) { r.reservedFlag = 7; }, 161, {7}},
      {"key", [](RoomRecord& r) { r.key = 301; }, 162, int16Bytes(301)},
      {"lockedDoor", [](RoomRecord& r) { r.lockedDoor = true; }, 164, {1}},
      {"contentsCount", [](RoomRecord& r) { r.contentsCount = -2; }, 165, int16Bytes(-2)},
      {"points", [](RoomRecord& r) { r.points = 0x1234; }, 167, int16Bytes(0x1234)},
      {"light", [](RoomRecord& r) { r.light = 302; }, 169, int16Bytes(302)},
      {"gameEnd", [](RoomRecord& r) { r.gameEnd = true; }, 171, {1}},
      {"gameWon", [](RoomRecord& r) { r.gameWon = true; }, 172, {1}},
      {"playerDead", [](RoomRecord& r) { r.playerDead = true; }, 173, {1}},
  };
  // Exits 1 (north) to 12 (exit) at 135, 137, ... 157.
  for (int exit = 1; exit <= 12; ++exit)
    cases.push_back(
        {"exit " + std::to_string(exit),
         [exit](RoomRecord& r) { r.exits[exit - 1] = static_cast<std::int16_t>(exit + 256); },
         static_cast<std::size_t>(133 + 2 * exit),
         int16Bytes(static_cast<std::int16_t>(exit + 256))});
  expectFieldsAtTheirOffsets(cases, defaultRoomImage(), encodeRoom);
}

// Most flags are set to true, but movable is set to false, since true is its default and would
// change nothing. The points value -25536 has the unsigned form 40000, or 0x9C40, and so expects
// 40 9C.
TEST(RecordImages, NounFieldsLieAtTheirOffsets) {
  std::vector<FieldCase<NounRecord>> cases = {
      {"name", [](NounRecord& n) { n.name = "LAMP"; }, 0, stringBytes("LAMP", 22)},
      {"shortDescription", [](NounRecord& n) { n.shortDescription = "A brass lamp."; }, 23,
       stringBytes("A brass lamp.", 80)},
      {"adjective", [](NounRecord& n) { n.adjective = "BRASS"; }, 104, stringBytes("BRASS", 22)},
      {"plural", [](NounRecord& n) { n.plural = true; }, 127, {1}},
      {"position", [](NounRecord& n) { n.position = "on the floor"; }, 128,
       stringBytes("on the floor", 22)},
      {"reservedFlag", [](NounRecord& n) { n.reservedFlag = 9; }, 151, {9}},
      {"reservedWord", [](NounRecord& n) { n.reservedWord = 0x0A0B; }, 152, int16Bytes(0x0A0B)},
      {"useSynonyms", [](NounRecord& n) { n.useSynonyms = true; }, 154, {1}},
      {"synonyms", [](NounRecord& n) { n.synonyms = " LAMP LANTERN "; }, 155,
       stringBytes(" LAMP LANTERN ", 80)},
      {"location", [](NounRecord& n) { n.location = 1000; }, 236, int16Bytes(1000)},
      {"weight", [](NounRecord& n) { n.weight = 12; }, 238, int16Bytes(12)},
      {"size", [](NounRecord& n) { n.size = 0x0203; }, 240, int16Bytes(0x0203)},
      {"key", [](NounRecord& n) { n.key = 305; }, 242, int16Bytes(305)},
      {"pushable", [](NounRecord& n) { n.pushable = true; }, 244, {1}},
      {"pullable", [](NounRecord& n) { n.pullable = true; }, 245, {1}},
      {"turnable", [](NounRecord& n) { n.turnable = true; }, 246, {1}},
      {"playable", [](NounRecord& n) { n.playable = true; }, 247, {1}},
      {"readable", [](NounRecord& n) { n.readable = true; }, 248, {1}},
      {"isOn", [](NounRecord& n) { n.isOn = true; }, 249, {1}},
      {"closable", [](NounRecord& n) { n.closable = true; }, 250, {1}},
      {"isOpen", [](NounRecord& n) { n.isOpen = true; }, 251, {1}},
      {"lockable", [](NounRecord& n) { n.lockable = true; }, 252, {1}},
      {"isLocked", [](NounRecord& n) { n.isLocked = true; }, 253, {1}},
      {"edible", [](NounRecord& n) { n.edible = true; }, 254, {1}},
      {"wearable", [](NounRecord& n) { n.wearable = true; }, 255, {1}},
      {"drinkable", [](NounRecord& n) { n.drinkable = true; }, 256, {1}},
      {"poisonous", [](NounRecord& n) { n.poisonous = true; }, 257, {1}},
      {"movable", [](NounRecord& n) { n.movable = false; }, 258, {0}},
      {"isLight", [](NounRecord& n) { n.isLight = true; }, 259, {1}},
      {"isGun", [](NounRecord& n) { n.isGun = true; }, 260, {1}},
      {"numShots", [](NounRecord& n) { n.numShots = 6; }, 261, int16Bytes(6)},
      {"points", [](NounRecord& n) { n.points = -25536; }, 263, int16Bytes(-25536)},
      {"contentsCount", [](NounRecord& n) { n.contentsCount = 3; }, 265, int16Bytes(3)},
      {"gameWin", [](NounRecord& n) { n.gameWin = true; }, 267, {1}},
  };
  expectFieldsAtTheirOffsets(cases, defaultNounImage(), encodeNoun);
}

// Reserved words get cases too, so they must keep both their place and their value even though
// they carry no descriptive name.
TEST(RecordImages, CreatureFieldsLieAtTheirOffsets) {
  std::vector<FieldCase<CreatureRecord>> cases = {
      {"name", [](CreatureRecord& c) { c.name = "TROLL"; }, 0, stringBytes("TROLL", 22)},
      {"shortDescription", [](CreatureRecord& c) { c.shortDescription = "A troll."; }, 23,
       stringBytes("A troll.", 80)},
      {"adjective", [](CreatureRecord& c) { c.adjective = "GREEN"; }, 104,
       stringBytes("GREEN", 22)},
      {"useSynonyms", [](CreatureRecord& c) { c.useSynonyms = true; }, 127, {1}},
      {"synonyms", [](CreatureRecord& c) { c.synonyms = " TROLL OGRE "; }, 128,
       stringBytes(" TROLL OGRE ", 80)},
      {"groupMember", [](CreatureRecord& c) { c.groupMember = true; }, 209, {1}},
      {"location", [](CreatureRecord& c) { c.location = 0x0102; }, 210, int16Bytes(0x0102)},
      {"weapon", [](CreatureRecord& c) { c.weapon = 310; }, 212, int16Bytes(310)},
      {"hostile", [](CreatureRecord& c) { c.hostile = true; }, 214, {1}},
      {"points", [](CreatureRecord& c) { c.points = 0x0405; }, 215, int16Bytes(0x0405)},
      {"contentsCount", [](CreatureRecord& c) { c.contentsCount = 2; }, 217, int16Bytes(2)},
      {"reservedWord1", [](CreatureRecord& c) { c.reservedWord1 = 0x0607; }, 219,
       int16Bytes(0x0607)},
      {"threshold", [](CreatureRecord& c) { c.threshold = 0x0809; }, 221, int16Bytes(0x0809)},
      {"timeThreshold", [](CreatureRecord& c) { c.timeThreshold = 10; }, 223, int16Bytes(10)},
      {"reservedWord2", [](CreatureRecord& c) { c.reservedWord2 = 0x0B0C; }, 225,
       int16Bytes(0x0B0C)},
      {"gender", [](CreatureRecord& c) { c.gender = 2; }, 227, {2}},
  };
  expectFieldsAtTheirOffsets(cases, defaultCreatureImage(), encodeCreature);
}

TEST(RecordImages, CommandFieldsLieAtTheirOffsets) {
  std::vector<FieldCase<CommandRecord>> cases = {
      {"verbCode", [](CommandRecord& c) { c.verbCode = 2033; }, 0, int16Bytes(2033)},
      {"verb", [](CommandRecord& c) { c.verb = "GET"; }, 2, stringBytes("GET", 22)},
      {"noun", [](CommandRecord& c) { c.noun = "LAMP"; }, 25, stringBytes("LAMP", 22)},
      {"object", [](CommandRecord& c) { c.object = "ANY"; }, 48, stringBytes("ANY", 22)},
  };
  // Word n lies at 69 + 2 * n, from 71 for word 1 to 129 for word 30, which ends the record at
  // 131. The negative values differ from the filler 169 and from each other, so words stored in
  // the wrong slot are noticed.
  for (int word = 1; word <= 30; ++word)
    cases.push_back(
        {"word " + std::to_string(word),
         [word](CommandRecord& c) { c.words[word - 1] = static_cast<std::int16_t>(-word); },
         static_cast<std::size_t>(69 + 2 * word), int16Bytes(static_cast<std::int16_t>(-word))});
  expectFieldsAtTheirOffsets(cases, defaultCommandImage(), encodeCommand);
}

TEST(RecordImages, StringFieldsCarryZerosBeyondTheirLength) {
  RoomRecord room;
  // Leaves 28 characters in the string before the shorter name is assigned; without clearing or
  // padding, the rest of them could show up in the image.
  room.name = "A very long room name indeed";
  room.name = "Hut";
  RoomImage image = encodeRoom(room);
  // "Hut" fills offsets 1 to 3 after its length byte. The name field ends at 30, and 31 is already
  // the length byte of roomVerb.
  for (std::size_t i = 4; i < 31; ++i) EXPECT_EQ(image[i], 0) << "offset " << i;
}

RoomRecord sampleRoom() {
  RoomRecord r;
  r.name = "The Lantern Room";
  r.roomVerb = "CLIMB";
  r.roomSynonyms = " UP ROPE ";
  // Twelve different values from -3 to 184, so exchanged exits would make the records unequal.
  for (int i = 0; i < 12; ++i) r.exits[i] = static_cast<std::int16_t>(i * 17 - 3);
  r.specialExit = 8;
  r.key = 301;
  r.lockedDoor = true;
  r.contentsCount = 4;
  r.points = -5;
  r.light = 1;
  r.gameWon = true;
  r.playerDead = true;
  return r;
}

// Combines edge values: the int16 limits 32767 and -32768, a negative weight, and flags that
// differ between neighbours.
NounRecord sampleNoun() {
  NounRecord n;
  n.name = "LAMP";
  // A character above 127 checks that text passes through as raw bytes, whether char is signed or
  // not.
  n.shortDescription = "A brass lamp \xe9.";
  n.adjective = "BRASS";
  n.plural = true;
  n.position = "here";
  n.useSynonyms = true;
  n.synonyms = " LAMP LANTERN ";
  n.location = 1000;
  n.weight = -1;
  n.size = 32767;
  n.key = 302;
  n.pullable = true;
  n.isOpen = true;
  n.poisonous = true;
  n.movable = false;
  n.isGun = true;
  n.numShots = 6;
  n.points = -32768;
  n.contentsCount = 2;
  n.gameWin = true;
  return n;
}

// Both defaults that are not zero, threshold and timeThreshold, are replaced, so the decoder must
// read them from the image to match.
CreatureRecord sampleCreature() {
  CreatureRecord c;
  c.name = "TROLL";
  c.shortDescription = "A troll guards the bridge.";
  c.adjective = "GREEN";
  c.useSynonyms = true;
  c.synonyms = " TROLL BEAST ";
  c.groupMember = true;
  c.location = 12;
  c.weapon = 320;
  c.hostile = true;
  c.points = 50;
  c.contentsCount = 1;
  c.threshold = 7;
  c.timeThreshold = 20;
  c.gender = 1;
  return c;
}

CommandRecord sampleCommand() {
  CommandRecord c;
  c.verbCode = 2033;
  c.verb = "GET";
  c.noun = "LAMP";
  c.object = "ANY";
  // Only four words are set; the other 26 keep the filler and have to survive as well. Zero is a
  // value of its own here, and -600 needs both bytes: A8 FD.
  c.words[0] = 0;
  c.words[1] = 12;
  c.words[2] = 148;
  c.words[3] = -600;
  return c;
}

// Both directions share one field walk, so two exchanged fields of equal width would still pass
// here; the offset tests catch that.
TEST(RecordImages, DecodingAnEncodedRecordGivesItBack) {
  EXPECT_EQ(decodeRoom(encodeRoom(sampleRoom())), sampleRoom());
  EXPECT_EQ(decodeNoun(encodeNoun(sampleNoun())), sampleNoun());
  EXPECT_EQ(decodeCreature(encodeCreature(sampleCreature())), sampleCreature());
  EXPECT_EQ(decodeCommand(encodeCommand(sampleCommand())), sampleCommand());
  // Default records add the empty strings, the filler words and the -1 that the samples partly
  // replace.
  EXPECT_EQ(decodeRoom(encodeRoom(RoomRecord{})), RoomRecord{});
  EXPECT_EQ(decodeNoun(encodeNoun(NounRecord{})), NounRecord{});
  EXPECT_EQ(decodeCreature(encodeCreature(CreatureRecord{})), CreatureRecord{});
  EXPECT_EQ(decodeCommand(encodeCommand(CommandRecord{})), CommandRecord{});
}

TEST(RecordImages, DecodingReadsAnyFlagByteOtherThanZeroAsTrue) {
  NounImage image = defaultNounImage();
  // Offset 127 is the plural flag; the encoder itself writes 1 for true.
  image[127] = 2;
  EXPECT_TRUE(decodeNoun(image).plural);
}

TEST(RecordImages, LengthByteAboveCapacityReadsAsTheCapacity) {
  NounImage image = defaultNounImage();
  // A length of 200 in a field with room for 22: the name must stop after its own 22 characters.
  image[0] = 200;
  for (std::size_t i = 1; i <= 22; ++i) image[i] = 'A';
  // The length byte of shortDescription, just one above its capacity of 80. Its characters fill 24
  // to 103, so adjective starts at 104 whatever this byte says.
  image[23] = 81;
  for (std::size_t i = 24; i < 104; ++i) image[i] = 'b';
  NounRecord noun = decodeNoun(image);
  EXPECT_EQ(noun.name, std::string(22, 'A'));
  EXPECT_EQ(noun.shortDescription, std::string(80, 'b'));
  // The next field is read from its own offset, unaffected.
  EXPECT_EQ(noun.adjective, "");

  RoomImage room = defaultRoomImage();
  // One more than the 30 characters the field holds; the other bytes keep the default "none" and
  // its padding.
  room[0] = 31;
  EXPECT_EQ(decodeRoom(room).name.size(), 30u);
  // The length byte decides, not the first zero, so the padding becomes part of the name: 4
  // letters and 26 zeros make 30.
  EXPECT_EQ(decodeRoom(room).name, std::string("none") + std::string(26, '\0'));
}

}  // namespace
}  // namespace zorq
