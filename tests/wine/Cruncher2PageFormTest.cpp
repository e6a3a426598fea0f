// The 2.x page on Windows, whose font is wider than the X11 build's: every item of its drop-down
// lists and every caption of its boxes and buttons is shown whole.
#include <string>
#include <vector>

#include "FormFixture.h"
#include "Native.h"

namespace {
HWND hwndOf(const TControl* control) {
    return control->Native()->hwnd;
}

// The width of the text in the control's own font.
int textWidth(const TControl* control, const std::string& text) {
    HWND hwnd = hwndOf(control);
    HDC dc = GetDC(hwnd);
    const HGDIOBJ before =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(hwnd, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, before);
    ReleaseDC(hwnd, dc);
    return size.cx;
}

int clientWidth(const TControl* control) {
    RECT client{};
    GetClientRect(hwndOf(control), &client);
    return client.right - client.left;
}

class Cruncher2PageFormTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        services.useWindowsConventions();
        create("C:\\corvinta\\corvinta.exe");
    }
};
}  // namespace

// The closed list shows its item between its frame and the arrow button, 3 pixels from each.
TEST_F(Cruncher2PageFormTest, EveryItemOfTheListsFitsTheClosedList) {
    for (const TComboBox* list : {form->target, form->effect}) {
        const int room = clientWidth(list) - GetSystemMetrics(SM_CXVSCROLL) - 2 * 3;
        for (const std::string& item : list->Items()) {
            EXPECT_LE(textWidth(list, item), room) << list->Name() << ": " << item;
        }
    }
}

// A box's caption starts after its mark and a gap of the mark's width less half of it.
TEST_F(Cruncher2PageFormTest, EveryCaptionOfTheBoxesAndButtonsFits) {
    const int mark = GetSystemMetrics(SM_CXMENUCHECK);
    const std::vector<TControl*> boxes = {
        form->sfx,     form->mem,       form->level,     form->raw,      form->load2,
        form->forward, form->backwards, form->reverse,   form->decrunch, form->compat,
        form->speed,   form->maxoffset, form->maxlength, form->passes2};
    for (const TControl* box : boxes) {
        EXPECT_LE(textWidth(box, box->Caption()) + mark + mark / 2, clientWidth(box))
            << box->Name();
    }
    for (const TControl* button :
         std::vector<TControl*>{form->br_exo2, form->br_addf2, form->br_out2, form->Button4}) {
        EXPECT_LE(textWidth(button, button->Caption()) + 2 * 3, clientWidth(button))
            << button->Name();
    }
}
