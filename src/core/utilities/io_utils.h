#pragma once

#include <string_view>

namespace Corvane {

// Small helpers for paths.
class IOUtils {
public:
    // Makes every missing folder of a path whose parts are divided by `separator`. A failure is logged.
    static void CreatePath(std::string_view path, char separator = '/');

    // One file or folder name: not empty, not "." or "..", and without a separator.
    static bool IsPlainName(std::string_view name);
    // Plain names divided by "/", so that joining it to a folder cannot lead out of that folder.
    static bool StaysInsideFolder(std::string_view relativePath);
};

}  // namespace Corvane
