// A drag source for the journeys: a small window that, when pressed, drags the text given on its
// command line to wherever the pointer is released, over the X drag-and-drop protocol. A text of
// file URIs, each ended by CR LF, is offered as a list of files (text/uri-list), as a file
// manager offers files; any other text is offered as plain text. It ends after one drag.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cstring>

namespace {
const char* dragged = "";
bool finished = false;  // the target has taken the data, or refused it

// FLTK offers a file list but answers only requests for text: the list is answered here.
int answerFileListRequest(void* event, void*) {
    const auto* x = static_cast<XEvent*>(event);
    if (x->type == ClientMessage &&
        x->xclient.message_type == XInternAtom(fl_display, "XdndFinished", False)) {
        finished = true;
        return 0;
    }
    if (x->type != SelectionRequest ||
        x->xselectionrequest.target != XInternAtom(fl_display, "text/uri-list", False)) {
        return 0;
    }
    const XSelectionRequestEvent& request = x->xselectionrequest;
    XChangeProperty(fl_display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(dragged),
                    static_cast<int>(std::strlen(dragged)));
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = request.property;
    reply.xselection.time = request.time;
    XSendEvent(fl_display, request.requestor, False, 0, &reply);
    return 1;
}

class DragArea : public Fl_Box {
  public:
    DragArea(int w, int h, const char* text) : Fl_Box(0, 0, w, h, "drag me"), text_(text) {}

    int handle(int event) override {
        if (event == FL_PUSH) {
            return 1;  // the drag starts once the pressed pointer moves
        }
        if (event != FL_DRAG) {
            return Fl_Box::handle(event);
        }
        Fl::copy(text_, static_cast<int>(std::strlen(text_)), 0);
        Fl::dnd();
        // The target fetches the data after the drop: serve it until the target is done.
        for (int wait = 0; wait < 100 && !finished; ++wait) {
            Fl::wait(0.02);
        }
        window()->hide();
        return 1;
    }

  private:
    const char* text_;
};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    dragged = argv[1];
    Fl_Window window(120, 60, "drag source");
    DragArea area(120, 60, argv[1]);
    window.end();
    window.show();
    Fl::add_system_handler(answerFileListRequest, nullptr);
    return Fl::run();
}
