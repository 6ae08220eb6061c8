#pragma once

#include <array>
#include <cstdint>
#include <map>

namespace game {

// Display values per car (speed and weight) for the car-select bars.
class CarParameterValues {
public:
    enum class ValueType : std::int32_t { SPEED = 0, WEIGHT = 1, LENGTH = 2 };

    static void Init() { values_.clear(); }
    static void AddValue(int carID, ValueType type, float value) {
        values_[carID][static_cast<int>(type)] = value;
    }
    static float GetValue(int carID, ValueType type) {
        auto it = values_.find(carID);
        return it == values_.end() ? 0.0f : it->second[static_cast<int>(type)];
    }

private:
    static inline std::map<int, std::array<float, 2>> values_;
};

}  // namespace game
