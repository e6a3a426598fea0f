// Breaks the over-wide words of a box's text with TextWrap, measured in the message font. The
// text is wrapped as UTF-8, so that a character of a two-byte code page is never split.
#include "BoxText.h"

#include <algorithm>
#include <string_view>

#include "TextWrap.h"
#include "WindowsApi.h"

namespace {
constexpr std::string_view kSpaces = " \t\r\n";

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

std::wstring wide(std::string_view text, UINT codePage) {
    const int size = static_cast<int>(text.size());
    std::wstring result(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, result.data(),
                        static_cast<int>(result.size()));
    return result;
}

std::string narrow(std::wstring_view text, UINT codePage) {
    const int size = static_cast<int>(text.size());
    std::string result(
        WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, result.data(),
                        static_cast<int>(result.size()), nullptr, nullptr);
    return result;
}

// Each word through TextWrap; the spaces between words, which the box wraps at, as they are.
std::string breakLongWords(std::string_view text, const TextWidth& width) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const bool space = kSpaces.find(text[at]) != std::string_view::npos;
        const std::size_t end =
            space ? at + 1 : std::min(text.find_first_of(kSpaces, at), text.size());
        const std::string_view piece = text.substr(at, end - at);
        result += space ? std::string(piece) : wrapText(piece, widestLine(), width);
        at = end;
    }
    return result;
}
}  // namespace

std::string breakWordsWiderThanTheScreenAllows(const std::string& text) {
    HDC context = GetDC(nullptr);
    HFONT font = messageFont();
    HGDIOBJ previous = font ? SelectObject(context, font) : nullptr;
    const auto width = [context](std::string_view piece) {
        const std::wstring characters = wide(piece, CP_UTF8);
        SIZE size{};
        GetTextExtentPoint32W(context, characters.data(), static_cast<int>(characters.size()),
                              &size);
        return static_cast<double>(size.cx);
    };
    const std::string broken = breakLongWords(narrow(wide(text, CP_ACP), CP_UTF8), width);
    if (previous) {
        SelectObject(context, previous);
    }
    if (font) {
        DeleteObject(font);
    }
    ReleaseDC(nullptr, context);
    return narrow(wide(broken, CP_UTF8), CP_ACP);
}
