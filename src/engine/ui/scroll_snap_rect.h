#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class ScrollRect;
class Image;

// A paging scroll view: one page per child of the scroll view's content, laid out in a row (or
// column) the size of the view. A release snaps to the nearest page, a fast short swipe to the
// next or previous one; ShowNextPage glides to a page. Optional page icons mark the page
// nearest the view.
class ScrollSnapRect : public Behaviour,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
public:
    int startingPage = 0;
    float fastSwipeThresholdTime = 0.3f;
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.0f;
    Ref<GameObject> prevButton;
    Ref<GameObject> nextButton;
    // Sprite names of the page icons.
    std::string unselectedPage;
    std::string selectedPage;
    Ref<Transform> pageSelectionIcons;

    void Start() override;
    void Update() override;
    void OnCloned(const CloneMap& map) override;

    void SetPage(int page);
    void ShowNextPage(int page);
    void NextScreen() { ShowNextPage(currentPage_ + 1); }
    void PreviousScreen() { ShowNextPage(currentPage_ - 1); }
    int GetCurrentPage() const { return currentPage_; }
    int GetTotalPageCount() const { return pageCount_; }
    bool isGliding() const { return lerp_; }
    const std::vector<Vector2>& pagePositions() const { return pagePositions_; }

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

private:
    void SetPagePositions();
    void InitPageSelection();
    void SetPageSelection(int page);
    int GetNearestPage() const;

    int fastSwipeThresholdMaxLimit_ = 0;
    Ref<ScrollRect> scrollRect_;
    Ref<RectTransform> scrollRectRect_;
    Ref<RectTransform> container_;
    bool horizontal_ = true;
    int pageCount_ = 0;
    int currentPage_ = 0;
    bool lerp_ = false;
    Vector2 lerpTo_;
    std::vector<Vector2> pagePositions_;
    bool dragging_ = false;
    float timeStamp_ = 0.0f;
    Vector2 startPosition_;
    bool showPageSelection_ = false;
    int previousPageSelectionIndex_ = -1;
    std::vector<Ref<Image>> pageSelectionImages_;
};

}  // namespace engine::ui
