#pragma once

#include <string>

#include "engine/ui/element.h"

namespace varlo::match {
class BasePlayer;
}
namespace varlo::ui {
class Image;
class Text;
}  // namespace varlo::ui

/// The parts of the pre-game room.
namespace varlo::net {

/// One seat, which is an outline until somebody takes it.
class SeatCard final : public Component {
public:
    /// Null empties the seat.
    void show(const match::BasePlayer* player, bool isHost);

    Ref<GameObject> vacant;
    Ref<GameObject> card;
    Ref<ui::Image> picture;
    Ref<ui::Text> level;
    Ref<ui::Text> name;
    /// One shows while the seat has no colour, and the other once it has.
    Ref<GameObject> detail;
    Ref<ui::Image> colorStatus;
    Ref<ui::Text> colorName;
};

/// The button of one colour, and the mark that takes its place once the colour is somebody's.
class ColorChoice final : public Component {
public:
    /// Null while the colour is free.
    void show(const match::BasePlayer* holder);

    Ref<GameObject> button;
    Ref<GameObject> taken;
    Ref<ui::Image> holderPicture;
};

/// Shows a ball turning above its object, and makes it hop when it changes.
class BallPreview final : public Component {
public:
    /// `colorName` may be "Metal".
    void show(const std::string& ballType, std::string_view colorName);

private:
    void update() override;
    Routine hop();

    Ref<GameObject> ball_;
    std::string template_;
    float yaw_ = 0;
};

/// Gives the colour buttons all the height that the two bars leave.
class ColorButtonsLayoutController final : public ui::Element {
public:
    Ref<ui::Rect> topBar;
    Ref<ui::Rect> bottomBar;

private:
    void start() override;
};

/// Turns its rectangle, to show that something is being waited for.
class Spinner final : public ui::Element {
private:
    void update() override;
};

}  // namespace varlo::net
