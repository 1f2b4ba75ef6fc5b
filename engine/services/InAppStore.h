#pragma once

#include <functional>
#include <string>

namespace engine {

// A product of the store, named by its identifier; `transaction` tells two purchases of one product
// apart.
struct Product {
    std::string id;
    int transaction = 0;
};

// The platform's in-app store. Each purchase is reported once, as completed or as failed with a
// reason, on the main thread, when the store delivers its reports. A completed purchase stays open
// until the game confirms it delivered the goods or tells the store it could not.
class InAppStore {
public:
    using Completed = std::function<void(const Product& product)>;
    using Failed = std::function<void(const Product& product, const std::string& reason)>;

    virtual ~InAppStore() = default;

    virtual void Purchase(const std::string& productId) = 0;
    // The goods of a completed purchase were delivered: the purchase is done.
    virtual void Confirm(const Product& product) = 0;
    // The goods of a completed purchase could not be delivered, for `reason`; it is not confirmed.
    virtual void ReportUndelivered(const Product& product, const std::string& reason) = 0;

    // Who hears the reports; a report with nobody set is dropped with a debug line.
    void SetHandlers(Completed completed, Failed failed);

protected:
    void ReportCompleted(const Product& product) const;
    void ReportFailed(const Product& product, const std::string& reason) const;

private:
    Completed completed_;
    Failed failed_;
};

}  // namespace engine
