#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

// While it lives, files are opened as a user to whom permissions apply. Under root, whom they do not stop, that is
// "nobody", for whom the data folder is opened to all; otherwise it is the user as before.
class AnotherUser {
public:
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    explicit AnotherUser(const std::filesystem::path& dataFolder) {
        if (geteuid() != 0) return;
        std::filesystem::permissions(dataFolder, std::filesystem::perms::all);
        isSwitched = seteuid(kNobody) == 0;
    }
    ~AnotherUser() {
        if (isSwitched) (void)seteuid(0);
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool isSwitched = false;
};
