/*
 * Holds the process-wide list of reset functions that singleton classes register on first use and
 * ResetAll runs.
 */
#include "game/core/SingleTon.h"

namespace cricket {

namespace {
std::vector<void (*)()>& Resets() {
    static auto* r = new std::vector<void (*)()>();
    return *r;
}
}  // namespace

void SingleTonStatics::Add(void (*reset)()) { Resets().push_back(reset); }

void SingleTonStatics::ResetAll() {
    for (auto* r : Resets()) r();
}

}  // namespace cricket
