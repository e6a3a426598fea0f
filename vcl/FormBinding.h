// Bindings for a form's layout table, made from pointers to the form's members and handlers:
// `bindTo<&TForm1::Edit1>` fills the member, `onClick<&TForm1::Button1Click>` wires the handler.
#pragma once

#include "TButtonControl.h"
#include "TComboBox.h"
#include "TForm.h"

namespace binding {
template <class>
struct MemberOf;

template <class Form, class Control>
struct MemberOf<Control * Form::*> {
    using FormType = Form;
    using ControlType = Control;
};

template <class>
struct HandlerOf;

template <class Form>
struct HandlerOf<void (Form::*)(TObject*)> {
    using FormType = Form;
};
}  // namespace binding

template <auto Member>
const void* bindTo(TComponent& form, TComponent& control) {
    using Types = binding::MemberOf<decltype(Member)>;
    auto* typed = dynamic_cast<typename Types::ControlType*>(&control);
    if (!typed) {
        return nullptr;
    }
    auto& slot = static_cast<typename Types::FormType&>(form).*Member;
    slot = typed;
    return &slot;
}

namespace binding {
// Sets the event Event of a control of the kind Control to run the form's Handler; false for a
// control of another kind.
template <auto Handler, class Control, auto Event>
bool onEvent(TComponent& form, TComponent& control) {
    auto* typed = dynamic_cast<Control*>(&control);
    if (!typed) {
        return false;
    }
    auto& owner = static_cast<typename HandlerOf<decltype(Handler)>::FormType&>(form);
    typed->*Event = [&owner](TObject* sender) { (owner.*Handler)(sender); };
    return true;
}
}  // namespace binding

// A push button's or a radio button's OnClick.
template <auto Handler>
bool onClick(TComponent& form, TComponent& control) {
    return binding::onEvent<Handler, TButtonControl, &TButtonControl::OnClick>(form, control);
}

// A drop-down list's OnChange: the user chose another item.
template <auto Handler>
bool onChange(TComponent& form, TComponent& control) {
    return binding::onEvent<Handler, TComboBox, &TComboBox::OnChange>(form, control);
}

template <auto Handler>
bool onCreate(TComponent& form, TComponent&) {
    auto& owner = static_cast<typename binding::HandlerOf<decltype(Handler)>::FormType&>(form);
    owner.OnCreate = [&owner](TObject* sender) { (owner.*Handler)(sender); };
    return true;
}
