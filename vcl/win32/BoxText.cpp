// Measures words in the font that message boxes use, as the system names it.
#include "BoxText.h"

#include "WindowsApi.h"

namespace {
// Wider than any box this program shows otherwise, and still half the screen at most.
int widestLine() {
    return GetSystemMetrics(SM_CXSCREEN) / 2;
}

HFONT messageFont() {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        return nullptr;
    }
    return CreateFontIndirectA(&metrics.lfMessageFont);
}

int widthOf(HDC context, const std::string& text) {
    SIZE size{};
    GetTextExtentPoint32A(context, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

bool endsWord(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
}  // namespace

std::string breakWordsWiderThanTheScreenAllows(const std::string& text) {
    HDC context = GetDC(nullptr);
    HFONT font = messageFont();
    HGDIOBJ previous = font ? SelectObject(context, font) : nullptr;
    std::string result, word;
    for (const char* at = text.c_str(); *at;) {
        const char* next = CharNextA(at);  // a character may take two bytes in the code page
        if (endsWord(*at)) {
            result.append(word).append(at, next);
            word.clear();
        } else {
            const std::string longer = word + std::string(at, next);
            if (!word.empty() && widthOf(context, longer) > widestLine()) {
                result.append(word).append("\n");
                word.assign(at, next);
            } else {
                word = longer;
            }
        }
        at = next;
    }
    result += word;
    if (previous) {
        SelectObject(context, previous);
    }
    if (font) {
        DeleteObject(font);
    }
    ReleaseDC(nullptr, context);
    return result;
}
