/*
 * Builds one flat keyword list per data block from the tables of statements, properties,
 * directions and description kinds, and hands it out as a span. Rows are appended in table order,
 * so moving a row in its table moves it in the list as well. The lists are built together on the
 * first call of blockKeywords and stay until the program ends, so the spans remain usable.
 */
#include "common/data_keywords.h"

#include <vector>

#include "common/description_kinds.h"
#include "common/directions.h"

namespace zorq {

namespace {

template <typename Record, std::size_t N>
void addListed(std::vector<std::string_view>& all,
               const std::array<PropertyKeyword<Record>, N>& rows) {
  for (const PropertyKeyword<Record>& row : rows)
    if (row.match != Match::Rule) all.push_back(row.keyword);
}

std::vector<std::string_view> topLevel() {
  std::vector<std::string_view> all;
  for (const StatementKeyword& row : STATEMENT_KEYWORDS) all.push_back(row.keyword);
  for (const DescriptionKindRow& row : descriptionKinds())
    if (row.owner != DescriptionOwner::Message) all.push_back(row.keyword);
  return all;
}

std::vector<std::string_view> room() {
  std::vector<std::string_view> all;
  for (const Direction& d : DIRECTIONS) {
    all.push_back(d.name);
    all.push_back(d.shortName);
  }
  addListed(all, ROOM_KEYWORDS);
  return all;
}

template <typename Record, std::size_t N>
std::vector<std::string_view> listed(const std::array<PropertyKeyword<Record>, N>& rows) {
  std::vector<std::string_view> all;
  addListed(all, rows);
  return all;
}

}  // namespace

std::span<const std::string_view> blockKeywords(DataBlock block) {
  // The lists stand in the order of DataBlock, whose value is the index below: Noun is 2, the
  // third list.
  static const std::vector<std::string_view> lists[] = {
      topLevel(), room(), listed(NOUN_KEYWORDS), listed(CREATURE_KEYWORDS)};
  return lists[static_cast<int>(block)];
}

}  // namespace zorq
