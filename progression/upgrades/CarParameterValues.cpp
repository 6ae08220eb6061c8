/*
 * Keeps each car's speed and weight with their running ranges, and turns a value into a bar
 * fraction; Init must come before the first AddValue, or the zeroed ranges would hold the minimum
 * of positive values at 0.
 */
#include "progression/upgrades/CarParameterValues.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

bool IsStored(CarParameterValues::ValueType type) {
    return type == CarParameterValues::ValueType::SPEED ||
           type == CarParameterValues::ValueType::WEIGHT;
}

}  // namespace

void CarParameterValues::Init() {
    values_.clear();
    for (engine::Vector2& range : valueMinMax) {
        range = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    }
}

void CarParameterValues::AddValue(int carID, ValueType type, float value) {
    // LENGTH would index past the two-element arrays.
    if (!IsStored(type)) {
        return;
    }
    const auto index = static_cast<std::size_t>(type);
    values_[carID][index] = value;
    engine::Vector2& range = valueMinMax[index];
    range.x = std::min(range.x, value);
    range.y = std::max(range.y, value);
}

float CarParameterValues::GetValue(int carID, ValueType type) {
    if (!IsStored(type)) {
        return -1;
    }
    auto it = values_.find(carID);
    return it == values_.end() ? 0.0f : it->second[static_cast<std::size_t>(type)];
}

float CarParameterValues::GetValuePercent(int carID, ValueType type) {
    const float value = GetValue(carID, type);
    // Catches both the -1 of LENGTH, before it is used as an index, and the 0 of an unknown car.
    if (value <= 0) {
        return 0;
    }
    const engine::Vector2& range = valueMinMax[static_cast<std::size_t>(type)];
    if (range.y <= range.x) {
        return 1;
    }
    // For weights from 800 to 1200, a car of 900 gives 0.25, inverted to 0.75.
    const float percent = (value - range.x) / (range.y - range.x);
    return IsInverted(type) ? 1 - percent : percent;
}

}  // namespace game
