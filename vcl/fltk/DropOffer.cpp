// Watches the drag-and-drop handshake so that a file manager's drop arrives as its file list.
#include "DropOffer.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

namespace {
bool offersFiles = false;

Atom atom(const char* name) {
    return XInternAtom(fl_display, name, False);
}

bool listsType(const Atom* types, unsigned long count, Atom wanted) {
    for (unsigned long i = 0; i < count; ++i) {
        if (types[i] == wanted) {
            return true;
        }
    }
    return false;
}

// The types of an entering drag: three in the message, or more in the source's type list.
bool offersType(const XClientMessageEvent& enter, Atom wanted) {
    if (!(enter.data.l[1] & 1)) {
        const Atom inMessage[] = {Atom(enter.data.l[2]), Atom(enter.data.l[3]),
                                  Atom(enter.data.l[4])};
        return listsType(inMessage, 3, wanted);
    }
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* types = nullptr;
    XGetWindowProperty(fl_display, Window(enter.data.l[0]), atom("XdndTypeList"), 0, 0x8000000L,
                       False, XA_ATOM, &actual, &format, &count, &remaining, &types);
    const bool found = types && actual == XA_ATOM && format == 32 &&
                       listsType(reinterpret_cast<Atom*>(types), count, wanted);
    if (types) {
        XFree(types);
    }
    return found;
}

// The toolkit asks a drag for text whenever text is offered, and a file manager's text is not
// its file list: a drag that offers the list is shown to the toolkit as offering only the list.
int watchEnter(void* event, void*) {
    auto* x = static_cast<XEvent*>(event);
    if (x->type != ClientMessage || x->xclient.message_type != atom("XdndEnter")) {
        return 0;
    }
    const Atom uriList = atom("text/uri-list");
    offersFiles = offersType(x->xclient, uriList);
    if (offersFiles) {
        x->xclient.data.l[1] &= ~1L;
        x->xclient.data.l[2] = long(uriList);
        x->xclient.data.l[3] = x->xclient.data.l[4] = None;
    }
    return 0;  // the toolkit goes on to handle the message itself
}
}  // namespace

void watchDropOffers() {
    Fl::add_system_handler(watchEnter, nullptr);
}

bool dropOffersFiles() {
    return offersFiles;
}
