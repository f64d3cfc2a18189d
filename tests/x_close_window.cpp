/*
 * Looks for windows by exact title among the direct children of the display's root and sends each
 * match a WM_DELETE_WINDOW message, over a connection opened and closed within the call.
 */
#include "x_close_window.h"

#include <X11/Xlib.h>

bool CloseWindowNamed(const std::string& title) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return false;
    }
    bool sent = false;
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, root, &root, &parent, &children, &count) != 0) {
        const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
        const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
        for (unsigned i = 0; i < count; ++i) {
            char* name = nullptr;
            if (XFetchName(display, children[i], &name) != 0 && name != nullptr) {
                if (name == title) {
                    XEvent e = {};
                    e.xclient.type = ClientMessage;
                    e.xclient.window = children[i];
                    e.xclient.message_type = protocols;
                    // With format 32 Xlib takes the data as an array of longs, which is why the
                    // atom goes into data.l.
                    e.xclient.format = 32;
                    e.xclient.data.l[0] = static_cast<long>(deleteWindow);
                    e.xclient.data.l[1] = CurrentTime;
                    sent = XSendEvent(display, children[i], False, NoEventMask, &e) != 0;
                }
                XFree(name);
            }
        }
        XFree(children);
    }
    // XSendEvent only puts the request in Xlib's output buffer; the flush writes it out to the
    // server.
    XFlush(display);
    XCloseDisplay(display);
    return sent;
}
