#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace game {

// The ads of one web-view unit that the native side may still report on, by identifier.
// Ads are entered by whoever calls GetAd, on any thread, and leave by the native events.
template <class Ad>
class AdRegistry {
public:
    void Add(const std::string& identifier, std::shared_ptr<Ad> ad) {
        std::lock_guard lock(mutex_);
        ads_[identifier] = std::move(ad);
    }
    std::shared_ptr<Ad> Find(const std::string& identifier) const {
        std::lock_guard lock(mutex_);
        auto found = ads_.find(identifier);
        return found == ads_.end() ? nullptr : found->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Ad>> ads_;
};

}  // namespace game
