// The simulator's variables as the host holds them: id -> value in host units.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace core {

class VariableStore {
public:
    // A variable never set reads 0.
    double get(int32_t id) const {
        auto found = values_.find(id);
        return found == values_.end() ? 0.0 : found->second;
    }
    void set(int32_t id, double value) { values_[id] = value; }
    const std::unordered_map<int32_t, double>& all() const { return values_; }

private:
    std::unordered_map<int32_t, double> values_;
};

} // namespace core
