#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "crosspromo/service/AdFilterArgs.h"
#include "crosspromo/service/AdUnit.h"
#include "crosspromo/service/CrossPromoConfigNode.h"
#include "crosspromo/service/DisplayedAdInfo.h"
#include "crosspromo/service/IAd.h"
#include "crosspromo/service/IAdFilter.h"
#include "crosspromo/service/IAdUnitController.h"
#include "crosspromo/service/IClickTarget.h"
#include "crosspromo/service/IImpressionTarget.h"
#include "crosspromo/service/IWaterfallsSource.h"
#include "framework/core/ICoreService.h"

namespace game {

class AssetsDownloadManager;

// The framework service through which the game promotes its maker's other apps. It owns one
// controller per ad unit, the filter that hides installed apps, the impression and click
// targets (every registered class of their contracts, asked by priority, highest first), the
// creative downloader, and the waterfall source named by the "CrossPromo" node, which fills the
// controllers once the lists of promoted apps arrive. Until then no ad is available.
//
// Threads: the game and the ad kit call in on the main thread, the native web views on theirs.
// GetAd, IsAdAvailable, CanShowAd, ExecuteImpression and ExecuteClickAsync may be called from
// any thread; the queues and the downloader guard their own state. The targets always run on
// the main thread: an impression moves its queue at once, on the calling thread, and a call
// from another thread hands the targets' work to the main thread's next drain. Start and stop
// are the host's, on the main thread.
class CrossPromoService : public framework::ICoreService {
public:
    static constexpr const char* FullName = "Tessaron.CrossPromo.CrossPromoService";
    static constexpr const char* ConfigKey = CrossPromoConfigNode::ConfigKey;

    // What calls on any thread need of a unit's configuration, copied from the node at start
    // and after every patch of it.
    struct UnitSettings {
        std::string defaultPlacementIdentifier;
        int adsDownloadedInAdvance = 1;
    };

    CrossPromoService();
    ~CrossPromoService() override;

    bool IsInitialized() const override { return isInitialized_.load(); }
    // Reads the node and creates the waterfall source; a node without a usable source is
    // logged and leaves the service uninitialised, with no ad ever available.
    void Initialize() override;
    void Deinitialize() override;

    // The forms without a placement use the unit's default placement; before the node was read
    // they find nothing.
    bool IsAdAvailable(AdUnit adUnit);
    // False for an empty placement.
    bool IsAdAvailable(AdUnit adUnit, const std::string& placement);
    template <class T>
    bool IsAdAvailable() {
        return IsAdAvailable(ConvertTypeToAdUnit(typeid(T)));
    }
    template <class T>
    bool IsAdAvailable(const std::string& placement) {
        return IsAdAvailable(ConvertTypeToAdUnit(typeid(T)), placement);
    }
    // A new ad for the placement's next ready entry, or none: callers must handle none.
    std::shared_ptr<IAd> GetAd(AdUnit adUnit);
    std::shared_ptr<IAd> GetAd(AdUnit adUnit, const std::string& placement);
    // None as well when the unit's ad is not a T.
    template <class T>
    std::shared_ptr<T> GetAd() {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T))));
    }
    template <class T>
    std::shared_ptr<T> GetAd(const std::string& placement) {
        return std::dynamic_pointer_cast<T>(GetAd(ConvertTypeToAdUnit(typeid(T)), placement));
    }
    // Banner, EmbeddedSquare, Interstitial or Rewarded; any other type throws
    // ArgumentException "Unsupported ad type: {0}".
    static AdUnit ConvertTypeToAdUnit(const std::type_info& type);

    // A value outside the four units throws ArgumentOutOfRangeException for "adUnit".
    IAdUnitController& GetAdUnitController(AdUnit adUnit);
    // The unit's record of the node (main thread); throws as GetAdUnitController does, and
    // InvalidOperationException while the node is not read.
    AdUnitConfiguration& GetAdUnitConfiguration(AdUnit adUnit);
    // Any thread; the defaults of the node while it is not read.
    UnitSettings GetUnitSettings(AdUnit adUnit) const;
    // Whether the promoted app may be shown (it is not installed).
    bool CanShowAd(const AdFilterArgs& args);

    // Moves the unit's queue for the ad's placement on, whatever the targets do, then offers the
    // impression to the impression targets. Never throws; problems are logged.
    void ExecuteImpression(AdUnit adUnit, const DisplayedAdInfo& adInfo);
    // Offers the click to the click targets; `completed` runs on the main thread once a target
    // handled it or all were asked. Never throws; problems are logged.
    void ExecuteClickAsync(AdUnit adUnit, const DisplayedAdInfo& adInfo,
                           std::function<void()> completed = {});

    IWaterfallsSource* WaterfallsSource() const { return waterfallsSource_.get(); }
    void SetWaterfallsSource(std::unique_ptr<IWaterfallsSource> source) {
        waterfallsSource_ = std::move(source);
    }
    game::AssetsDownloadManager& AssetsDownloadManager() { return *downloads_; }

private:
    // Made once in Initialize and only read afterwards, on the main thread.
    struct Targets {
        std::vector<std::shared_ptr<IImpressionTarget>> impression;
        std::vector<std::shared_ptr<IClickTarget>> click;
    };

    bool CreateWaterfallsSource(const std::string& typeName);
    void CreateTargets();
    void CopyUnitSettings(CrossPromoConfigNode& node);
    void InitializeService();
    // Runs on the main thread while the service lives; `orElse` when it is gone by then.
    void OnMainThread(std::function<void()> work, std::function<void()> orElse = {});
    void RunImpressionTargets(AdUnit adUnit, const DisplayedAdInfo& adInfo);
    void RunClickTargets(AdUnit adUnit, const DisplayedAdInfo& adInfo,
                         std::function<void()> completed);

    std::shared_ptr<CrossPromoConfigNode> configNode_;
    framework::LocalEvent<>::Id configUpdates_ = 0;
    std::unique_ptr<IAdUnitController> embeddedSquareController_;
    std::unique_ptr<IAdUnitController> interstitialController_;
    std::unique_ptr<IAdUnitController> bannerController_;
    std::unique_ptr<IAdUnitController> rewardedController_;
    std::unique_ptr<IAdFilter> adFilter_;
    std::unique_ptr<IWaterfallsSource> waterfallsSource_;
    Targets targets_;
    std::shared_ptr<game::AssetsDownloadManager> downloads_;
    std::atomic<bool> isInitialized_{false};

    mutable std::mutex settingsLock_;
    bool hasConfiguration_ = false;
    std::array<UnitSettings, 4> unitSettings_;

    // Work handed to the main thread checks that the service still lives.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

}  // namespace game
