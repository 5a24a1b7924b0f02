/*
 * Gives repeatable random choices: all draws go through Between to one seeded generator, so the
 * same seed and order of calls lead to the same run.
 */
#pragma once

#include <iterator>
#include <random>

namespace crumb::monkey {

/// The monkey's own generator: rand() is the game's.
class Chance {
public:
    explicit Chance(unsigned seed) : m_generator(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return low + static_cast<int>(m_generator() % (high - low + 1)); }
    bool OneIn(int cases) { return Between(1, cases) == 1; }
    float Fraction() { return static_cast<float>(Between(0, 1000)) / 1000; }

    // There must be at least one choice. A repeated value is likelier: {0, 1, 5, 5} gives 5 half
    // the time.
    template <class Choices>
    auto Among(const Choices& choices) {
        return std::data(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T Among(std::initializer_list<T> choices) {
        return Among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 m_generator;
};

}  // namespace crumb::monkey
