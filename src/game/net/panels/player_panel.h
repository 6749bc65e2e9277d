#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"

namespace varlo::match {
class BasePlayer;
}
namespace varlo::shell {
class LevelBar;
}
namespace varlo::ui {
class Button;
class Image;
class Text;
}  // namespace varlo::ui

namespace varlo::net {

/// One seat's panel in the match display, with the detail card that a tap on it opens. Its object also carries the
/// seat's stopwatch and speech bubbles.
class PlayerPanel final : public ui::Element {
public:
    void show(const match::BasePlayer& player, const std::string& name);
    void showLevel(const match::BasePlayer& player);
    /// Only the local player's panel has the chat picker.
    void setLocal(bool local);

    Ref<ui::Button> tapButton;
    Ref<GameObject> profileInfo;
    /// On the card, and hidden: a match offers no friend requests at present.
    Ref<ui::Button> addFriendButton;
    Ref<GameObject> chatIcon;
    Ref<GameObject> chatSelectionPanel;
    Ref<ui::Image> picture;
    Ref<ui::Text> level;
    Ref<ui::Image> ballImage;
    Ref<ui::Image> malletImage;
    Ref<ui::Text> ballName;
    Ref<ui::Text> malletName;
    /// The panel and its card may each have one of these.
    std::vector<Ref<ui::Text>> names;
    std::vector<Ref<ui::Text>> gamesPlayed;
    std::vector<Ref<shell::LevelBar>> levelBars;
    /// Whatever takes the seat's colour.
    std::vector<Ref<ui::Image>> painted;
};

/// A pale version of a colour, for tinting.
Color getUIColorForIntPos(int color);

}  // namespace varlo::net
