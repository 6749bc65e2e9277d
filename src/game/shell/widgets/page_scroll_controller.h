#pragma once

#include <functional>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/widgets/scroll_view.h"

namespace varlo::ui {
class Image;
}

namespace varlo::shell {

/// A scroll view that comes to rest on whole pages, with a strip of icons that shows and picks the current one.
/// Build it with `builder.scroll<PageScrollController>(name, pageSize, ui::Axis::Horizontal)`.
class PageScrollController final : public ui::ScrollView {
public:
    /// Installs the pages, each anchored at the left of the content. `iconScrollView` is the content of a plain
    /// horizontal `scroll`, and `iconAspects` are the icons' widths over their heights.
    void setCells(std::vector<Ref<GameObject>> pages, std::function<void(int)> onNewPage,
                  std::vector<render::TexturePtr> iconsEnabled, std::vector<render::TexturePtr> iconsDisabled,
                  const std::vector<float>& iconAspects, GameObject& iconScrollView, bool equalWidths);

    void goToPage(int page);
    void onSelectedCellIcon(int index) { goToPage(index); }
    /// The faster `refVel`, the shorter the glide.
    void goToNextPage(float refVel) { turn(1, refVel); }
    void goToPreviousPage(float refVel) { turn(-1, refVel); }
    void returnToCurrentPage();
    void updatePageIcons();

    void reveal(const ui::Rect& target) override;
    void onBeginDrag(const ui::Pointer& pointer) override;
    void onEndDrag(const ui::Pointer& pointer) override;
    bool onWheel(float notches) override;

    std::function<void(int)> newPageCallback;
    Ref<GameObject> pageIconsScrollViewContent;
    std::vector<render::TexturePtr> cellIconsEnabled;
    std::vector<render::TexturePtr> cellIconsDisabled;
    std::vector<Ref<GameObject>> pageIcons;
    std::vector<Ref<GameObject>> cells;
    Vec2 startOffset{0};
    int currentPage = 0;
    float pageSize = 0;
    float baseAnimTime = 500;
    float baseDecelRate = 0;
    float startYPos = 0;

private:
    void awake() override;
    bool hasPage(int page) const { return page >= 0 && page < static_cast<int>(cells.size()); }
    float addPageIcon(int page, const Vec2& slot, float aspect, float offset, bool equalWidths);
    void turn(int by, float refVel);
    void glideTo(int page, float time);
    Routine moveDistanceInTime(float time, float from, float targetOffset);
};

}  // namespace varlo::shell
