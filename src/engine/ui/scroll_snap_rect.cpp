#include "engine/ui/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ui {

void ScrollSnapRect::Start() {
    scrollRect_ = GetComponent<ScrollRect>();
    scrollRectRect_ = RectTransform::Of(transform());
    ScrollRect* scroll = scrollRect_.Get();
    container_ = scroll ? scroll->content() : nullptr;
    RectTransform* container = container_.Get();
    pageCount_ = container ? container->transform()->childCount() : 0;
    if (!scroll || scroll->horizontal == scroll->vertical) {
        Debug::LogWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        horizontal_ = true;
    } else {
        horizontal_ = scroll->horizontal;
    }
    lerp_ = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    SetPageSelection(startingPage);
    Ref<ScrollSnapRect> self(this);
    if (GameObject* next = nextButton.Get()) {
        if (Button* b = next->GetComponent<Button>()) {
            b->onClick.AddListener([self] {
                if (ScrollSnapRect* s = self.Get()) {
                    s->NextScreen();
                }
            });
        }
    }
    if (GameObject* prev = prevButton.Get()) {
        if (Button* b = prev->GetComponent<Button>()) {
            b->onClick.AddListener([self] {
                if (ScrollSnapRect* s = self.Get()) {
                    s->PreviousScreen();
                }
            });
        }
    }
}

void ScrollSnapRect::SetPagePositions() {
    RectTransform* view = scrollRectRect_.Get();
    RectTransform* container = container_.Get();
    pagePositions_.clear();
    if (!view || !container) {
        return;
    }
    Vector2 viewSize = view->rect().size();
    // Whole numbers throughout, as the page grid is meant to land on pixels.
    int s = static_cast<int>(horizontal_ ? viewSize.x : viewSize.y);
    int h = s / 2;
    int containerSize = s * pageCount_;
    fastSwipeThresholdMaxLimit_ = s;
    Vector2 size = horizontal_ ? Vector2(static_cast<float>(containerSize), 0.0f)
                               : Vector2(0.0f, static_cast<float>(containerSize));
    container->SetSizeDelta(size);
    int half = containerSize / 2;
    container->SetAnchoredPosition(horizontal_ ? Vector2(static_cast<float>(half), 0.0f)
                                               : Vector2(0.0f, static_cast<float>(half)));
    for (int i = 0; i < pageCount_; ++i) {
        RectTransform* child = RectTransform::Of(container->transform()->GetChild(i));
        int coordinate = horizontal_ ? h - half + i * s : half - h - i * s;
        Vector2 position = horizontal_ ? Vector2(static_cast<float>(coordinate), 0.0f)
                                       : Vector2(0.0f, static_cast<float>(coordinate));
        if (child) {
            child->SetAnchoredPosition(position);
        }
        pagePositions_.push_back(-position);
    }
}

void ScrollSnapRect::SetPage(int page) {
    if (pageCount_ <= 0) {
        return;
    }
    page = std::clamp(page, 0, pageCount_ - 1);
    if (RectTransform* container = container_.Get()) {
        container->SetAnchoredPosition(pagePositions_[static_cast<size_t>(page)]);
    }
    currentPage_ = page;
}

void ScrollSnapRect::ShowNextPage(int page) {
    if (pageCount_ <= 0) {
        return;
    }
    page = std::clamp(page, 0, pageCount_ - 1);
    currentPage_ = page;
    lerpTo_ = pagePositions_[static_cast<size_t>(page)];
    lerp_ = true;
}

void ScrollSnapRect::InitPageSelection() {
    showPageSelection_ = !unselectedPage.empty() && !selectedPage.empty();
    pageSelectionImages_.clear();
    previousPageSelectionIndex_ = -1;
    if (!showPageSelection_) {
        return;
    }
    Transform* icons = pageSelectionIcons.Get();
    if (!icons || icons->childCount() != pageCount_) {
        Debug::LogWarning("Different count of pages and selection icons - will not show page selection");
        showPageSelection_ = false;
        return;
    }
    for (int i = 0; i < icons->childCount(); ++i) {
        Image* image = icons->GetChild(i)->gameObject()->GetComponent<Image>();
        if (!image) {
            Debug::LogError("Page selection icon at position " + std::to_string(i) +
                            " is missing Image component");
        }
        pageSelectionImages_.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(int page) {
    if (!showPageSelection_ || previousPageSelectionIndex_ == page || page < 0 ||
        page >= static_cast<int>(pageSelectionImages_.size())) {
        return;
    }
    if (previousPageSelectionIndex_ >= 0) {
        if (Image* old = pageSelectionImages_[static_cast<size_t>(previousPageSelectionIndex_)].Get()) {
            old->SetSprite(unselectedPage);
        }
    }
    if (Image* now = pageSelectionImages_[static_cast<size_t>(page)].Get()) {
        now->SetSprite(selectedPage);
    }
    previousPageSelectionIndex_ = page;
}

int ScrollSnapRect::GetNearestPage() const {
    RectTransform* container = container_.Get();
    if (!container || pagePositions_.empty()) {
        return 0;
    }
    Vector2 current = container->anchoredPosition();
    float best = 1e30f;
    int nearest = 0;
    for (size_t i = 0; i < pagePositions_.size(); ++i) {
        float d = (pagePositions_[i] - current).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::Update() {
    if (!lerp_) {
        return;
    }
    RectTransform* container = container_.Get();
    if (!container) {
        lerp_ = false;
        return;
    }
    float t = std::min(decelerationRate * Time::deltaTime(), 1.0f);
    Vector2 next = Vector2::Lerp(container->anchoredPosition(), lerpTo_, t);
    container->SetAnchoredPosition(next);
    if ((next - lerpTo_).sqrMagnitude() < 0.25f) {
        container->SetAnchoredPosition(lerpTo_);
        lerp_ = false;
        if (ScrollRect* scroll = scrollRect_.Get()) {
            scroll->SetVelocity(Vector2::zero);
        }
    }
    if (showPageSelection_) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnBeginDrag(PointerEventData&) {
    lerp_ = false;
    dragging_ = false;
}

void ScrollSnapRect::OnDrag(PointerEventData&) {
    RectTransform* container = container_.Get();
    if (!dragging_) {
        dragging_ = true;
        timeStamp_ = Time::unscaledTime();
        startPosition_ = container ? container->anchoredPosition() : Vector2::zero;
    } else if (showPageSelection_) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag(PointerEventData&) {
    RectTransform* container = container_.Get();
    Vector2 current = container ? container->anchoredPosition() : Vector2::zero;
    float d = horizontal_ ? startPosition_.x - current.x : current.y - startPosition_.y;
    float elapsed = Time::unscaledTime() - timeStamp_;
    float distance = std::fabs(d);
    if (elapsed < fastSwipeThresholdTime && distance > static_cast<float>(fastSwipeThresholdDistance) &&
        distance < static_cast<float>(fastSwipeThresholdMaxLimit_)) {
        if (d > 0.0f) {
            NextScreen();
        } else {
            PreviousScreen();
        }
    } else {
        ShowNextPage(GetNearestPage());
    }
    dragging_ = false;
}

void ScrollSnapRect::OnCloned(const CloneMap& map) {
    prevButton.Remap(map);
    nextButton.Remap(map);
    pageSelectionIcons.Remap(map);
    scrollRect_ = nullptr;
    scrollRectRect_ = nullptr;
    container_ = nullptr;
    pageSelectionImages_.clear();
}

}  // namespace engine::ui
