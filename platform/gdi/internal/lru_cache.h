// A map of at most a fixed number of entries that forgets the least recently
// used one to make room: what the drawing layer keeps of faces and font
// files, so that no run of documents or input can make it grow without end.
#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <map>
#include <utility>

namespace plat {

template <class Key, class Value>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}

    std::size_t Size() const { return m_index.size(); }
    std::size_t Capacity() const { return m_capacity; }

    // The value of the key, now the most recently used, or null.
    Value* Find(const Key& key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, found->second);
        return &found->second->second;
    }

    // Adds the key as the most recently used (or replaces its value), then
    // forgets the least recently used entries beyond the capacity.
    Value& Insert(const Key& key, Value value)
    {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        m_entries.emplace_front(key, std::move(value));
        m_index.emplace(key, m_entries.begin());
        while (m_index.size() > m_capacity)
            EvictOldest();
        return m_entries.front().second;
    }

    // Forgets the least recently used entries, never the most recent one,
    // while the sum of weigh(value) over all of them is above budget.
    template <class Weigh>
    void TrimTo(std::size_t budget, Weigh weigh)
    {
        std::size_t total = 0;
        for (const auto& entry : m_entries)
            total += weigh(entry.second);
        while (total > budget && m_entries.size() > 1) {
            total -= weigh(m_entries.back().second);
            EvictOldest();
        }
    }

    // Calls visit(value) on every entry, the most recently used first.
    template <class Visit>
    void ForEach(Visit visit)
    {
        for (auto& entry : m_entries)
            visit(entry.second);
    }

    void Clear()
    {
        m_index.clear();
        m_entries.clear();
    }

private:
    void EvictOldest()
    {
        m_index.erase(m_entries.back().first);
        m_entries.pop_back();
    }

    std::size_t m_capacity;
    std::list<std::pair<Key, Value>> m_entries;  // the most recently used first
    std::map<Key, typename std::list<std::pair<Key, Value>>::iterator> m_index;
};

}  // namespace plat
