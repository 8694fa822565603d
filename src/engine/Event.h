// An ordered multicast event: callbacks raised in subscription order over a snapshot of the list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quillo::Engine {

// The kept handle of one subscription, so that exactly it can be unsubscribed.
struct EventToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    EventToken Subscribe(Callback callback) {
        const EventToken token{++_lastId};
        _entries.push_back({token, std::make_shared<Callback>(std::move(callback))});
        return token;
    }

    // Removes the subscription of this token; an unknown or empty token does nothing.
    void Unsubscribe(EventToken token) {
        if (!token) return;
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->token == token) {
                _entries.erase(it);
                return;
            }
        }
    }

    // Unsubscribes and empties the kept token.
    void Unsubscribe(EventToken* token) {
        Unsubscribe(*token);
        *token = {};
    }

    // Calls every callback that was subscribed when the raise began, in subscription order.
    void Raise(Args... args) const {
        if (_entries.empty()) return;
        if (_entries.size() == 1) {
            const auto callback = _entries.front().callback;
            (*callback)(args...);
            return;
        }
        std::vector<std::shared_ptr<Callback>> snapshot;
        snapshot.reserve(_entries.size());
        for (const auto& entry : _entries) snapshot.push_back(entry.callback);
        for (const auto& callback : snapshot) (*callback)(args...);
    }

    bool HasSubscribers() const { return !_entries.empty(); }
    std::size_t SubscriberCount() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Callback> callback;
    };
    std::vector<Entry> _entries;
    std::uint64_t _lastId = 0;
};

}  // namespace Quillo::Engine
