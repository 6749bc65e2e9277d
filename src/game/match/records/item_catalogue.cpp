/*
 * Loads the ball and mallet tables from text resources, looks items up by type, and builds the
 * resource paths of their templates and pictures. Both tables are read when the catalogue is
 * constructed, and each must hold its basic item, because ball and mallet fall back to it. The
 * path functions take a catalogue item and not a type string, so callers look the item up first.
 */
#include "game/match/records/item_catalogue.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/core/context.h"
#include "engine/core/resources.h"

namespace varlo::match {
namespace {

constexpr int kTopRating = 100;
constexpr int kNoLimit = std::numeric_limits<int>::max();

// Linear search on the exact type; with duplicates the first row wins. The result points into the
// vector, so it is valid only while that vector is neither changed nor destroyed.
template <class Item>
const Item* findType(const std::vector<Item>& items, std::string_view type) {
    const auto found = std::ranges::find(items, type, &Item::data_name);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

BallData BallData::read(const Record& record) {
    BallData list;
    for (const Record& row : record["data"].items()) {
        // Ratings are read with the bounds 0 to 100, which the stat formulas rely on when they
        // divide by 100 or 200. Mass starts at 1, so that no body is given a mass of zero.
        list.data.push_back({.name = row["name"].text(),
                             .data_name = row["data_name"].text(),
                             .default_color = row["default_color"].text(),
                             .catalog_version = row["catalog_version"].text(),
                             .currency = row["currency"].text(),
                             .start_offset = row["start_offset"].integer(),
                             .price = row["price"].integer(0, kNoLimit),
                             .aim = row["aim"].integer(0, kTopRating),
                             .time = row["time"].integer(0, kTopRating),
                             .mass = row["mass"].integer(1, kNoLimit)});
    }
    // Checked at load time because ball dereferences the result of this lookup without a test.
    if (!findType(list.data, kBasicBall)) record["data"].fail("has no basic ball");
    return list;
}

MalletData MalletData::read(const Record& record) {
    MalletData list;
    for (const Record& row : record["data"].items()) {
        list.data.push_back({.name = row["name"].text(),
                             .price = row["price"].integer(0, kNoLimit),
                             .data_name = row["data_name"].text(),
                             .catalog_version = row["catalog_version"].text(),
                             .currency = row["currency"].text(),
                             .aim = row["aim"].integer(0, kTopRating),
                             .time = row["time"].integer(0, kTopRating),
                             .force = row["force"].integer(0, kTopRating)});
    }
    // The same guarantee for mallet, which falls back to this row.
    if (!findType(list.data, kBasicMallet)) record["data"].fail("has no basic mallet");
    return list;
}

ItemCatalogue::ItemCatalogue(Context& context)
    : balls_(BallData::read(context.get<Resources>().textRecord("Balls/Balls"))),
      mallets_(MalletData::read(context.get<Resources>().textRecord("Mallets/Mallets"))) {}

const BallDataItem* ItemCatalogue::findBall(std::string_view type) const {
    return findType(balls(), type);
}

const MalletDataItem* ItemCatalogue::findMallet(std::string_view type) const {
    return findType(mallets(), type);
}

const BallDataItem& ItemCatalogue::ball(std::string_view type) const {
    const auto* item = findBall(type);
    // The fallback cannot be null, since reading the table demanded a basic ball.
    return item ? *item : *findBall(kBasicBall);
}

const MalletDataItem& ItemCatalogue::mallet(std::string_view type) const {
    const auto* item = findMallet(type);
    return item ? *item : *findMallet(kBasicMallet);
}

// The type appears twice, as folder and as file prefix: BasicBall with Red gives
// "Balls/Prefabs/BasicBall/BasicBallRed".
std::string ballTemplate(const BallDataItem& ball, std::string_view colorWord) {
    return fmt::format("Balls/Prefabs/{0}/{0}{1}", ball.data_name, colorWord);
}

// Mallets have no colour variants, so the type alone names the template.
std::string malletTemplate(const MalletDataItem& mallet) {
    return "Mallets/Prefabs/" + mallet.data_name;
}

std::string ballImage(const BallDataItem& ball) {
    return "Balls/BallImages/" + ball.data_name;
}

std::string malletImage(const MalletDataItem& mallet) {
    return "Mallets/MalletImages/" + mallet.data_name;
}

std::string leadingLinesImage(const BallDataItem& ball) {
    return "Balls/LeadingLines/" + ball.data_name;
}

}  // namespace varlo::match
