// What the Windows backend does while the layer holds input back (a tool runs): the messages its
// run loop dispatches, and the pointer its forms choose.
#pragma once

// Dispatches what the system sends and posts; while input is held back, the user's clicks and
// keys are dropped, and a close request among them still reaches its form.
void dispatchPendingMessages();
// Whether input is held back now (a tool runs): the form's keys then do nothing of their own.
bool inputHeldBack();
// Whether the forms show the busy pointer now.
bool busyPointerShown();
