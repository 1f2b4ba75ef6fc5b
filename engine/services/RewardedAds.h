#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// The events of a rewarded video.
enum class AdEvent { Loaded, FailedToLoad, RewardEarned, Closed };

struct AdEventArgs {
    AdEvent event = AdEvent::Loaded;
    std::string error;         // FailedToLoad: why
    std::string rewardType;    // RewardEarned: what the ad unit grants
    double rewardAmount = 0;   // RewardEarned: how much
};

// A load request; it carries no options.
struct AdRequest {};

// The service's one shared rewarded-video object. A load completes later with Loaded or FailedToLoad;
// a shown video reports RewardEarned (when watched to the end) before Closed. Events reach the
// handlers on the main thread, when the service delivers them.
class RewardedVideo {
public:
    using Handler = std::function<void(const AdEventArgs&)>;

    virtual ~RewardedVideo() = default;

    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the loaded video; without one nothing happens.
    virtual void Show() = 0;

    // Handlers are kept per event under their owner's key; the same owner may add one more than once,
    // and each add is called. Removing takes away the owner's latest add for that event, and does
    // nothing when there is none.
    void AddHandler(AdEvent event, const void* owner, Handler handler);
    void RemoveHandler(AdEvent event, const void* owner);
    std::size_t HandlerCount(AdEvent event) const;

protected:
    // Calls the handlers of the event as they stand when it is raised, in the order they were added.
    void Raise(const AdEventArgs& args) const;

private:
    struct Entry {
        AdEvent event;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

// The rewarded-ads service of the platform.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual RewardedVideo& Video() = 0;
    static AdRequest BuildRequest() { return AdRequest{}; }
};

}  // namespace engine
