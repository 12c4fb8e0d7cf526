#include "engine/render/sun.h"

#include <vector>

namespace {

// Never freed: suns leave it while the program ends.
std::vector<Sun*>& Enabled() {
    static auto* suns = new std::vector<Sun*>;
    return *suns;
}

}  // namespace

Sun* Sun::Current() {
    return Enabled().empty() ? nullptr : Enabled().back();
}

void Sun::OnEnable() {
    Enabled().push_back(this);
}

void Sun::OnDisable() {
    std::erase(Enabled(), this);
}
