// A page control: a tab control with one page window per tab, the selected one shown.
#pragma once

#include "FormLayout.h"
#include "Native.h"

// Adds a tab and its page, laid over the tab control's display area.
void addPage(NativeControl* page, const ControlRow& row, NativeControl* pageControl);
// Shows the page of the selected tab and hides the others.
void showSelectedPage(NativeControl* pageControl);
void selectPage(NativeControl* pageControl, std::size_t index);
// The page control whose tab or page holds the focus, or nullptr.
NativeControl* pageControlWithFocus(NativeControl* form);
void setTabCaption(NativeControl* page, const std::string& caption);
