/*
 * Makes folders and judges relative paths by their text alone, without looking at the disk for the
 * latter.
 */
#include "core/utilities/io_utils.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/log.h"

namespace Corvane {

void IOUtils::CreatePath(std::string_view path, char separator) {
    std::string folder(path);
    std::ranges::replace(folder, separator, '/');
    std::error_code error;
    // With the error code given, a file system failure is reported there and logged below instead
    // of being thrown.
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("[IOUtils]: Cannot make the folder {0}: {1}", folder, error.message());
}

bool IOUtils::IsPlainName(std::string_view name) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the null character in the set; a plain literal would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool IOUtils::StaysInsideFolder(std::string_view relativePath) {
    const std::size_t separator = relativePath.find('/');
    // "a/b" is checked as "a" and then "b". A leading, doubled or trailing slash leaves an empty
    // part, which is refused.
    if (!IsPlainName(relativePath.substr(0, separator))) return false;
    return separator == std::string_view::npos || StaysInsideFolder(relativePath.substr(separator + 1));
}

}  // namespace Corvane
