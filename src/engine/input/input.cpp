/*
 * Collects touch, mouse and key events and turns them into state that stays fixed between two
 * calls of ProcessFrame. InputSource calls queue events, and scripts add one recorded frame of
 * events per call. ProcessFrame first ages the old state, then applies the queue in order, and
 * Input only reads the result. An event that would hide an earlier change to the same finger,
 * button or key waits for the next frame, so that callers polling once per frame miss no press or
 * release. All of it shares one static InputState.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <deque>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/log/debug.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

using Event = GestureScript::Event;
using Kind = GestureScript::Event::Kind;

// A script being played; next is the index of the frame that the coming ProcessFrame will queue.
struct PlayingScript {
    std::vector<std::vector<Event>> frames;
    size_t next = 0;
};

// The Held arrays last until the release, while the Down and Up arrays are true for one frame
// only. Members with pending in their name gather input between frames and are not visible through
// Input.
struct InputState {
    std::vector<Touch> touches;
    std::vector<float> touchChangedAt;  // parallel to touches
    bool touchSupported = true;

    std::array<bool, kMouseButtons> mouseHeld{};
    std::array<bool, kMouseButtons> mouseDown{};
    std::array<bool, kMouseButtons> mouseUp{};
    Vector2 mousePosition;
    Vector2 scrollDelta;
    Vector2 pendingScroll;

    std::array<bool, kKeys> keyHeld{};
    std::array<bool, kKeys> keyDown{};
    std::array<bool, kKeys> keyUp{};
    bool anyKeyDown = false;
    std::string inputString;
    std::string pendingText;

    std::deque<Event> pending;
    std::vector<PlayingScript> scripts;
};

// Created on first use, so it does not depend on the order in which static objects of other files
// are set up.
InputState& State() {
    static InputState state;
    return state;
}

// The static initialiser runs once, so repeated calls add no second callback. Every InputSource
// entry that adds input calls this first; without it nothing would drive ProcessFrame.
void EnsureRegistered() {
    static const bool registered = [] {
        // Before every other input-phase callback (the UI routes pointers after this).
        Application::AddFrameCallback(
            FramePhase::Input, [] { InputSource::ProcessFrame(); }, -1000);
        Application::AddResetListener([] { InputSource::Clear(); });
        return true;
    }();
    (void)registered;
}

// Turns codes outside the key arrays into -1, which the readers report as not pressed and Apply
// drops.
int KeyIndex(int code) {
    return code >= 0 && code < kKeys ? code : -1;
}

int FindTouch(const InputState& s, int fingerId) {
    for (size_t i = 0; i < s.touches.size(); ++i) {
        if (s.touches[i].fingerId == fingerId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Queue(Event e) {
    EnsureRegistered();
    State().pending.push_back(e);
}

// Applies one event; false when the event must wait for the next frame.
bool Apply(InputState& s, const Event& e, float now) {
    switch (e.kind) {
        case Kind::TouchDown: {
            if (int i = FindTouch(s, e.id); i >= 0) {
                TouchPhase p = s.touches[static_cast<size_t>(i)].phase;
                if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
                    return false;  // the previous contact of this finger ends first
                }
                return Apply(s, {Kind::TouchMove, e.id, e.position}, now);  // a repeated press moves
            }
            // A new contact starts with its raw and current positions equal; rawPosition is not
            // changed by later moves.
            Touch t;
            t.fingerId = e.id;
            t.position = e.position;
            t.rawPosition = e.position;
            t.time = now;
            t.phase = TouchPhase::Began;
            s.touches.push_back(t);
            s.touchChangedAt.push_back(now);
            return true;
        }
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel: {
            int i = FindTouch(s, e.id);
            if (i < 0) {
                return true;  // no such finger: dropped
            }
            Touch& t = s.touches[static_cast<size_t>(i)];
            // A finger that began this frame must be seen as Began before it changes. Down and Up
            // queued together thus give Began in this frame and Ended in the next.
            if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
                t.phase == TouchPhase::Canceled) {
                return false;
            }
            // Moves within one frame add up: from x 10 to 14 and then 20 leaves a delta of 10. A
            // cancel carries no real position, so it must not move the finger.
            if (e.kind != Kind::TouchCancel && e.position != t.position) {
                t.deltaPosition += e.position - t.position;
                t.position = e.position;
                t.phase = TouchPhase::Moved;
            }
            // Runs after the move step, so a release at a new position keeps its last delta but
            // reports Ended, not Moved.
            if (e.kind == Kind::TouchUp) {
                t.phase = TouchPhase::Ended;
            } else if (e.kind == Kind::TouchCancel) {
                t.phase = TouchPhase::Canceled;
            }
            return true;
        }
        case Kind::MouseMove:
            s.mousePosition = e.position;
            return true;
        case Kind::MouseDown:
        case Kind::MouseUp: {
            // Unknown buttons return true to be dropped; false would put them back in the queue on
            // every frame.
            if (e.id < 0 || e.id >= kMouseButtons) {
                return true;
            }
            size_t b = static_cast<size_t>(e.id);
            // One change per button and frame. A second one would show press and release together
            // and lose their order.
            if (s.mouseDown[b] || s.mouseUp[b]) {
                return false;
            }
            bool down = e.kind == Kind::MouseDown;
            // A repeated press or release sets no Down or Up flag, so a key or button reports each
            // change once.
            if (s.mouseHeld[b] == down) {
                return true;  // already in that state
            }
            s.mouseHeld[b] = down;
            (down ? s.mouseDown : s.mouseUp)[b] = true;
            return true;
        }
        case Kind::KeyDown:
        case Kind::KeyUp: {
            int k = KeyIndex(e.id);
            if (k < 0) {
                return true;
            }
            size_t i = static_cast<size_t>(k);
            if (s.keyDown[i] || s.keyUp[i]) {
                return false;
            }
            bool down = e.kind == Kind::KeyDown;
            if (s.keyHeld[i] == down) {
                return true;
            }
            s.keyHeld[i] = down;
            (down ? s.keyDown : s.keyUp)[i] = true;
            // Only presses count here; a release leaves the flag as it was.
            s.anyKeyDown = s.anyKeyDown || down;
            return true;
        }
    }
    return true;
}

// Events that wait hold back every later event for the same finger, button or key, so the
// order per target is kept.
long TargetOf(const Event& e) {
    // The offsets keep the kinds apart: finger 2 gives 1000002, mouse button 1 gives 2000001.
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            return 1000000L + e.id;
        case Kind::MouseDown:
        case Kind::MouseUp:
            return 2000000L + e.id;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return 3000000L + e.id;
        case Kind::MouseMove:
            // Zero means no target: mouse moves are never held back and hold back nothing.
            return 0;
    }
    return 0;
}

}  // namespace

// Screen -------------------------------------------------------------------------------------

namespace {
int screenWidth = 1280;
int screenHeight = 720;
float screenDpi = 96.0f;
}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}
float Screen::dpi() {
    return screenDpi;
}
void Screen::SetResolution(int width, int height) {
    // A refused size is logged and the previous resolution stays.
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen.SetResolution: invalid size " + std::to_string(width) + "x" +
                        std::to_string(height));
        return;
    }
    screenWidth = width;
    screenHeight = height;
}

// Input --------------------------------------------------------------------------------------

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

// A bad index is logged and answered with a default Touch, so check touchCount first to tell the
// two apart.
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        Debug::LogError("Index out of bounds.");
        return Touch{};
    }
    return t[static_cast<size_t>(index)];
}

// The reference shows live state: the next ProcessFrame changes the contents, so copy what must
// outlast the frame.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}
bool Input::touchSupported() {
    return State().touchSupported;
}

bool Input::GetMouseButtonDown(int button) {
    // The range test comes first and stops the evaluation, so a bad button never indexes the
    // array.
    return button >= 0 && button < kMouseButtons && State().mouseDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButton(int button) {
    return button >= 0 && button < kMouseButtons && State().mouseHeld[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < kMouseButtons && State().mouseUp[static_cast<size_t>(button)];
}
Vector3 Input::mousePosition() {
    return Vector3(State().mousePosition);
}
Vector2 Input::mouseScrollDelta() {
    return State().scrollDelta;
}

bool Input::GetKeyDown(KeyCode key) {
    int k = KeyIndex(static_cast<int>(key));
    return k >= 0 && State().keyDown[static_cast<size_t>(k)];
}
bool Input::GetKey(KeyCode key) {
    int k = KeyIndex(static_cast<int>(key));
    return k >= 0 && State().keyHeld[static_cast<size_t>(k)];
}
bool Input::GetKeyUp(KeyCode key) {
    int k = KeyIndex(static_cast<int>(key));
    return k >= 0 && State().keyUp[static_cast<size_t>(k)];
}
bool Input::anyKeyDown() {
    const auto& s = State();
    // Mouse presses count as keys here, though they are not part of the stored flag.
    return s.anyKeyDown || std::any_of(s.mouseDown.begin(), s.mouseDown.end(), [](bool b) { return b; });
}
const std::string& Input::inputString() {
    return State().inputString;
}

// InputSource --------------------------------------------------------------------------------

void InputSource::TouchDown(int fingerId, Vector2 position) {
    Queue({Kind::TouchDown, fingerId, position});
}
void InputSource::TouchMove(int fingerId, Vector2 position) {
    Queue({Kind::TouchMove, fingerId, position});
}
void InputSource::TouchUp(int fingerId, Vector2 position) {
    Queue({Kind::TouchUp, fingerId, position});
}
void InputSource::TouchCancel(int fingerId) {
    Queue({Kind::TouchCancel, fingerId, {}});
}
void InputSource::MouseMove(Vector2 position) {
    Queue({Kind::MouseMove, 0, position});
}
void InputSource::MouseButtonDown(int button) {
    Queue({Kind::MouseDown, button, {}});
}
void InputSource::MouseButtonUp(int button) {
    Queue({Kind::MouseUp, button, {}});
}
void InputSource::MouseScroll(Vector2 delta) {
    EnsureRegistered();
    // Scrolls sum up instead of being queued, so two in one frame appear as a single delta.
    State().pendingScroll += delta;
}
void InputSource::KeyDown(KeyCode key) {
    Queue({Kind::KeyDown, static_cast<int>(key), {}});
}
void InputSource::KeyUp(KeyCode key) {
    Queue({Kind::KeyUp, static_cast<int>(key), {}});
}
void InputSource::TypeText(std::string text) {
    EnsureRegistered();
    // Text is joined in call order and appears whole in the next frame's inputString, separate
    // from KeyDown events.
    State().pendingText += text;
}

// The playing script holds its own list of frames. Several scripts can run at once, each advancing
// one frame per ProcessFrame.
void InputSource::Play(const GestureScript& script) {
    EnsureRegistered();
    State().scripts.push_back({script.frames(), 0});
}

// Turns false as soon as the last scripted frame is queued, when deferred events from it may still
// be waiting.
bool InputSource::IsPlaying() {
    return !State().scripts.empty();
}

// Drops queued events and running scripts along with the visible state. Only touchSupported
// survives, as it is a setting and not input.
void InputSource::Clear() {
    InputState& s = State();
    bool supported = s.touchSupported;
    s = InputState{};
    s.touchSupported = supported;
}

// The order matters: last frame's changes are cleared before events apply, because Apply takes a
// leftover Began or Down flag as a reason to defer.
void InputSource::ProcessFrame() {
    InputState& s = State();
    const float now = Time::unscaledTime();

    // Fingers that ended last frame are gone; the rest hold still until told otherwise.
    for (size_t i = s.touches.size(); i-- > 0;) {
        TouchPhase p = s.touches[i].phase;
        if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
            s.touches.erase(s.touches.begin() + static_cast<long>(i));
            s.touchChangedAt.erase(s.touchChangedAt.begin() + static_cast<long>(i));
        } else {
            s.touches[i].phase = TouchPhase::Stationary;
            s.touches[i].deltaPosition = Vector2::zero;
        }
    }
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    s.anyKeyDown = false;
    // Pending scroll and text become visible for exactly one frame, then start again from nothing.
    s.scrollDelta = s.pendingScroll;
    s.pendingScroll = Vector2::zero;
    s.inputString = std::move(s.pendingText);
    // A moved-from string has unspecified contents, so it is cleared explicitly.
    s.pendingText.clear();

    for (auto& script : s.scripts) {
        if (script.next < script.frames.size()) {
            for (const Event& e : script.frames[script.next]) {
                // Scripted events go behind those already waiting, so a deferred event still comes
                // before newer ones.
                s.pending.push_back(e);
            }
            ++script.next;
        }
    }
    s.scripts.erase(std::remove_if(s.scripts.begin(), s.scripts.end(),
                                   [](const PlayingScript& p) { return p.next >= p.frames.size(); }),
                    s.scripts.end());

    std::deque<Event> deferred;
    // Targets with an event deferred in this pass; a short list is enough, as it is rebuilt every
    // frame.
    std::vector<long> held;
    while (!s.pending.empty()) {
        Event e = s.pending.front();
        s.pending.pop_front();
        long target = TargetOf(e);
        bool blocked = target != 0 && std::find(held.begin(), held.end(), target) != held.end();
        // A blocked event is not even tried. With Down, Up, Down for one finger, the first Down
        // applies, the Up waits and the second Down waits behind it.
        if (blocked || !Apply(s, e, now)) {
            deferred.push_back(e);
            if (target != 0 && !blocked) {
                held.push_back(target);
            }
        }
    }
    // The waiting events keep their relative order and are tried first next frame.
    s.pending = std::move(deferred);

    for (size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        if (t.phase != TouchPhase::Stationary) {
            // Time since this finger last changed: a change at 2.0 s followed by a move at 2.5 s
            // gives 0.5. A finger holding still keeps its earlier deltaTime, and touchChangedAt is
            // not advanced.
            t.deltaTime = t.phase == TouchPhase::Began ? 0.0f : now - s.touchChangedAt[i];
            s.touchChangedAt[i] = now;
        }
        t.time = now;
    }
}

// GestureScript ------------------------------------------------------------------------------

GestureScript& GestureScript::Add(Event e) {
    // Events join the frame currently being written, so frames_ must hold at least one.
    frames_.back().push_back(e);
    return *this;
}
GestureScript& GestureScript::Down(int fingerId, Vector2 position) {
    return Add({Kind::TouchDown, fingerId, position});
}
GestureScript& GestureScript::Move(int fingerId, Vector2 position) {
    return Add({Kind::TouchMove, fingerId, position});
}
GestureScript& GestureScript::Up(int fingerId, Vector2 position) {
    return Add({Kind::TouchUp, fingerId, position});
}
GestureScript& GestureScript::Cancel(int fingerId) {
    return Add({Kind::TouchCancel, fingerId, {}});
}
GestureScript& GestureScript::MouseMove(Vector2 position) {
    return Add({Kind::MouseMove, 0, position});
}
GestureScript& GestureScript::MouseDown(int button, Vector2 position) {
    // The move is queued first so that the pointer is already in place when the button changes.
    Add({Kind::MouseMove, 0, position});
    return Add({Kind::MouseDown, button, position});
}
GestureScript& GestureScript::MouseUp(int button, Vector2 position) {
    Add({Kind::MouseMove, 0, position});
    return Add({Kind::MouseUp, button, position});
}
GestureScript& GestureScript::Key(KeyCode key) {
    // Both events share a script frame, but Apply lets only one change per key through, so the
    // release shows one frame later.
    Add({Kind::KeyDown, static_cast<int>(key), {}});
    return Add({Kind::KeyUp, static_cast<int>(key), {}});
}
GestureScript& GestureScript::Frame() {
    frames_.emplace_back();
    return *this;
}
// Zero or a negative count adds nothing.
GestureScript& GestureScript::Wait(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
    return *this;
}

GestureScript GestureScript::Swipe(Vector2 from, Vector2 to, int moveFrames, int fingerId) {
    GestureScript s;
    s.Down(fingerId, from);
    // At least one move frame is made, which also rules out a division by zero below.
    int steps = std::max(moveFrames, 1);
    for (int i = 1; i <= steps; ++i) {
        // With 4 steps from x 0 to 100 the moves reach 25, 50, 75 and 100. The last factor is
        // exactly 1, so the finger arrives before the release.
        s.Frame().Move(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    s.Frame().Up(fingerId, to);
    return s;
}

GestureScript GestureScript::Tap(Vector2 position, int fingerId) {
    GestureScript s;
    // Up is placed in its own frame, so press and release are seen in consecutive frames without
    // relying on deferral.
    s.Down(fingerId, position).Frame().Up(fingerId, position);
    return s;
}

}  // namespace engine
