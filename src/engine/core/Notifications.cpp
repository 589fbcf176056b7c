/*
 * Keeps registrations in one list and delivers from a snapshot of it. Removal both clears the
 * observer and erases the entry, so that a delivery already under way notices it.
 */
#include "engine/core/Notifications.h"

namespace engine {

Notifications& Notifications::instance()
{
    static auto* notifications = new Notifications;
    return *notifications;
}

void Notifications::addObserver(const void* observer, std::string_view name, Handler handler)
{
    for (const auto& registration : m_registrations) {
        if (registration->observer == observer && registration->name == name)
            return;
    }
    m_registrations.push_back(
        std::make_shared<Registration>(Registration{observer, std::string(name), std::move(handler)}));
}

template <class Predicate>
void Notifications::removeIf(Predicate matches)
{
    for (const auto& registration : m_registrations) {
        // A running post() may share this registration, and the cleared observer makes it skip the
        // handler.
        if (matches(*registration))
            registration->observer = nullptr;
    }
    std::erase_if(m_registrations, [](const auto& registration) { return !registration->observer; });
}

void Notifications::removeObserver(const void* observer, std::string_view name)
{
    removeIf([&](const Registration& entry) { return entry.observer == observer && entry.name == name; });
}

void Notifications::removeObserver(const void* observer)
{
    removeIf([&](const Registration& entry) { return entry.observer == observer; });
}

bool Notifications::post(std::string_view name, Object* payload)
{
    // Shared ownership keeps a handler alive while it runs, even if it removes itself. The copy
    // also lets handlers change the list without upsetting the loop.
    std::vector<std::shared_ptr<Registration>> receivers;
    for (const auto& registration : m_registrations) {
        if (registration->name == name)
            receivers.push_back(registration);
    }
    for (const auto& receiver : receivers) {
        if (receiver->observer)
            receiver->handler(payload);
    }
    return !receivers.empty();
}

} // namespace engine
