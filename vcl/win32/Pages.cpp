// Pages are windows of their own beside the tab control, above it in the stacking order and
// laid over its display area, which the tab control knows only once its tabs exist.
#include "Pages.h"

#include <algorithm>

#include "WindowClasses.h"

namespace {
constexpr DWORD kPageStyle = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;

NativeControl* pageControlOf(NativeControl* page) {
    for (const auto& candidate : page->window->owned) {
        const auto& pages = candidate->pages;
        if (std::find(pages.begin(), pages.end(), page) != pages.end()) {
            return candidate.get();
        }
    }
    return nullptr;
}

void placePages(NativeControl* pageControl) {
    HWND tab = pageControl->hwnd;
    RECT area;
    GetClientRect(tab, &area);
    TabCtrl_AdjustRect(tab, FALSE, &area);
    MapWindowPoints(tab, GetParent(tab), reinterpret_cast<POINT*>(&area), 2);
    for (NativeControl* page : pageControl->pages) {
        SetWindowPos(page->hwnd, nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void insertTab(NativeControl* pageControl, const std::string& caption) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(caption.c_str());
    const auto index = static_cast<int>(pageControl->pages.size());
    SendMessageA(pageControl->hwnd, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
}
}  // namespace

void addPage(NativeControl* page, const ControlRow& row, NativeControl* pageControl) {
    page->caption = row.caption ? row.caption : "";
    insertTab(pageControl, page->caption);
    HWND tab = pageControl->hwnd;
    page->hwnd = CreateWindowExA(WS_EX_CONTROLPARENT, kPageClass, "", kPageStyle, 0, 0, 0, 0,
                                 GetParent(tab), nullptr, programInstance(), nullptr);
    page->container = page->hwnd;
    pageControl->pages.push_back(page);
    placePages(pageControl);
    showSelectedPage(pageControl);
}

// The other pages go first, and the shown one is painted whole: what they uncover beneath them
// is not reliably repainted by itself.
void showSelectedPage(NativeControl* pageControl) {
    const auto selected = static_cast<std::size_t>(TabCtrl_GetCurSel(pageControl->hwnd));
    HWND focus = GetFocus();
    for (std::size_t index = 0; index < pageControl->pages.size(); ++index) {
        HWND page = pageControl->pages[index]->hwnd;
        // A control that keeps the focus on a hidden page would still take the keys.
        if (index != selected && focus && IsChild(page, focus)) {
            SetFocus(pageControl->hwnd);
        }
        if (index != selected) {
            ShowWindow(page, SW_HIDE);
        }
    }
    if (selected < pageControl->pages.size()) {
        HWND shown = pageControl->pages[selected]->hwnd;
        ShowWindow(shown, SW_SHOWNA);
        RedrawWindow(shown, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void selectPage(NativeControl* pageControl, std::size_t index) {
    TabCtrl_SetCurSel(pageControl->hwnd, static_cast<int>(index));
    showSelectedPage(pageControl);
}

NativeControl* pageControlWithFocus(NativeControl* form) {
    HWND focus = GetFocus();
    for (const auto& control : form->owned) {
        if (control->kind == ControlKind::PageControl && control->hwnd == focus) {
            return control.get();
        }
        if (control->kind == ControlKind::TabSheet && IsChild(control->hwnd, focus)) {
            return pageControlOf(control.get());
        }
    }
    return nullptr;
}

void setTabCaption(NativeControl* page, const std::string& caption) {
    NativeControl* pageControl = pageControlOf(page);
    const auto& pages = pageControl->pages;
    const auto index = std::find(pages.begin(), pages.end(), page) - pages.begin();
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(caption.c_str());
    SendMessageA(pageControl->hwnd, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
}
