/*
 * Paints a picture or a plain shape in layers: the shadow first, then the face, then the rim over
 * both. Setting a picture or a texture, even null, switches the image to pictures for good. From
 * then on a missing texture leaves the face out, while shadow and rim are still painted.
 */
#include "engine/ui/widgets/image.h"

#include "engine/core/log.h"
#include "engine/render/pictures.h"
#include "engine/ui/paint/painter.h"

namespace varlo::ui {
namespace {

void paintSliced(Painter& painter, const render::TexturePtr& texture, float border, Color color) {
    const Box box = painter.box();
    // Opposite borders may meet but not overlap: a border of 20 in a box 30 wide becomes 15.
    const Vec2 edge = glm::min(Vec2{border}, box.size() * 0.5f);
    const Vec2 uvEdge = border / texture->size();
    const Vec2 cuts[] = {box.min, box.min + edge, box.max - edge, box.max};
    // v falls from 1 at the bottom to 0 at the top, against the box's y.
    const Vec2 uvs[] = {{0, 1}, {uvEdge.x, 1 - uvEdge.y}, {1 - uvEdge.x, uvEdge.y}, {1, 0}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.quad(cell(cuts), {texture, cell(uvs)}, color);
        }
    }
}

Box fitted(const Vec2& picture, const Box& room, Fit fit) {
    if (fit == Fit::Stretch) return room;
    const Vec2 ratio = room.size() / picture;
    // A picture of 200 by 100 in a room of 100 by 100 has ratios 0.5 and 1. Contain makes it 100
    // by 50, and Cover 200 by 100.
    const Vec2 half = picture * 0.5f * (fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y));
    return {room.centre() - half, room.centre() + half};
}

}  // namespace

void Image::setPicture(std::string_view name) {
    setTexture(name.empty() ? nullptr : context().shared<render::Pictures>().find(name));
    // Must follow setTexture, which clears the name.
    pictureName_ = name;
    if (!texture_ && !name.empty()) log().warning("There is no picture \"{}\"", name);
}

void Image::setTexture(render::TexturePtr texture) {
    texture_ = std::move(texture);
    pictureName_.clear();
    isPicture_ = true;
}

void Image::paint(Painter& painter) {
    const Shape whole{painter.box(), cornerRadius, fillAmount};
    if (shadow > 0 && !painter.sunk()) painter.shadow(whole, shadow);
    if (isPicture_) {
        paintPicture(painter);
    } else {
        paintShape(painter);
    }
    if (borderWidth > 0) painter.rim(whole, borderWidth, borderColor);
}

void Image::paintPicture(Painter& painter) const {
    if (!texture_ || painter.box().empty()) return;
    if (sliceBorder > 0) return paintSliced(painter, texture_, sliceBorder, color);
    const Box placed = fitted(texture_->size(), painter.box(), fit);
    const Sprite sprite = painter.atlas().picture(texture_, placed.size().x * painter.pixelsPerUnit());
    // The shape is limited to the box while the placed box goes along whole, so Cover crops the
    // picture instead of squeezing it.
    painter.picture({placed.within(painter.box()), cornerRadius, fillAmount}, sprite, placed, color);
}

void Image::paintShape(Painter& painter) const {
    constexpr float kLipShade = 0.74f;
    Shape face{painter.box(), cornerRadius, fillAmount};
    if (lip > 0) {
        Shape base = face;
        // The base's lower edge rises by no more than the lip, so it cannot pass the face's.
        if (painter.sunk()) base.box.min.y += std::min(lip, Painter::kSink);
        // The face hides the rest.
        base.box.max.y = std::min(base.box.max.y - lip / 2, base.box.min.y + lip + 2 * cornerRadius);
        painter.fill(base, color.shaded(kLipShade));
        face.box.min.y += lip;
    }
    painter.fill(face, lerp(color, kWhite.withAlpha(color.a), sheen), color);
}

}  // namespace varlo::ui
