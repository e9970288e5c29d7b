/*
 * Converts records to and from their fixed-size byte images. For each kind, one walk function
 * visits the fields in image order and hands them to a visitor, which either appends them to an
 * ImageWriter or fills them from an ImageReader. Because both directions share the walk, the order
 * of its lines is the file format: moving, adding or removing one changes the offsets of what
 * follows.
 */
#include "common/records.h"

#include "common/byte_image.h"

namespace zorq {

// Each record is described once as a walk over its fields in image order; the
// same walk encodes (with ImageWriter) and decodes (with ImageReader).
namespace {

// Has the same member names as Decode, so a walk compiles with either. It refers to the caller's
// writer, whose position therefore remains readable after the walk.
struct Encode {
  ImageWriter& out;
  void int16(std::int16_t v) { out.int16(v); }
  template <std::size_t N>
  void int16s(const std::array<std::int16_t, N>& v) { out.int16s(v); }
  void flag(bool v) { out.flag(v); }
  void byte(std::uint8_t v) { out.byte(v); }
  template <std::size_t N>
  void string(const FixedString<N>& v) { out.string(v); }
};

struct Decode {
  ImageReader& in;
  void int16(std::int16_t& v) { v = in.int16(); }
  template <std::size_t N>
  void int16s(std::array<std::int16_t, N>& v) { in.int16s(v); }
  // Any non-zero byte becomes true, so a flag stored as 2 is written back as 1.
  void flag(bool& v) { v = in.flag(); }
  void byte(std::uint8_t& v) { v = in.byte(); }
  template <std::size_t N>
  void string(FixedString<N>& v) { v = in.string<N>(); }
};

// Room is deduced as const when encoding and as mutable when decoding, which lets one body serve
// both.
template <typename Visitor, typename Room>
void walkRoom(Visitor&& v, Room& r) {
  v.string(r.name);
  v.string(r.roomVerb);
  v.string(r.roomSynonyms);
  v.int16s(r.exits);
  v.int16(r.specialExit);
  // Passed as a byte rather than a flag so that a value such as 7 survives a round trip.
  v.byte(r.reservedFlag);
  v.int16(r.key);
  v.flag(r.lockedDoor);
  v.int16(r.contentsCount);
  v.int16(r.points);
  v.int16(r.light);
  v.flag(r.gameEnd);
  v.flag(r.gameWon);
  v.flag(r.playerDead);
}

template <typename Visitor, typename Noun>
void walkNoun(Visitor&& v, Noun& n) {
  v.string(n.name);
  v.string(n.shortDescription);
  v.string(n.adjective);
  v.flag(n.plural);
  v.string(n.position);
  v.byte(n.reservedFlag);
  v.int16(n.reservedWord);
  v.flag(n.useSynonyms);
  v.string(n.synonyms);
  v.int16(n.location);
  v.int16(n.weight);
  v.int16(n.size);
  v.int16(n.key);
  v.flag(n.pushable);
  v.flag(n.pullable);
  v.flag(n.turnable);
  v.flag(n.playable);
  v.flag(n.readable);
  v.flag(n.isOn);
  v.flag(n.closable);
  v.flag(n.isOpen);
  v.flag(n.lockable);
  v.flag(n.isLocked);
  v.flag(n.edible);
  v.flag(n.wearable);
  v.flag(n.drinkable);
  v.flag(n.poisonous);
  v.flag(n.movable);
  v.flag(n.isLight);
  v.flag(n.isGun);
  v.int16(n.numShots);
  v.int16(n.points);
  v.int16(n.contentsCount);
  v.flag(n.gameWin);
}

template <typename Visitor, typename Creature>
void walkCreature(Visitor&& v, Creature& c) {
  v.string(c.name);
  v.string(c.shortDescription);
  v.string(c.adjective);
  v.flag(c.useSynonyms);
  v.string(c.synonyms);
  v.flag(c.groupMember);
  v.int16(c.location);
  v.int16(c.weapon);
  v.flag(c.hostile);
  v.int16(c.points);
  v.int16(c.contentsCount);
  v.int16(c.reservedWord1);
  v.int16(c.threshold);
  v.int16(c.timeThreshold);
  v.int16(c.reservedWord2);
  v.byte(c.gender);
}

template <typename Visitor, typename Command>
void walkCommand(Visitor&& v, Command& c) {
  v.int16(c.verbCode);
  v.string(c.verb);
  v.string(c.noun);
  v.string(c.object);
  v.int16s(c.words);
}

// Image must be given explicitly, since it appears only as the return type; it also fixes the size
// to be filled.
template <typename Image, typename Record, typename Walk>
Image encodeWith(const Record& record, Walk walk) {
  Image image{};
  ImageWriter writer(image);
  walk(Encode{writer}, record);
  // Catches a walk whose fields do not add up to the record size, in builds with assertions on.
  // Two swapped fields of equal width pass unnoticed here.
  assert(writer.position() == image.size());
  return image;
}

template <typename Record, typename Walk>
Record decodeWith(std::span<const std::uint8_t> image, Walk walk) {
  Record record;
  ImageReader reader(image);
  walk(Decode{reader}, record);
  assert(reader.position() == image.size());
  return record;
}

}  // namespace

RoomImage encodeRoom(const RoomRecord& room) {
  // A function template cannot be passed as an argument without choosing its types, so a generic
  // lambda wraps the walk.
  return encodeWith<RoomImage>(room, [](auto&& v, auto& r) { walkRoom(v, r); });
}
NounImage encodeNoun(const NounRecord& noun) {
  return encodeWith<NounImage>(noun, [](auto&& v, auto& r) { walkNoun(v, r); });
}
CreatureImage encodeCreature(const CreatureRecord& creature) {
  return encodeWith<CreatureImage>(creature, [](auto&& v, auto& r) { walkCreature(v, r); });
}
CommandImage encodeCommand(const CommandRecord& command) {
  return encodeWith<CommandImage>(command, [](auto&& v, auto& r) { walkCommand(v, r); });
}

// The fixed-extent span makes the image length part of the type, so the reader starts with exactly
// one record.
RoomRecord decodeRoom(std::span<const std::uint8_t, ROOM_RECORD_SIZE> image) {
  return decodeWith<RoomRecord>(image, [](auto&& v, auto& r) { walkRoom(v, r); });
}
NounRecord decodeNoun(std::span<const std::uint8_t, NOUN_RECORD_SIZE> image) {
  return decodeWith<NounRecord>(image, [](auto&& v, auto& r) { walkNoun(v, r); });
}
CreatureRecord decodeCreature(std::span<const std::uint8_t, CREATURE_RECORD_SIZE> image) {
  return decodeWith<CreatureRecord>(image, [](auto&& v, auto& r) { walkCreature(v, r); });
}
CommandRecord decodeCommand(std::span<const std::uint8_t, COMMAND_RECORD_SIZE> image) {
  return decodeWith<CommandRecord>(image, [](auto&& v, auto& r) { walkCommand(v, r); });
}

}  // namespace zorq
