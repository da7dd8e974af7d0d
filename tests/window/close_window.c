/* Asks the game's window to close the way a window manager's close button does (WM_DELETE_WINDOW),
   since the bare X server used in CI has no window manager to do it. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Searches the window tree from the root for a title that contains the wanted text, then sends the
   window found a client message. Find tests a window before its children and stops at the first
   match, returning 0 for none. The exit code is 2 when no display opens, 1 when no title matches
   and 0 after sending. */
static Window Find(Display* display, Window window, const char* title) {
    char* name = NULL;
    if (XFetchName(display, window, &name) && name) {
        int match = strstr(name, title) != NULL;
        XFree(name);
        if (match) return window;
    }
    Window root, parent, *children = NULL;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i) found = Find(display, children[i], title);
        /* The child list is the caller's to free, and it is null for a window without children. */
        if (children) XFree(children);
    }
    return found;
}

int main(int argc, char** argv) {
    const char* title = argc > 1 ? argv[1] : "Cindervale";
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "close_window: cannot open the display\n");
        return 2;
    }
    Window window = Find(display, DefaultRootWindow(display), title);
    if (!window) {
        fprintf(stderr, "close_window: no window titled '%s'\n", title);
        return 1;
    }
    XEvent event;
    memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", True);
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    /* With an empty event mask the server delivers the event to the client that created the
       window. */
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
