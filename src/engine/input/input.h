#pragma once

#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class GestureScript;

// What the player did this frame, as the game reads it. The state changes only in the frame's
// input phase, from the events fed to InputSource since the previous frame, so every read
// within one frame agrees. Positions are screen pixels, origin at the lower left.
class Input {
public:
    static int touchCount();
    // Null-safe: an out-of-range index logs and gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported();

    // Buttons: 0 left, 1 right, 2 middle.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKeyDown();
    // Characters typed this frame.
    static const std::string& inputString();
};

// The one entrance for raw input: tests and the window backend feed events here, and the
// frame's input phase turns them into the state Input reports. Events of one finger (or
// button, or key) are applied at most one phase change per frame: a press and a release fed
// in the same frame are seen as Began in one frame and Ended in the next, so no phase is lost.
class InputSource {
public:
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);

    static void MouseMove(Vector2 position);
    static void MouseButtonDown(int button);
    static void MouseButtonUp(int button);
    static void MouseScroll(Vector2 delta);

    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void TypeText(std::string text);

    // Plays a scripted sequence: its first frame is applied in the next input phase.
    // Several scripts may play at once.
    static void Play(const GestureScript& script);
    static bool IsPlaying();
    // Drops every queued event and script, and lets go of every finger, button and key.
    static void Clear();

    // Applies the queued events; called once per frame by the input phase (exposed for tests
    // and tools that drive input without an Application).
    static void ProcessFrame();
};

// A frame-by-frame sequence of raw input events. Each Frame() call closes the current frame;
// events added afterwards belong to the next one.
//
//   GestureScript s;
//   s.Down(0, {100, 100}).Frame().Move(0, {150, 100}).Frame().Up(0, {200, 100});
//   InputSource::Play(s);
class GestureScript {
public:
    GestureScript& Down(int fingerId, Vector2 position);
    GestureScript& Move(int fingerId, Vector2 position);
    GestureScript& Up(int fingerId, Vector2 position);
    GestureScript& Cancel(int fingerId);
    GestureScript& MouseMove(Vector2 position);
    GestureScript& MouseDown(int button, Vector2 position);
    GestureScript& MouseUp(int button, Vector2 position);
    GestureScript& Key(KeyCode key);  // down in this frame, up in the next
    GestureScript& Frame();
    // `count` frames without events (a finger held still).
    GestureScript& Wait(int count);

    // A finger down at `from`, moving in `moveFrames` equal steps to `to`, then up there.
    static GestureScript Swipe(Vector2 from, Vector2 to, int moveFrames, int fingerId = 0);
    static GestureScript Tap(Vector2 position, int fingerId = 0);

    struct Event {
        enum class Kind {
            TouchDown,
            TouchMove,
            TouchUp,
            TouchCancel,
            MouseMove,
            MouseDown,
            MouseUp,
            KeyDown,
            KeyUp
        };
        Kind kind = Kind::TouchDown;
        int id = 0;  // finger, button or key code
        Vector2 position;
    };
    // Frames in order; the last one may still be open.
    const std::vector<std::vector<Event>>& frames() const { return frames_; }

private:
    GestureScript& Add(Event e);
    std::vector<std::vector<Event>> frames_{1};
};

}  // namespace engine
