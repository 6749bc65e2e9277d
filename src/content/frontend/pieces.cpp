/*
 * Builds interface pieces that are made of one another: a level bar ends in a level star, a course
 * card can carry a price tag, and `addNotice` hides a sheet that `fillNotice` fills. Apart from
 * the course cards they come back as builders, so that the caller can place them. The components
 * added here are given the parts that they work with.
 */
#include "content/frontend/pieces.h"

#include <fmt/core.h>

#include "game/match/records/level_info.h"

namespace varlo::content {
namespace {

constexpr float kCardGap = 24;

// `index` looks up both the id and the room price, so the two tables must run in the same order.
shell::CourseCard& addCourseCard(const ui::Builder& parent, int index, const CourseCards& options) {
    const std::string id{match::LevelInfo::courseIDs.at(index)};
    // The callback is copied, so the card doesn't depend on `options` living on. Calling an empty
    // std::function would throw, hence the test.
    const auto card = parent.card("Course" + id, options.size).onClick([pick = options.onPick, index] {
        if (pick) pick(index);
    });
    card.image("Picture", "Courses/" + id, {}).fill(12).bottom(80).cover().radius(18);
    card.text("Name", id, 42).bottom(14);
    if (options.showsPrices) {
        const auto price = addPriceTag(card, "Cost", fmt::format("Level{}CostText", index)).top(22).left(22);
        price.get<ui::Text>().setNumber(match::LevelInfo::roomPrices.at(index));
    }

    // The ring lies 6 outside the card on all sides, and its corner radius grows by the same 6 to
    // run parallel.
    const auto mark = card.shape("Selected", {}, kClear, ui::kCardRadius + 6).fill(-6).border(12, ui::kPrimary);
    mark.shape("Badge", {76, 76}, ui::kLawn, ui::kRound).border(5).top(22).right(22).icon("Icon", "Tick", 48);
    auto& course = card.add<shell::CourseCard>();
    course.mark = mark.hidden();
    return course;
}

}  // namespace

ui::Builder addLevelStar(const ui::Builder& parent, std::string name, float size, std::string textName) {
    const auto star = parent.icon(std::move(name), "LevelStar", size);
    auto& number =
        star.text(std::move(textName), "0", size * 0.44f).size(size * 0.6f, size).y(-size * 0.03f).get<ui::Text>();
    // At size 72 the number starts at 31.7 and may shrink to 14.4 to fit its 43.2 wide box.
    number.style.minSize = size * 0.2f;
    return star;
}

ui::Builder addLevelBar(const ui::Builder& parent, float width) {
    const auto bar = parent.bar("LevelProgressBackground", {width, 34});
    bar["Fill"].object().setName("LevelProgressForeground");
    auto& level = bar.add<shell::LevelBar>();
    level.bar = bar;
    level.nextLevel = addLevelStar(bar, "NextLevel", 72, "LevelText").right(-20).y(2);
    return bar;
}

ui::Builder addPriceTag(const ui::Builder& parent, std::string name, std::string textName) {
    const auto tag = parent.shape(std::move(name), {164, 56}, ui::kInk.shaded(1.3f), ui::kRound);
    tag.icon("Icon", "Coin", 60).left(-2);
    tag.text(std::move(textName), "0", 36).color(kWhite).fillWidth(58, 14);
    return tag;
}

// The button is left unbound; `addNotice` finds it by name in the card returned here.
ui::Builder fillNotice(const ui::Builder& sheet, std::string title, std::string message) {
    const auto card = sheet.dim().card("Background", {1080, 540}).popIn();
    card.heading("Title", std::move(title)).top(48);
    card.body("Message", std::move(message)).size(960, 200).y(14);
    card.button("Button", "OK", ui::Tone::Primary).bottom(44);
    return card;
}

ui::Builder addNotice(const ui::Builder& parent, std::string name, std::string title, std::string message,
                      std::function<void()> onOkay) {
    const auto sheet = parent.group(std::move(name));
    fillNotice(sheet, std::move(title), std::move(message))["Button"].onClick(std::move(onOkay));
    return sheet.hidden();
}

std::vector<Ref<shell::CourseCard>> addCourseCards(const ui::Builder& parent, const CourseCards& options) {
    const int count = static_cast<int>(match::LevelInfo::courseIDs.size());
    const ui::Builder holder = options.columns > 0 ? parent.column("Courses", kCardGap) : parent;
    ui::Builder row = holder;
    std::vector<Ref<shell::CourseCard>> cards;
    for (int index = 0; index < count; ++index) {
        // With 0 columns the test stops before the remainder, which would divide by zero, and the
        // cards go straight into `parent`. With 4, rows begin at 0, 4, 8 and so on.
        if (options.columns > 0 && index % options.columns == 0)
            row = holder.row("Row", kCardGap).height(options.size.y);
        cards.emplace_back(addCourseCard(row, index, options));
    }
    return cards;
}

}  // namespace varlo::content
