// The local files that a dropped list of URIs (text/uri-list) names.
#include "FileUri.h"

#include <optional>

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// %XX becomes its byte; a '%' that starts no such pair stays as it is.
std::string percentDecoded(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        const int high = escape ? hexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? hexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

// The path part of a file URI of this machine: file:///p, file://localhost/p or file:/p.
std::optional<std::string_view> localPath(std::string_view uri) {
    constexpr std::string_view scheme = "file:";
    if (uri.size() < scheme.size() || uri.substr(0, scheme.size()) != scheme) {
        return std::nullopt;
    }
    uri.remove_prefix(scheme.size());
    if (uri.substr(0, 2) == "//") {
        uri.remove_prefix(2);
        const std::size_t slash = uri.find('/');
        const std::string_view host = uri.substr(0, slash);
        if (slash == std::string_view::npos || !(host.empty() || host == "localhost")) {
            return std::nullopt;
        }
        uri.remove_prefix(slash);
    }
    if (uri.empty() || uri.front() != '/') {
        return std::nullopt;
    }
    return uri;
}
}  // namespace

std::vector<std::string> localFilesFromUriList(std::string_view list) {
    std::vector<std::string> files;
    while (!list.empty()) {
        const std::size_t end = list.find('\n');
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const auto path = line.empty() || line.front() == '#' ? std::nullopt : localPath(line);
        if (!path) {
            continue;
        }
        std::string name = percentDecoded(*path);
        if (name.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos) {
            files.push_back(std::move(name));
        }
    }
    return files;
}
