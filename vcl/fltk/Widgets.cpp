// Creates the toolkit widgets for a form's rows and reads and writes their state.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Tabs.H>
#include <FL/fl_draw.H>

#include <climits>
#include <memory>

#include "Backend.h"
#include "ClippedCheckButton.h"
#include "ClippedRadioButton.h"
#include "DropDownList.h"
#include "Fonts.h"
#include "GroupFrame.h"
#include "HintText.h"
#include "KeyHook.h"
#include "LabelText.h"
#include "Native.h"
#include "PageTabs.h"
#include "PlainLabel.h"
#include "Scale.h"
#include "SingleLineInput.h"

namespace {
constexpr int kTabRowHeight = 20;  // the page control's row of tabs
constexpr int kPageInsetLeft = 4;  // a page's client area inside its page control
constexpr int kPageInsetTop = 24;

void clicked(Fl_Widget*, void* data) {
    auto* native = static_cast<NativeControl*>(data);
    if (native->onClick) {
        native->onClick();
    }
}

// The main window closes through its close button only, never on Escape; its form may keep the
// request for later.
void closeWindow(Fl_Widget* widget, void* data) {
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
        return;
    }
    auto tracker = std::make_shared<Fl_Widget_Tracker>(widget);
    const auto closeLater = [tracker] {
        if (!tracker->deleted()) {
            tracker->widget()->hide();
        }
    };
    const auto* window = static_cast<NativeControl*>(data);
    if (!window->onCloseRequest || window->onCloseRequest(closeLater)) {
        widget->hide();
    }
}

Fl_Widget* makeWidget(ControlKind kind, int x, int y, int w, int h) {
    switch (kind) {
        case ControlKind::PageControl:
            return new PageTabs(x, y, w, h);
        case ControlKind::TabSheet:
            return new Fl_Group(x, y, w, h);
        case ControlKind::GroupBox:
            return new GroupFrame(x, y, w, h);
        case ControlKind::Label:
            return new PlainLabel(x, y, w, h);
        case ControlKind::Edit:
            return new SingleLineInput(x, y, w, h);
        case ControlKind::CheckBox:
            return new ClippedCheckButton(x, y, w, h);
        case ControlKind::Button:
            return new Fl_Button(x, y, w, h);
        case ControlKind::RadioButton:
            return new ClippedRadioButton(x, y, w, h);
        case ControlKind::ComboBox:
            return new DropDownList(x, y, w, h);
    }
    return new PlainLabel(x, y, w, h);  // not reached: the layer makes only the kinds above
}

void applyFont(Fl_Widget* widget, const FontSpec& font) {
    widget->labelfont(fontFor(font));
    widget->labelsize(fontSizeFor(font));
    if (auto* input = dynamic_cast<Fl_Input*>(widget)) {
        input->textfont(fontFor(font));
        input->textsize(fontSizeFor(font));
        input->maximum_size(INT_MAX);
    } else if (auto* list = dynamic_cast<Fl_Menu_*>(widget)) {
        list->textfont(fontFor(font));
        list->textsize(fontSizeFor(font));
    }
}

void placePage(NativeControl* page, NativeControl* pageControl) {
    Fl_Widget* tabs = pageControl->widget;
    page->widget->resize(tabs->x(), tabs->y() + scaled(kTabRowHeight), tabs->w(),
                         tabs->h() - scaled(kTabRowHeight));
    page->clientLeft = tabs->x() + scaled(kPageInsetLeft);
    page->clientTop = tabs->y() + scaled(kPageInsetTop);
}

void configure(NativeControl* native, const ControlRow& row) {
    Fl_Widget* widget = native->widget;
    widget->user_data(native);
    if (row.kind == ControlKind::TabSheet) {
        widget->box(FL_NO_BOX);
    } else if (row.kind == ControlKind::Button || row.kind == ControlKind::RadioButton ||
               row.kind == ControlKind::ComboBox) {
        widget->callback(clicked, native);
    }
    if (row.hint) {
        widget->copy_tooltip(hintText(row.hint).c_str());
    }
    if (row.kind == ControlKind::Edit) {
        static_cast<Fl_Input*>(widget)->value(row.caption ? row.caption : "");
    } else if (row.kind == ControlKind::ComboBox) {
        auto* list = static_cast<DropDownList*>(widget);
        list->setItems(row.items);
        list->value(row.itemIndex);
    } else {
        backend::setText(native, row.caption ? row.caption : "");
    }
    if (row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton) {
        static_cast<Fl_Button*>(widget)->value(row.checked ? 1 : 0);
    }
}
}  // namespace

namespace backend {

NativeControl* createWindow(const FormSpec& form) {
    auto* window = new NativeControl;
    auto* fl = new Fl_Double_Window(scaled(form.clientWidth), scaled(form.clientHeight));
    fl->end();
    fl->copy_label(form.caption);
    fl->callback(closeWindow, window);
    fl->size_range(fl->w(), fl->h(), fl->w(), fl->h());
    window->widget = fl;
    return window;
}

NativeControl* createControl(const ControlRow& row, NativeControl* parent, const FontSpec& font) {
    auto* native = new NativeControl;
    native->kind = row.kind;
    const int x = parent->clientLeft + scaled(row.place.left);
    const int y = parent->clientTop + scaled(row.place.top);
    native->widget = makeWidget(row.kind, x, y, scaled(row.place.width), scaled(row.place.height));
    native->clientLeft = x;
    native->clientTop = y;
    if (auto* group = dynamic_cast<Fl_Group*>(native->widget)) {
        group->end();
    }
    static_cast<Fl_Group*>(parent->widget)->add(native->widget);
    if (row.kind == ControlKind::TabSheet) {
        placePage(native, parent);
    }
    applyFont(native->widget, font);
    configure(native, row);
    native->window = parent->window ? parent->window : parent;
    native->window->owned.emplace_back(native);
    return native;
}

void destroyWindow(NativeControl* window) {
    forgetKeyboard(window->widget->as_window());
    Fl::delete_widget(window->widget);
    delete window;
}

std::string text(NativeControl* control) {
    if (control->kind == ControlKind::Edit) {
        auto* input = static_cast<Fl_Input*>(control->widget);
        return std::string(input->value(), static_cast<std::size_t>(input->size()));
    }
    return control->caption;
}

void setText(NativeControl* control, const std::string& text) {
    Fl_Widget* widget = control->widget;
    if (control->kind == ControlKind::Edit) {
        static_cast<Fl_Input*>(widget)->value(text.data(), static_cast<int>(text.size()));
        return;
    }
    control->caption = text;
    if (control->kind == ControlKind::Label) {
        widget->copy_label(text.c_str());  // a plain label draws no symbol codes
    } else {
        widget->copy_label(escapeLabelText(text).c_str());
    }
    if (widget->parent()) {
        widget->parent()->redraw();
    }
}

bool checked(NativeControl* control) {
    return static_cast<Fl_Button*>(control->widget)->value() != 0;
}

void setChecked(NativeControl* control, bool checked) {
    static_cast<Fl_Button*>(control->widget)->value(checked ? 1 : 0);
}

void setEnabled(NativeControl* control, bool enabled) {
    if (enabled) {
        control->widget->activate();
    } else {
        control->widget->deactivate();
    }
}

void sizeToText(NativeControl* control, const std::string& text) {
    Fl_Widget* widget = control->widget;
    int w = 0, h = 0;
    fl_font(widget->labelfont(), widget->labelsize());
    fl_measure(text.c_str(), w, h, false);
    widget->size(w, h);
    if (widget->parent()) {
        widget->parent()->redraw();
    }
}

int itemIndex(NativeControl* comboBox) {
    return static_cast<DropDownList*>(comboBox->widget)->value();
}

void setItemIndex(NativeControl* comboBox, int index) {
    static_cast<DropDownList*>(comboBox->widget)->value(index);
}

NativeControl* activePage(NativeControl* pageControl) {
    Fl_Widget* shown = static_cast<Fl_Tabs*>(pageControl->widget)->value();
    return shown ? static_cast<NativeControl*>(shown->user_data()) : nullptr;
}

void setActivePage(NativeControl* pageControl, NativeControl* page) {
    static_cast<Fl_Tabs*>(pageControl->widget)->value(page->widget);
}

Bounds bounds(NativeControl* control) {
    Fl_Widget* w = control->widget;
    const bool isWindow = w->as_window() != nullptr;
    return {isWindow ? 0 : unscaled(w->x()), isWindow ? 0 : unscaled(w->y()), unscaled(w->w()),
            unscaled(w->h())};
}

bool focused(NativeControl* control) {
    return Fl::focus() == control->widget;
}

void setFocus(NativeControl* control) {
    control->widget->take_focus();
}

void setCloseRequestHandler(NativeControl* window, CloseRequestHandler handler) {
    window->onCloseRequest = std::move(handler);
}

void setClickHandler(NativeControl* control, std::function<void()> handler) {
    control->onClick = std::move(handler);
}

void setFileDropHandler(NativeControl* edit,
                        std::function<void(const std::vector<std::string>&)> handler) {
    static_cast<SingleLineInput*>(edit->widget)->onFilesDropped(std::move(handler));
}

}  // namespace backend
