#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Delivers named notifications at once, to their observers in the order in which these came. Observers
// are not held: each removes itself before it dies, which it may also do during a delivery.
class Notifications {
public:
    using Handler = std::function<void(Object* payload)>;

    static Notifications& instance();

    // A second registration of the same observer under the same name does nothing.
    void addObserver(const void* observer, std::string_view name, Handler handler);
    void removeObserver(const void* observer, std::string_view name);
    void removeObserver(const void* observer);

    // Returns whether any observer was called. One added during the delivery is not.
    bool post(std::string_view name, Object* payload = nullptr);

private:
    struct Registration {
        const void* observer; // Null once removed.
        std::string name;
        Handler handler;
    };

    template <class Predicate>
    void removeIf(Predicate matches);

    std::vector<std::shared_ptr<Registration>> m_registrations;
};

} // namespace engine
