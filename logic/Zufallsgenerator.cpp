#include "Zufallsgenerator.h"

#include <chrono>

namespace lesoplan {

void Zufallsgenerator::Randomize()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    const auto tageszeit = std::chrono::duration_cast<std::chrono::microseconds>(jetzt % std::chrono::days{1});
    saeen(static_cast<std::uint32_t>(tageszeit.count()));
}

int Zufallsgenerator::operator()(int grenze)
{
    if (grenze < 1) {
        return 0;
    }
    return std::uniform_int_distribution<int>{0, grenze - 1}(generator_);
}

} // namespace lesoplan
