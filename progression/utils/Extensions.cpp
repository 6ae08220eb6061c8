/*
 * Picks unit and decimals by size, then rounds in whole numbers to avoid floating-point error.
 */
#include "progression/utils/Extensions.h"

#include <cstdlib>

#include "platform/text/NumberFormat.h"

namespace game {

namespace {
// n / divisor with `decimals` decimals, halves away from zero, trailing zeros dropped.
std::string Scaled(long long n, long long divisor, int decimals, const char* suffix) {
    // One unit of the last decimal kept: 12345 with divisor 1000 and two decimals has step 10, so
    // (12345 + 5) / 10 gives 1235, shown as 12.35.
    long long step = divisor;
    for (int i = 0; i < decimals; ++i) {
        step /= 10;
    }
    const long long magnitude = std::llabs(n);
    long long units = (magnitude + step / 2) / step;
    long long scale = 1;
    for (int i = 0; i < decimals; ++i) {
        scale *= 10;
    }
    std::string text = (n < 0 ? "-" : "") + std::to_string(units / scale);
    std::string fraction = std::to_string(units % scale);
    // Restores leading zeros: 12050 leaves 5, which must read 05 for 12.05. This needs at least
    // one decimal, or the count would wrap around.
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += "." + fraction;
    }
    return text + suffix;
}
}  // namespace

std::string Extensions::KiloFormat(int n) {
    // Negative amounts also end here, whatever their size.
    if (n < 10000) {
        return text::NumberFormat::FormatN0Device(n);
    }
    if (n < 100000) {
        return Scaled(n, 1000, 2, "K");
    }
    if (n < 1000000) {
        return Scaled(n, 1000, 1, "K");
    }
    if (n < 100000000) {
        return Scaled(n, 1000000, 2, "M");
    }
    return Scaled(n, 1000000, 1, "M");
}

}  // namespace game
