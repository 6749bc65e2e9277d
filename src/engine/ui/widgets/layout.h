#pragma once

#include "engine/ui/element.h"

namespace varlo::ui {

enum class Flow { Row, Column, Grid };

/// Keeps its object's active children in a row, a column or a grid as they come and go. Each keeps its own size; one
/// that stretches across a row or column goes on doing so.
class Layout final : public Element {
public:
    Flow flow = Flow::Column;
    float spacing = 0;
    /// Before the first child and after the last.
    float padding = 0;
    /// Of a grid, which fills row by row from the top, in cells of its first child's size.
    int columns = 1;
    /// Where the children sit along the flow when there is room to spare: 0 at its start, 1 at its end.
    float gravity = 0.5f;
    /// Makes its own rectangle as long as the children need, as a scroll view's content must be.
    bool fitsChildren = false;

    /// It does this by itself before it is drawn or touched; call it to read the result sooner.
    void arrange();

private:
    void start() override { arrange(); }
    void lateUpdate() override { arrange(); }
};

/// Grows its object into place each time it is shown.
class PopIn final : public Element {
private:
    void onEnable() override;
};

}  // namespace varlo::ui
