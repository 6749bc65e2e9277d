/*
 * Turns the pointer's place along the track into a fraction, which the bar clamps and shows
 * through the fill's right anchor.
 */
#include "engine/ui/widgets/slider.h"

namespace varlo::ui {

void Bar::setValue(float fraction) {
    // NaN would pass through a clamp, and can come from 0 divided by a zero width.
    value_ = std::isnan(fraction) ? 0 : clamp01(fraction);
    fill->anchorMax.x = value_;
}

float Slider::value() const {
    return object().require<Bar>().value();
}

void Slider::setValue(float value) {
    object().require<Bar>().setValue(value);
    if (handle) handle->anchorMin.x = handle->anchorMax.x = this->value();
}

void Slider::onDrag(const Pointer& pointer) {
    const Frame frame = rect().frame();
    const float before = value();
    setValue((frame.toLocal(pointer.position).x - frame.box.min.x) / frame.box.size().x);
    if (value() != before && onValueChanged) onValueChanged(value());
}

}  // namespace varlo::ui
