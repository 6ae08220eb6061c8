#pragma once

#include <array>
#include <map>

#include "platform/engine/math/Vector2.h"

namespace game {

// Display values per car (speed and weight) for the car-select bars, with the range of each
// value over every car added.
class CarParameterValues {
public:
    enum class ValueType { SPEED = 0, WEIGHT = 1, LENGTH = 2 };

    // Starts the table afresh: no car, and both ranges reset so the first value added sets both
    // of their ends. A car left from an earlier roster would otherwise keep its values.
    static void Init();
    static void AddValue(int carID, ValueType type, float value);
    // -1 for LENGTH; 0 for a car never added.
    static float GetValue(int carID, ValueType type);
    // Where the value sits within its range, 0 to 1; a lighter car shows a fuller weight bar.
    // When every car has the same value the bar is full.
    static float GetValuePercent(int carID, ValueType type);

private:
    static bool IsInverted(ValueType type) { return type == ValueType::WEIGHT; }

    static inline std::map<int, std::array<float, 2>> values_;
    // Per value type: (smallest, largest).
    static inline std::array<engine::Vector2, 2> valueMinMax{};
};

}  // namespace game
